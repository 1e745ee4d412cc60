#pragma once

// The whole server: an I/O context, its threads, the listener and the shared
// registry. Kept free of Asio in its header so callers compile quickly.

#include <memory>
#include <string>

#include "server_options.hpp"

namespace quorvane_signal {

class signal_server {
 public:
  // Binds at once; throws std::system_error when the address is unusable.
  explicit signal_server(const server_options& options);
  ~signal_server();
  signal_server(const signal_server&) = delete;
  signal_server& operator=(const signal_server&) = delete;

  // "http://ADDR:PORT" with the bound port.
  std::string url() const;
  unsigned short port() const;

  // Stops on SIGINT and SIGTERM.
  void stop_on_signals();

  // Serves on the configured number of threads until stop.
  void run();

  // Safe from any thread, also before run.
  void stop();

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

}  // namespace quorvane_signal
