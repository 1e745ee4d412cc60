/*
 * Turns the command line into server_options, a help request or an option error. Each option takes
 * its value after '=' or from the next argument. parse_number accepts only text that is wholly a
 * number within range, and parse_listen accepts only literal IPv4 or bracketed IPv6 addresses. The
 * first bad argument ends parsing with its error, and options not given keep the defaults of
 * server_options.
 */
#include "server_options.hpp"

#include <arpa/inet.h>

#include <charconv>
#include <limits>
#include <optional>

namespace quorvane_signal {
namespace {

template <typename Number>
std::optional<Number> parse_number(std::string_view text, Number min, Number max) {
  Number value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

// "ADDR:PORT", with IPv6 addresses in brackets: "[::1]:21116".
bool parse_listen(std::string_view text, server_options& options) {
  // Splitting at the last colon puts "[::1]:21116" apart just after the bracket.
  const auto colon = text.rfind(':');
  // A colon at position 0 means ":80" has no host.
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view host = text.substr(0, colon);
  const bool bracketed = host.front() == '[';
  if (bracketed) {
    // "[]" has size 2 and is refused as an empty address.
    if (host.size() < 3 || host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    return false;  // "::1:80" is ambiguous; IPv6 goes in brackets
  }
  // Port 0 is accepted.
  auto port = parse_number<std::uint16_t>(text.substr(colon + 1), 0, 65535);
  if (!port) return false;
  // Literal addresses only: a name could resolve to several, or to none later.
  const std::string literal(host);
  // in6_addr is large enough to take the parsed bytes of either family.
  in6_addr scratch{};
  if (inet_pton(bracketed ? AF_INET6 : AF_INET, literal.c_str(), &scratch) != 1) return false;
  options.address = std::string(host);
  options.port = *port;
  return true;
}

}  // namespace

parsed_options parse_server_options(const std::vector<std::string_view>& arguments) {
  server_options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    // Help wins over options that come after it, but an error in an earlier option is returned
    // first.
    if (name == "--help" || name == "-h") return help_requested{};

    std::string_view value;
    // Only "--name=value" is split. Otherwise the next argument is taken as the value even if it
    // starts with "--", so "--threads --listen" fails as a bad number.
    if (auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      // A trailing option with no value.
      return option_error{"missing value for " + std::string(name)};
    }
    // Runs after the split, so the message names "--threads", not "--threads=x".
    const auto bad = [&] {
      return option_error{"invalid value for " + std::string(name) + ": " + std::string(value)};
    };
    constexpr auto max_u32 = std::numeric_limits<std::uint32_t>::max();

    if (name == "--listen") {
      if (!parse_listen(value, options)) return bad();
    } else if (name == "--threads") {
      // 0 is allowed here; the usage text gives it as one thread per core.
      auto n = parse_number<unsigned>(value, 0, 1024);
      if (!n) return bad();
      options.threads = *n;
    } else if (name == "--max-connections") {
      auto n = parse_number<std::size_t>(value, 1, 1'000'000);
      if (!n) return bad();
      options.max_connections = *n;
    } else if (name == "--max-messages-per-second") {
      auto n = parse_number<std::uint32_t>(value, 1, max_u32);
      if (!n) return bad();
      options.max_messages_per_second = *n;
    } else if (name == "--request-timeout-ms") {
      auto n = parse_number<std::uint32_t>(value, 1, max_u32);
      if (!n) return bad();
      options.request_timeout = std::chrono::milliseconds(*n);
    } else if (name == "--ping-interval-ms") {
      auto n = parse_number<std::uint32_t>(value, 1, max_u32);
      if (!n) return bad();
      options.ping_interval = std::chrono::milliseconds(*n);
    } else {
      return option_error{"unknown option " + std::string(name)};
    }
  }
  // Options not given keep their defaults.
  return options;
}

std::string usage_text() {
  return "Usage: quorvane-signal [options]\n"
         "\n"
         "Signaling server for Quorvane Lite: pairs devices over WebSocket and serves\n"
         "the interface over HTTP.\n"
         "\n"
         "  --listen ADDR:PORT             address to listen on (default 127.0.0.1:21116;\n"
         "                                 port 0 picks a free port)\n"
         "  --threads N                    I/O threads (default 1; 0 = one per core)\n"
         "  --max-connections N            open connections allowed (default 10000)\n"
         "  --max-messages-per-second N    per client; more closes it with 1008 (default 100)\n"
         "  --request-timeout-ms N         unanswered connection requests time out (default 35000)\n"
         "  --ping-interval-ms N           WebSocket ping on idle sockets; no answer within\n"
         "                                 twice this closes them (default 30000)\n"
         "  --help                         show this text\n"
         "\n"
         "Logging: QUORVANE_LOG=info (filter), QUORVANE_LOG_STYLE=always|never|auto.\n";
}

}  // namespace quorvane_signal
