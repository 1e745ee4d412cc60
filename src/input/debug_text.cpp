/*
 * Renders values as text for the input module's log lines: doubles as plain decimals, strings in
 * quotes with escapes, and string lists as bracketed items built from quoted.
 */
#include "input/debug_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quorvane_lite_lib::input {

std::string plain_decimal(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // DBL_MAX in fixed notation needs 309 digits; 400 leaves room for sign and fraction.
  std::array<char, 400> buffer{};
  // With fixed format and no precision, to_chars picks the shortest digits that read back to the
  // same double, e.g. 0.1 gives "0.1" and 1e20 gives "100000000000000000000".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          std::array<char, 16> escape{};
          std::snprintf(escape.data(), escape.size(), "\\u{%x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escape.data();
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string quoted_list(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ", ";
    out += quoted(texts[i]);
  }
  out += ']';
  return out;
}

}  // namespace quorvane_lite_lib::input
