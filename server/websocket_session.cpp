#include "websocket_session.hpp"

#include "logging/logging.hpp"

namespace quorvane_signal {
namespace {

auto log() { return quorvane_lite_lib::logging::logger("quorvane_signal"); }

constexpr auto tuple_awaitable = net::as_tuple(net::use_awaitable);

// Completion of this socket's actors: a failure ends that socket only and
// never escapes into the I/O threads.
void log_failure(std::exception_ptr failure) {
  if (!failure) return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    log()->error("signaling socket failed: {}", e.what());
  }
}

}  // namespace

websocket_session::websocket_session(beast::tcp_stream stream,
                                     std::shared_ptr<shared_state> state,
                                     const session_limits& limits, connection_slot slot)
    : ws_(std::move(stream)),
      state_(std::move(state)),
      limits_(limits),
      slot_(std::move(slot)),
      outbox_(ws_.get_executor(), limits.outbox_capacity),
      request_timer_(ws_.get_executor()),
      rate_(limits.max_messages_per_second) {}

std::function<void(std::exception_ptr)> websocket_session::completion() {
  // The handler lives until its coroutine ends, so it keeps the session alive.
  return [self = shared_from_this()](std::exception_ptr failure) { log_failure(failure); };
}

void websocket_session::start(http::request<http::string_body> upgrade, std::string ip) {
  net::co_spawn(ws_.get_executor(), run(std::move(upgrade), std::move(ip)), completion());
}

void websocket_session::deliver(std::shared_ptr<const std::string> text) {
  net::post(ws_.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
    if (self->closing_) return;
    if (!self->outbox_.try_send(boost::system::error_code{}, std::move(text))) {
      log()->warn("client {} does not read its messages; closing it", self->id_);
      self->close_for(websocket::close_code::policy_error, "Too many unread messages");
    }
  });
}

net::awaitable<void> websocket_session::run(http::request<http::string_body> upgrade,
                                            std::string ip) {
  beast::get_lowest_layer(ws_).expires_never();
  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = std::chrono::seconds(30);
  // Beast pings after half the idle time and drops the socket when nothing,
  // not even a pong, arrived within the whole of it.
  timeouts.idle_timeout = 2 * limits_.ping_interval;
  timeouts.keep_alive_pings = true;
  ws_.set_option(timeouts);
  ws_.read_message_max(limits_.max_frame_bytes);
  ws_.text(true);

  auto [accept_error] = co_await ws_.async_accept(upgrade, tuple_awaitable);
  if (accept_error) co_return;

  id_ = state_->join(weak_from_this(), ip);
  log()->debug("client {} connected from {}", id_, ip);
  net::co_spawn(ws_.get_executor(), write_loop(), completion());

  co_await read_loop();

  closing_ = true;
  outbox_.close();
  request_timer_.cancel();
  state_->leave(id_);
  log()->debug("client {} disconnected", id_);
}

net::awaitable<void> websocket_session::read_loop() {
  beast::flat_buffer buffer;
  for (;;) {
    auto [ec, size] = co_await ws_.async_read(buffer, tuple_awaitable);
    if (ec) {
      if (ec == websocket::error::message_too_big) {
        log()->warn("client {} sent a frame over {} bytes; closed", id_, limits_.max_frame_bytes);
      }
      co_return;
    }
    if (closing_) {
      buffer.consume(size);
      continue;  // waiting for the peer to answer our close
    }
    if (!rate_.allow(rate_limiter::clock::now())) {
      log()->warn("client {} sent more than {} messages per second; closed", id_,
                  limits_.max_messages_per_second);
      close_for(websocket::close_code::policy_error, "Too many messages");
      buffer.consume(size);
      continue;
    }
    if (!ws_.got_text()) {
      state_->reply_error(id_, "Messages must be text frames");
    } else {
      const auto data = buffer.cdata();
      std::string_view text(static_cast<const char*>(data.data()), data.size());
      if (auto waiting = state_->handle(id_, text)) {
        request_timer_.expires_after(limits_.request_timeout);
        net::co_spawn(ws_.get_executor(), expire_when_due(std::move(*waiting)), completion());
      }
    }
    buffer.consume(size);
  }
}

net::awaitable<void> websocket_session::write_loop() {
  for (;;) {
    auto [ec, text] = co_await outbox_.async_receive(tuple_awaitable);
    if (ec || closing_) co_return;
    auto [write_error, written] = co_await ws_.async_write(net::buffer(*text), tuple_awaitable);
    if (write_error) co_return;  // the read side sees the broken socket and cleans up
  }
}

net::awaitable<void> websocket_session::expire_when_due(std::string session_id) {
  auto [ec] = co_await request_timer_.async_wait(tuple_awaitable);
  // A later request re-arms the timer, which cancels this wait.
  if (!ec) state_->expire_request(session_id);
}

void websocket_session::close_for(websocket::close_code code, const char* reason) {
  if (closing_) return;
  closing_ = true;
  outbox_.close();
  // Beast runs a close alongside the pending read; that read then ends.
  ws_.async_close(websocket::close_reason(code, reason),
                  [self = shared_from_this()](boost::system::error_code) {});
}

}  // namespace quorvane_signal
