/*
 * Runs the HTTP side of the server. accept_loop takes connections on the acceptor's strand, claims
 * a slot from connections_ for each one, and spawns serve_http on that socket's own strand,
 * carrying the slot with it. serve_http reads requests in a loop under a 30-second deadline and a
 * 16 KiB body cap. It answers GET and HEAD with asset files and other methods with 405. On a
 * WebSocket upgrade it either refuses or hands the stream, state and slot to a websocket_session
 * and returns. stop posts the acceptor close onto the same strand, which ends accept_loop.
 */
#include "listener.hpp"

#include "assets/asset_table.hpp"
#include "logging/logging.hpp"
#include "request_policy.hpp"

namespace quorvane_signal {
namespace {

// Looks the logger up by name on every call instead of keeping one.
auto log() { return quorvane_lite_lib::logging::logger("quorvane_signal"); }

// Completion of a detached actor: a failure ends that actor only.
void log_failure(std::exception_ptr failure) {
  // A null exception_ptr means the coroutine finished normally.
  if (!failure) return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    log()->error("connection failed: {}", e.what());
  }
}

// Completion token that hands back the error_code with the result instead of throwing, so each
// read, write and wait checks it in place.
constexpr auto tuple_awaitable = net::as_tuple(net::use_awaitable);
constexpr std::chrono::seconds http_timeout{30};
// A request body larger than this makes async_read fail, and the connection ends.
constexpr std::size_t max_request_body = 16 * 1024;

using request = http::request<http::string_body>;
using response = http::response<http::string_body>;

// Every response carries no-cache and nosniff and stays open only if the request asked for
// keep-alive. prepare_payload sets Content-Length from the body.
response make_response(const request& req, http::status status, std::string_view mime_type,
                       std::string body) {
  response res{status, req.version()};
  res.set(http::field::content_type, mime_type);
  res.set(http::field::cache_control, "no-cache");
  res.set("X-Content-Type-Options", "nosniff");
  res.keep_alive(req.keep_alive());
  res.body() = std::move(body);
  res.prepare_payload();
  return res;
}

response answer_plain(const request& req, http::status status, std::string body) {
  auto res = make_response(req, status, "text/plain; charset=utf-8", std::move(body));
  // A 405 answer lists the methods this server accepts.
  if (status == http::status::method_not_allowed) res.set(http::field::allow, "GET, HEAD");
  return res;
}

// HEAD builds the full GET body only to learn its length, then drops the body but keeps that
// length; a 2000-byte file answers HEAD with Content-Length 2000 and no body.
response answer_asset(const request& req) {
  auto asset = quorvane_lite_lib::assets::serve(path_of(req.target()));
  auto res = make_response(req, http::status::ok, asset.mime_type, std::move(asset.bytes));
  if (req.method() == http::verb::head) {
    const auto length = res.body().size();
    res.body().clear();
    res.content_length(length);
  }
  return res;
}

// A missing Origin gives nullopt, which is_origin_allowed accepts as a native client.
std::optional<std::string_view> origin_of(const request& req) {
  auto it = req.find(http::field::origin);
  if (it == req.end()) return std::nullopt;
  return std::string_view(it->value().data(), it->value().size());
}

// A missing header reads as an empty value, so a request without Host yields an empty view.
std::string_view header_text(const request& req, http::field field) {
  auto value = req[field];
  return {value.data(), value.size()};
}

// Serves one TCP connection until it closes or becomes a signaling socket.
net::awaitable<void> serve_http(beast::tcp_stream stream, std::shared_ptr<shared_state> state,
                                session_limits limits, connection_slot slot) {
  // The buffer outlives each request, so bytes read past the end of one request are kept for the
  // next parse.
  beast::flat_buffer buffer;
  boost::system::error_code peer_error;
  const auto remote = stream.socket().remote_endpoint(peer_error);
  // If the peer address cannot be read, ip stays empty and the connection goes on.
  const std::string ip = peer_error ? std::string() : remote.address().to_string();

  for (;;) {
    // A parser handles one message, so each request gets a fresh one.
    http::request_parser<http::string_body> parser;
    parser.body_limit(max_request_body);
    // The deadline is rearmed before each read, so an idle keep-alive connection closes after 30 s
    // without a request.
    stream.expires_after(http_timeout);
    auto [read_error, read] = co_await http::async_read(stream, buffer, parser, tuple_awaitable);
    if (read_error) break;
    request req = parser.release();

    if (websocket::is_upgrade(req)) {
      const auto path = path_of(req.target());
      response refusal;
      if (!is_signaling_path(path)) {
        refusal = answer_plain(req, http::status::not_found, "Not found\n");
      } else if (!is_origin_allowed(origin_of(req), header_text(req, http::field::host))) {
        // Reached only when an Origin header is present, because a missing one is always allowed,
        // so the dereference has a value.
        log()->warn("refused a signaling socket from origin {}", *origin_of(req));
        refusal = answer_plain(req, http::status::forbidden, "Origin not allowed\n");
      } else {
        // Clears the HTTP deadline so the stream's timer cannot cut the socket the session takes
        // over.
        stream.expires_never();
        // The stream and slot move into the session, so the connection keeps counting against the
        // limit until the session ends. co_return skips the shutdown below.
        std::make_shared<websocket_session>(std::move(stream), std::move(state), limits,
                                            std::move(slot))
            ->start(std::move(req), ip);
        co_return;
      }
      // Every refusal closes the connection; the write result is ignored because the loop ends
      // either way.
      refusal.keep_alive(false);
      co_await http::async_write(stream, refusal, tuple_awaitable);
      break;
    }

    response res = (req.method() == http::verb::get || req.method() == http::verb::head)
                       ? answer_asset(req)
                       : answer_plain(req, http::status::method_not_allowed, "Method not allowed\n");
    auto [write_error, written] = co_await http::async_write(stream, res, tuple_awaitable);
    // Ends after a failed write or after answering a request that did not ask for keep-alive.
    if (write_error || !res.keep_alive()) break;
  }
  boost::system::error_code ignored;
  // Half-closes the sending side so the peer sees end of stream; errors are ignored since the
  // stream is dropped right after.
  stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
}

}  // namespace

listener::listener(net::io_context& io, const tcp::endpoint& endpoint,
                   std::shared_ptr<shared_state> state, const session_limits& limits,
                   std::size_t max_connections)
    : io_(io),
      acceptor_(net::make_strand(io)),  // stop() may come from any thread
      state_(std::move(state)),
      limits_(limits),
      connections_(max_connections) {
  // These calls throw on failure, so a bad or busy address makes the constructor throw.
  acceptor_.open(endpoint.protocol());
  // Lets a restarted server bind the port while sockets from an earlier run are still in
  // TIME_WAIT.
  acceptor_.set_option(net::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(net::socket_base::max_listen_connections);
}

void listener::start() {
  // Runs the loop on the acceptor's strand, the same strand that stop posts the close to.
  net::co_spawn(acceptor_.get_executor(), accept_loop(), log_failure);
}

void listener::stop() {
  // Closing on the strand keeps it from racing a pending async_accept; the captured pointer keeps
  // the listener alive until the closure runs.
  net::post(acceptor_.get_executor(), [self = shared_from_this()] {
    boost::system::error_code ignored;
    self->acceptor_.close(ignored);
  });
}

net::awaitable<void> listener::accept_loop() {
  // Keeps the listener alive for as long as the loop runs, even if its owner lets go of it.
  auto self = shared_from_this();
  while (acceptor_.is_open()) {
    auto [ec, socket] = co_await acceptor_.async_accept(net::make_strand(io_), tuple_awaitable);
    if (ec) {
      // operation_aborted is what the close from stop produces; any error after the acceptor is
      // closed also ends the loop.
      if (ec == net::error::operation_aborted || !acceptor_.is_open()) co_return;
      // Out of descriptors and the like: keep serving the sockets we have.
      log()->warn("accept failed: {}", ec.message());
      // The 50 ms wait keeps a lasting error, such as running out of descriptors, from spinning
      // the loop.
      net::steady_timer pause(acceptor_.get_executor(), std::chrono::milliseconds(50));
      co_await pause.async_wait(tuple_awaitable);
      continue;
    }
    auto slot = connections_.try_acquire();
    // At the limit the connection is accepted and closed at once rather than left waiting in the
    // backlog.
    if (!slot) {
      log()->warn("connection limit reached; closing a new connection");
      boost::system::error_code ignored;
      socket.close(ignored);
      continue;
    }
    // Turns off Nagle's algorithm so small frames are sent without waiting to be batched.
    socket.set_option(tcp::no_delay(true));
    beast::tcp_stream stream(std::move(socket));
    // The socket was accepted onto a new strand of io_, so serve_http runs apart from the
    // acceptor.
    auto executor = stream.get_executor();
    net::co_spawn(executor, serve_http(std::move(stream), state_, limits_, std::move(*slot)),
                  log_failure);
  }
}

}  // namespace quorvane_signal
