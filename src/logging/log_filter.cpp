/*
 * Turns a comma-separated log specification into directives and answers, for a target path, the
 * most verbose level allowed: max_level picks the longest covering directive and enabled compares
 * a record's level with it.
 */
#include "logging/log_filter.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quorvane_lite_lib::logging {
namespace {

std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Matching is by whole path segments: "net" covers "net" and "net::udp" but not "network"; an
// empty target covers everything.
bool covers(std::string_view directive_target, std::string_view target) {
  if (directive_target.empty()) return true;
  if (!target.starts_with(directive_target)) return false;
  return target.size() == directive_target.size() ||
         target.substr(directive_target.size()).starts_with("::");
}

}  // namespace

// Case and outer whitespace are ignored; "warning" equals "warn".
std::optional<Level> parse_level(std::string_view text) {
  std::string lower;
  for (char c : trim(text)) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "error") return Level::error;
  if (lower == "warn" || lower == "warning") return Level::warn;
  if (lower == "info") return Level::info;
  if (lower == "debug") return Level::debug;
  if (lower == "trace") return Level::trace;
  return std::nullopt;
}

std::string_view level_name(Level level) {
  switch (level) {
    case Level::error: return "ERROR";
    case Level::warn: return "WARN";
    case Level::info: return "INFO";
    case Level::debug: return "DEBUG";
    case Level::trace: return "TRACE";
  }
  return "?";
}

LogFilter LogFilter::parse(std::string_view spec) {
  LogFilter filter;
  std::string_view rest = spec;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string_view item = trim(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    if (item.empty()) continue;
    const auto eq = item.find('=');
    if (eq == std::string_view::npos) {
      // A bare word is a level for everything, or else a module enabled at the most verbose level.
      if (auto level = parse_level(item)) {
        filter.directives_.push_back({"", *level});
      } else {
        filter.directives_.push_back({std::string(item), Level::trace});
      }
      continue;
    }
    // A pair whose level does not parse, such as "net=loud", is dropped without adding a
    // directive.
    if (auto level = parse_level(item.substr(eq + 1))) {
      filter.directives_.push_back({std::string(trim(item.substr(0, eq))), *level});
    }
  }
  // Only a blank spec gets the default; a spec like "," keeps an empty list, under which max_level
  // finds nothing and every record is dropped.
  if (filter.directives_.empty() && trim(spec).empty()) filter.directives_.push_back({"", Level::error});
  return filter;
}

LogFilter LogFilter::from_environment(const char* variable) {
  const char* value = std::getenv(variable);
  return parse(value ? value : "");
}

// Example: for "info,net=debug,net=warn" and target "net::udp", all three cover it; the two of
// length 3 beat the global one, and the later wins through >=, giving warn.
std::optional<Level> LogFilter::max_level(std::string_view target) const {
  const Directive* best = nullptr;
  for (const auto& directive : directives_) {
    if (!covers(directive.target, target)) continue;
    // Later directives with the same target override earlier ones.
    if (!best || directive.target.size() >= best->target.size()) best = &directive;
  }
  if (!best) return std::nullopt;
  return best->level;
}

bool LogFilter::enabled(std::string_view target, Level level) const {
  const auto max = max_level(target);
  // Levels compare by enum order, error 0 to trace 4: under a max of info (2), debug (3) is
  // refused and warn (1) passes.
  return max && static_cast<int>(level) <= static_cast<int>(*max);
}

}  // namespace quorvane_lite_lib::logging
