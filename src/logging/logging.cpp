/*
 * Keeps one process-wide registry of named spdlog loggers sharing a single sink and a LogFilter.
 * Until install succeeds every logger is off and writes to a null sink; install swaps in the real
 * sink and filter once and re-applies settings to every cached logger, while logger() applies the
 * current settings to each new one. All registry access happens under its mutex.
 */
#include "logging/logging.hpp"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace quorvane_lite_lib::logging {
namespace {

// critical folds into error, and every other unlisted value, trace and off included, reads as
// trace.
Level from_spdlog(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::critical:
    case spdlog::level::err: return Level::error;
    case spdlog::level::warn: return Level::warn;
    case spdlog::level::info: return Level::info;
    case spdlog::level::debug: return Level::debug;
    default: return Level::trace;
  }
}

// No covering directive becomes off, so spdlog discards that target's records before formatting
// them.
spdlog::level::level_enum to_spdlog(std::optional<Level> level) {
  if (!level) return spdlog::level::off;
  switch (*level) {
    case Level::error: return spdlog::level::err;
    case Level::warn: return spdlog::level::warn;
    case Level::info: return spdlog::level::info;
    case Level::debug: return spdlog::level::debug;
    case Level::trace: return spdlog::level::trace;
  }
  return spdlog::level::off;
}

// "%*": the level name in capitals, inside the colour range.
class LevelNameFlag final : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
    const auto name = level_name(from_spdlog(msg.level));
    dest.append(name.data(), name.data() + name.size());
  }
  std::unique_ptr<custom_flag_formatter> clone() const override {
    return std::make_unique<LevelNameFlag>();
  }
};

// "%&": pads the level name to five columns, outside the colour range.
class LevelPaddingFlag final : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
    // Padding sits after the colour range so the colour stops at the name: "INFO" gets one space,
    // "ERROR" none.
    for (auto n = level_name(from_spdlog(msg.level)).size(); n < 5; ++n) dest.push_back(' ');
  }
  std::unique_ptr<custom_flag_formatter> clone() const override {
    return std::make_unique<LevelPaddingFlag>();
  }
};

struct Registry {
  std::mutex mutex;
  bool installed = false;
  LogFilter filter = LogFilter::parse("");
  spdlog::sink_ptr sink = std::make_shared<spdlog::sinks::null_sink_mt>();
  // std::less<> lets find take the string_view target without building a std::string.
  std::map<std::string, std::shared_ptr<spdlog::logger>, std::less<>> loggers;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

void apply(Registry& reg, spdlog::logger& logger) {
  logger.sinks().assign({reg.sink});
  // The level is fixed from the filter at the moment of applying, using the logger's own name as
  // the target.
  const auto level = reg.installed ? to_spdlog(reg.filter.max_level(logger.name())) : spdlog::level::off;
  logger.set_level(level);
  // Flushing at trace level means every emitted record is flushed at once.
  logger.flush_on(spdlog::level::trace);
}

}  // namespace

ColorStyle color_style_from_environment(const char* variable) {
  const char* value = std::getenv(variable);
  const std::string style = value ? value : "";
  if (style == "always") return ColorStyle::always;
  if (style == "never") return ColorStyle::never;
  return ColorStyle::automatic;
}

std::unique_ptr<spdlog::formatter> make_line_formatter() {
  auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::utc, "\n");
  formatter->add_flag<LevelNameFlag>('*').add_flag<LevelPaddingFlag>('&');
  // %^ and %$ mark the colour range, %n is the logger's name and %v the message.
  formatter->set_pattern("[%Y-%m-%dT%H:%M:%SZ %^%*%$%& %n] %v");
  return formatter;
}

bool install(const LogFilter& filter, spdlog::sink_ptr sink) {
  auto& reg = registry();
  std::lock_guard lock(reg.mutex);
  // A second install leaves sink, filter and loggers untouched and reports false.
  if (reg.installed) return false;
  sink->set_formatter(make_line_formatter());
  reg.sink = std::move(sink);
  reg.filter = filter;
  reg.installed = true;
  // Loggers created before install were set to off; re-applying them here turns them on.
  for (auto& [name, logger] : reg.loggers) apply(reg, *logger);
  return true;
}

bool install(const LogFilter& filter, ColorStyle style) {
  const auto mode = style == ColorStyle::always  ? spdlog::color_mode::always
                    : style == ColorStyle::never ? spdlog::color_mode::never
                                                 : spdlog::color_mode::automatic;
  return install(filter, std::make_shared<spdlog::sinks::stderr_color_sink_mt>(mode));
}

bool install_from_environment() {
  return install(LogFilter::from_environment(), color_style_from_environment());
}

void reset_for_tests() {
  auto& reg = registry();
  std::lock_guard lock(reg.mutex);
  // The filter is kept, but with installed cleared apply sets every logger to off.
  reg.installed = false;
  reg.sink = std::make_shared<spdlog::sinks::null_sink_mt>();
  for (auto& [name, logger] : reg.loggers) apply(reg, *logger);
}

std::shared_ptr<spdlog::logger> logger(std::string_view target) {
  auto& reg = registry();
  std::lock_guard lock(reg.mutex);
  if (auto it = reg.loggers.find(target); it != reg.loggers.end()) return it->second;
  // Creation and caching share one lock, so two callers for the same target get the same logger.
  auto created = std::make_shared<spdlog::logger>(std::string(target));
  apply(reg, *created);
  reg.loggers.emplace(std::string(target), created);
  return created;
}

}  // namespace quorvane_lite_lib::logging
