/*
 * Gates the upgrade path: path_of trims the target, is_signaling_path matches it exactly, and
 * is_origin_allowed compares Origin with Host case-insensitively.
 */
#include "request_policy.hpp"

#include <algorithm>
#include <cctype>

namespace quorvane_signal {
namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string_view path_of(std::string_view target) {
  // With neither '?' nor '#' the whole target is kept; "/ws?x=1" gives "/ws".
  return target.substr(0, target.find_first_of("?#"));
}

bool is_signaling_path(std::string_view path) { return path == "/" || path == "/ws"; }

bool is_origin_allowed(std::optional<std::string_view> origin, std::string_view host) {
  if (!origin) return true;
  if (*origin == "quorvane://localhost") return true;
  constexpr std::string_view scheme = "http://";
  return !host.empty() && origin->size() == scheme.size() + host.size() &&
         equals_ignoring_case(origin->substr(0, scheme.size()), scheme) &&
         equals_ignoring_case(origin->substr(scheme.size()), host);
}

}  // namespace quorvane_signal
