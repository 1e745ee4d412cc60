#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/experimental/concurrent_channel.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "network/message.hpp"

namespace quorvane_lite_lib::network {

using MessageQueue = boost::asio::experimental::concurrent_channel<void(boost::system::error_code, Message)>;

// A sending end of a message queue; the queue closes when the last one is gone.
class MessageSender {
 public:
  explicit MessageSender(std::shared_ptr<MessageQueue> queue);
  MessageQueue& queue() const;

 private:
  class State;
  std::shared_ptr<State> state_;
};

struct ConnectError {
  std::string message;               // the top-level text shown to callers
  boost::system::error_code cause;   // kept for diagnostics, never shown
};

// A peer link: a UDP socket on an ephemeral port plus three detached tasks
// (drain, receive, heartbeat) on the run time. Nothing is sent to the peer yet;
// received datagrams and queued messages are discarded.
class Connection {
 public:
  static constexpr std::size_t queue_capacity = 256;
  static constexpr std::size_t receive_buffer_size = 65536;

  // Binds the socket and starts the tasks. `local` exists for tests; callers use the default.
  static std::variant<Connection, ConnectError> open(
      boost::asio::any_io_executor runtime, std::string remote_id,
      boost::asio::ip::udp::endpoint local = {boost::asio::ip::address_v4::any(), 0});

  Connection(Connection&&) noexcept = default;
  // Replacing a live connection must be an explicit stop, so no assignment.
  Connection& operator=(Connection&&) = delete;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // Dropping a connection that was never stopped still ends its tasks, silently.
  ~Connection();

  // Clears the run flag, logs, and wakes the tasks so they end promptly.
  void stop();

  const std::string& remote_id() const { return remote_id_; }
  std::uint32_t latency() const { return latency_->load(); }
  std::uint32_t bandwidth() const { return bandwidth_->load(); }
  std::uint32_t frame_rate() const { return frame_rate_->load(); }
  boost::asio::ip::udp::endpoint local_endpoint() const { return local_endpoint_; }
  std::uint64_t datagrams_read() const { return datagrams_read_->load(); }

  // Tasks of all connections that have not yet ended (tests look for leaks with it).
  static std::size_t live_tasks();

 private:
  using Strand = boost::asio::strand<boost::asio::any_io_executor>;
  Connection() = default;
  void halt();

  std::string remote_id_;
  std::optional<boost::asio::ip::udp::endpoint> peer_addr_;
  std::shared_ptr<std::atomic<std::uint8_t>> link_state_;
  std::shared_ptr<boost::asio::ip::udp::socket> socket_;
  boost::asio::ip::udp::endpoint local_endpoint_;
  std::shared_ptr<std::atomic<std::uint32_t>> latency_;
  std::shared_ptr<std::atomic<std::uint32_t>> bandwidth_;
  std::shared_ptr<std::atomic<std::uint32_t>> frame_rate_;
  std::shared_ptr<std::atomic<bool>> running_;
  std::shared_ptr<std::atomic<std::uint64_t>> datagrams_read_;
  std::optional<MessageSender> outgoing_;
  std::shared_ptr<MessageQueue> incoming_;
  // Waits that stop() cancels; only touched on the connection's strand.
  std::shared_ptr<MessageQueue> outgoing_queue_;
  std::shared_ptr<boost::asio::steady_timer> ticker_;
  std::optional<Strand> strand_;
};

}  // namespace quorvane_lite_lib::network
