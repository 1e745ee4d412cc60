#pragma once

// One signaling socket: reads frames into the shared registry and writes what
// the registry sends it, one write in flight at a time.

#include <boost/asio/experimental/channel.hpp>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "connection_limit.hpp"
#include "net.hpp"
#include "rate_limiter.hpp"
#include "shared_state.hpp"

namespace quorvane_signal {

struct session_limits {
  std::size_t max_frame_bytes = 64 * 1024;
  std::uint32_t max_messages_per_second = 100;
  std::chrono::milliseconds request_timeout{35000};
  std::chrono::milliseconds ping_interval{30000};
  std::size_t outbox_capacity = 1024;  // frames queued for a slow reader
};

class websocket_session : public client_sink,
                          public std::enable_shared_from_this<websocket_session> {
 public:
  websocket_session(beast::tcp_stream stream, std::shared_ptr<shared_state> state,
                    const session_limits& limits, connection_slot slot);

  // Completes the upgrade and serves the socket until it closes.
  void start(http::request<http::string_body> upgrade, std::string ip);

  void deliver(std::shared_ptr<const std::string> text) override;

 private:
  using outbox = net::experimental::channel<void(boost::system::error_code,
                                                 std::shared_ptr<const std::string>)>;

  std::function<void(std::exception_ptr)> completion();
  net::awaitable<void> run(http::request<http::string_body> upgrade, std::string ip);
  net::awaitable<void> read_loop();
  net::awaitable<void> write_loop();
  net::awaitable<void> expire_when_due(std::string session_id);
  void close_for(websocket::close_code code, const char* reason);

  websocket::stream<beast::tcp_stream> ws_;
  std::shared_ptr<shared_state> state_;
  session_limits limits_;
  connection_slot slot_;
  outbox outbox_;
  net::steady_timer request_timer_;
  rate_limiter rate_;
  client_id id_ = 0;
  bool closing_ = false;
};

}  // namespace quorvane_signal
