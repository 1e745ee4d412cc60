/*
 * Builds the server from its options. The impl owns an io_context sized to the thread count, a
 * signal set, the shared registry and a listener that starts accepting in the constructor. run
 * serves the io_context on the calling thread plus helper threads until stop. stop halts the
 * listener and the io_context, which makes every run call return. url and port report the actually
 * bound endpoint, so port 0 resolves to the chosen port.
 */
#include "signal_server.hpp"

#include <thread>
#include <vector>

#include "listener.hpp"
#include "logging/logging.hpp"

namespace quorvane_signal {

struct signal_server::impl {
  // Members are initialised in declaration order, so io exists before signals and the listener
  // take it.
  explicit impl(const server_options& options)
      : options(options),
        io(static_cast<int>(thread_count(options))),
        signals(io),
        state(std::make_shared<shared_state>()) {
    session_limits limits;
    limits.max_messages_per_second = options.max_messages_per_second;
    limits.request_timeout = options.request_timeout;
    limits.ping_interval = options.ping_interval;
    // make_address throws for an unparseable address, so a bad option fails at construction.
    const tcp::endpoint endpoint(net::ip::make_address(options.address), options.port);
    accepting = std::make_shared<listener>(io, endpoint, state, limits, options.max_connections);
    accepting->start();
  }

  static unsigned thread_count(const server_options& options) {
    if (options.threads != 0) return options.threads;
    // hardware_concurrency may report 0, so at least one thread is used.
    return std::max(1u, std::thread::hardware_concurrency());
  }

  server_options options;
  net::io_context io;
  net::signal_set signals;
  std::shared_ptr<shared_state> state;
  std::shared_ptr<listener> accepting;
};

signal_server::signal_server(const server_options& options)
    : impl_(std::make_unique<impl>(options)) {}

signal_server::~signal_server() = default;

std::string signal_server::url() const {
  const auto endpoint = impl_->accepting->local_endpoint();
  const auto address = endpoint.address();
  const std::string host =
      address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
  return "http://" + host + ":" + std::to_string(endpoint.port());
}

unsigned short signal_server::port() const { return impl_->accepting->local_endpoint().port(); }

void signal_server::stop_on_signals() {
  impl_->signals.add(SIGINT);
  impl_->signals.add(SIGTERM);
  // The handler captures this, so the server must outlive the io_context's run. An error code
  // means the wait was cancelled, not signalled.
  impl_->signals.async_wait([this](boost::system::error_code ec, int signal_number) {
    if (ec) return;
    quorvane_lite_lib::logging::logger("quorvane_signal")->info("signal {}; stopping", signal_number);
    stop();
  });
}

void signal_server::run() {
  const unsigned count = impl::thread_count(impl_->options);
  std::vector<std::thread> helpers;
  helpers.reserve(count - 1);
  // count - 1 helpers plus the calling thread give count threads. With one thread, no helper is
  // started.
  for (unsigned i = 1; i < count; ++i) helpers.emplace_back([this] { impl_->io.run(); });
  impl_->io.run();
  for (auto& helper : helpers) helper.join();
}

void signal_server::stop() {
  // Closing the acceptor first stops new sockets from being admitted while io.stop makes every run
  // call return.
  impl_->accepting->stop();
  impl_->io.stop();
}

}  // namespace quorvane_signal
