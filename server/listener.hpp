#pragma once

// Accepts TCP connections and answers their HTTP requests: upgrades to the
// signaling socket on "/" and "/ws", the interface's files for other GETs.

#include <memory>

#include "connection_limit.hpp"
#include "net.hpp"
#include "shared_state.hpp"
#include "websocket_session.hpp"

namespace quorvane_signal {

class listener : public std::enable_shared_from_this<listener> {
 public:
  // Binds and listens at once, so the bound port is known before run.
  listener(net::io_context& io, const tcp::endpoint& endpoint,
           std::shared_ptr<shared_state> state, const session_limits& limits,
           std::size_t max_connections);

  tcp::endpoint local_endpoint() const { return acceptor_.local_endpoint(); }
  void start();
  void stop();

 private:
  net::awaitable<void> accept_loop();

  net::io_context& io_;
  tcp::acceptor acceptor_;
  std::shared_ptr<shared_state> state_;
  session_limits limits_;
  connection_limit connections_;
};

}  // namespace quorvane_signal
