#include <sys/resource.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "logging/logging.hpp"
#include "server_options.hpp"
#include "signal_server.hpp"

namespace {

// Each client holds a descriptor; desktop sessions often start with a soft
// limit of 1024, far below --max-connections.
void raise_descriptor_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvane_signal;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = parse_server_options(arguments);
  if (std::holds_alternative<help_requested>(parsed)) {
    std::cout << usage_text();
    return 0;
  }
  if (const auto* error = std::get_if<option_error>(&parsed)) {
    std::cerr << "quorvane-signal: " << error->message << "\n\n" << usage_text();
    return 2;
  }
  if (!quorvane_lite_lib::logging::install_from_environment()) {
    std::cerr << "quorvane-signal: could not set up logging\n";
    return 1;
  }
  raise_descriptor_limit();
  try {
    signal_server server(std::get<server_options>(parsed));
    server.stop_on_signals();
    // The one line on standard output; launchers read the bound port from it.
    std::cout << "listening on " << server.url() << std::endl;
    quorvane_lite_lib::logging::logger("quorvane_signal")->info("listening on {}", server.url());
    server.run();
  } catch (const std::exception& e) {
    std::cerr << "quorvane-signal: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
