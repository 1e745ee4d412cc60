#include "network/connection.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <chrono>
#include <sstream>
#include <vector>

#include "logging/logging.hpp"

namespace quorvane_lite_lib::network {
namespace asio = boost::asio;
using asio::ip::udp;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view target = "quorvane_lite_lib::network";
constexpr auto receive_wait = 5s;
constexpr auto heartbeat_period = 1s;
constexpr auto awaitable_tuple = asio::as_tuple(asio::use_awaitable);

std::atomic<std::size_t> live_task_count{0};

// Held by each task for its whole life, including a task that never got to run.
class TaskToken {
 public:
  TaskToken() { ++live_task_count; }
  TaskToken(TaskToken&& other) noexcept : owns_(std::exchange(other.owns_, false)) {}
  TaskToken(const TaskToken&) = delete;
  TaskToken& operator=(const TaskToken&) = delete;
  TaskToken& operator=(TaskToken&&) = delete;
  ~TaskToken() {
    if (owns_) --live_task_count;
  }

 private:
  bool owns_ = true;
};

std::uint64_t wall_clock_ms() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);  // a clock before 1970 reads as the epoch
}

asio::awaitable<void> drain(TaskToken, std::shared_ptr<std::atomic<bool>> running,
                            std::shared_ptr<MessageQueue> queue) {
  while (running->load()) {
    // A message is discarded; a closed or cancelled queue sends us back to the flag.
    (void)co_await queue->async_receive(awaitable_tuple);
  }
}

asio::awaitable<void> receive(TaskToken, std::shared_ptr<std::atomic<bool>> running,
                              std::shared_ptr<udp::socket> socket,
                              std::shared_ptr<std::atomic<std::uint64_t>> datagrams_read) {
  std::vector<std::byte> buffer(Connection::receive_buffer_size);
  asio::steady_timer watchdog(co_await asio::this_coro::executor);
  udp::endpoint sender;
  while (running->load()) {
    // The watchdog bounds the wait; its cancel looks like any other cancellation.
    watchdog.expires_after(receive_wait);
    // Weak, so a late watchdog handler never keeps the socket open after the task ends.
    watchdog.async_wait([weak = std::weak_ptr(socket)](boost::system::error_code ec) {
      if (auto socket = weak.lock(); socket && !ec) socket->cancel();
    });
    const auto [ec, size] = co_await socket->async_receive_from(asio::buffer(buffer), sender, awaitable_tuple);
    watchdog.cancel();
    if (!ec) {
      ++*datagrams_read;
    } else if (ec != asio::error::operation_aborted) {
      logging::logger(target)->warn("Receive error: {}", ec.message());
    }
  }
}

asio::awaitable<void> heartbeat(TaskToken, std::shared_ptr<std::atomic<bool>> running, MessageSender sender,
                                std::shared_ptr<asio::steady_timer> ticker) {
  auto next_tick = std::chrono::steady_clock::now();  // the first tick is immediate
  while (running->load()) {
    ticker->expires_at(next_tick);
    const auto [ec] = co_await ticker->async_wait(awaitable_tuple);
    if (ec) continue;  // woken by stop
    next_tick += heartbeat_period;
    // A closed queue (the drain task has gone) drops the heartbeat.
    (void)co_await sender.queue().async_send(boost::system::error_code{},
                                             Message{message::Heartbeat{wall_clock_ms()}}, awaitable_tuple);
  }
}

std::string endpoint_text(const udp::endpoint& endpoint) {
  std::ostringstream out;
  out << endpoint;
  return out.str();
}

}  // namespace

class MessageSender::State {
 public:
  explicit State(std::shared_ptr<MessageQueue> queue) : queue_(std::move(queue)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { queue_->close(); }
  MessageQueue& queue() const { return *queue_; }

 private:
  std::shared_ptr<MessageQueue> queue_;
};

MessageSender::MessageSender(std::shared_ptr<MessageQueue> queue)
    : state_(std::make_shared<State>(std::move(queue))) {}

MessageQueue& MessageSender::queue() const { return state_->queue(); }

std::variant<Connection, ConnectError> Connection::open(asio::any_io_executor runtime, std::string remote_id,
                                                        udp::endpoint local) {
  logging::logger(target)->info("Creating connection to {}", remote_id);
  auto strand = asio::make_strand(runtime);
  auto socket = std::make_shared<udp::socket>(strand);
  boost::system::error_code ec;
  if (socket->open(local.protocol(), ec); !ec) socket->bind(local, ec);
  if (ec) return ConnectError{"Failed to bind UDP socket", ec};
  const auto bound = socket->local_endpoint(ec);
  if (ec) return ConnectError{ec.message(), ec};
  logging::logger(target)->info("Bound to local address: {}", endpoint_text(bound));

  Connection connection;
  connection.remote_id_ = std::move(remote_id);
  connection.socket_ = socket;
  connection.local_endpoint_ = bound;
  connection.running_ = std::make_shared<std::atomic<bool>>(true);
  connection.latency_ = std::make_shared<std::atomic<std::uint32_t>>(15);
  connection.bandwidth_ = std::make_shared<std::atomic<std::uint32_t>>(2400);
  connection.frame_rate_ = std::make_shared<std::atomic<std::uint32_t>>(60);
  connection.datagrams_read_ = std::make_shared<std::atomic<std::uint64_t>>(0);
  connection.outgoing_queue_ = std::make_shared<MessageQueue>(strand, queue_capacity);
  connection.outgoing_.emplace(connection.outgoing_queue_);
  connection.incoming_ = std::make_shared<MessageQueue>(strand, queue_capacity);
  connection.ticker_ = std::make_shared<asio::steady_timer>(strand);
  connection.strand_ = strand;

  const auto& running = connection.running_;
  asio::co_spawn(strand, drain(TaskToken{}, running, connection.outgoing_queue_), asio::detached);
  asio::co_spawn(strand, receive(TaskToken{}, running, socket, connection.datagrams_read_), asio::detached);
  asio::co_spawn(strand, heartbeat(TaskToken{}, running, *connection.outgoing_, connection.ticker_), asio::detached);

  connection.link_state_ = std::make_shared<std::atomic<std::uint8_t>>(2);
  // Nothing will ever send on the incoming queue: its sending end is dropped at once.
  connection.incoming_->close();
  return connection;
}

Connection::~Connection() { halt(); }

void Connection::stop() {
  halt();
  logging::logger(target)->info("Connection to {} closed", remote_id_);
}

void Connection::halt() {
  if (!running_ || !running_->exchange(false)) return;
  // Waking on the strand reaches whichever wait each task is in, or none: a
  // task that has not yet checked the flag will see it cleared. The queue is
  // closed rather than cancelled, since a cancel can leave a heartbeat's send
  // waiting for good; after a stop nothing is meant to go through it anyway.
  asio::post(*strand_, [socket = socket_, ticker = ticker_, queue = outgoing_queue_] {
    socket->cancel();
    ticker->cancel();
    queue->close();
  });
}

std::size_t Connection::live_tasks() { return live_task_count.load(); }

}  // namespace quorvane_lite_lib::network
