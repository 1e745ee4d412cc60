/*
 * Parses version strings and HTTP addresses for the context. Both parsers rely on parse_decimal,
 * which accepts plain digits only, with no leading zero, no trailing characters, and no value too
 * large for the target type.
 */
#include "shell/context.hpp"

#include <charconv>

namespace quorvane_lite_lib::shell {
namespace {

// "0" passes but "01" does not. from_chars fails on overflow, so "65536" is rejected for a 16-bit
// port, and "3x" fails because the end is not reached.
template <class Number>
std::optional<Number> parse_decimal(std::string_view text) {
  Number value{};
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(std::string_view text) {
  const auto first_dot = text.find('.');
  const auto second_dot = text.find('.', first_dot == std::string_view::npos ? 0 : first_dot + 1);
  if (first_dot == std::string_view::npos || second_dot == std::string_view::npos) return std::nullopt;
  const auto major = parse_decimal<std::uint64_t>(text.substr(0, first_dot));
  const auto minor = parse_decimal<std::uint64_t>(text.substr(first_dot + 1, second_dot - first_dot - 1));
  const auto patch = parse_decimal<std::uint64_t>(text.substr(second_dot + 1));
  if (!major || !minor || !patch) return std::nullopt;
  return SemanticVersion{*major, *minor, *patch};
}

std::optional<HttpAddress> HttpAddress::parse(std::string_view text) {
  constexpr std::string_view scheme = "http://";
  if (!text.starts_with(scheme)) return std::nullopt;
  text.remove_prefix(scheme.size());
  const auto path_start = text.find('/');
  const auto authority = text.substr(0, path_start);
  HttpAddress address;
  address.path = path_start == std::string_view::npos ? "/" : std::string(text.substr(path_start));
  // The last colon is taken, and an empty or zero port is rejected.
  const auto colon = authority.rfind(':');
  address.host = std::string(authority.substr(0, colon));
  if (colon != std::string_view::npos) {
    const auto port = parse_decimal<std::uint16_t>(authority.substr(colon + 1));
    if (!port || *port == 0) return std::nullopt;
    address.port = *port;
  }
  if (address.host.empty()) return std::nullopt;
  return address;
}

}  // namespace quorvane_lite_lib::shell
