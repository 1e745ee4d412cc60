#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane_lite_lib::logging {

// Most severe first; a directive at level L lets through L and everything more severe.
enum class Level { error, warn, info, debug, trace };

std::optional<Level> parse_level(std::string_view text);
std::string_view level_name(Level level);  // "ERROR", "WARN", ...

struct Directive {
  std::string target;  // empty: applies to every target
  Level level;
};

// Comma-separated directives, each a bare level or `module::path=level`.
// The longest directive whose target is the record's target or one of its
// ancestors decides; with no matching directive the record is dropped.
class LogFilter {
 public:
  static LogFilter parse(std::string_view spec);  // unset or empty: "error"
  static LogFilter from_environment(const char* variable = "QUORVANE_LOG");

  bool enabled(std::string_view target, Level level) const;
  std::optional<Level> max_level(std::string_view target) const;
  const std::vector<Directive>& directives() const { return directives_; }

 private:
  std::vector<Directive> directives_;
};

}  // namespace quorvane_lite_lib::logging
