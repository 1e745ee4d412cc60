/*
 * Command-line settings for the signaling server, with their defaults. parse_server_options turns
 * an argument list into exactly one of three outcomes: usable settings, a request for help, or an
 * error message. usage_text supplies the help text.
 */
#pragma once

// Command-line options of quorvane-signal.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvane_signal {

struct server_options {
  std::string address = "127.0.0.1";
  std::uint16_t port = 21116;  // 0: the system picks a free port
  unsigned threads = 1;        // 0: one per core
  std::size_t max_connections = 10000;
  std::uint32_t max_messages_per_second = 100;
  std::chrono::milliseconds request_timeout{35000};
  std::chrono::milliseconds ping_interval{30000};
};

struct help_requested {};
struct option_error {
  std::string message;
};

using parsed_options = std::variant<server_options, help_requested, option_error>;

parsed_options parse_server_options(const std::vector<std::string_view>& arguments);

std::string usage_text();

}  // namespace quorvane_signal
