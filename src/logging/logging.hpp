#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <string_view>

#include "logging/log_filter.hpp"

namespace quorvane_lite_lib::logging {

enum class ColorStyle { automatic, always, never };

ColorStyle color_style_from_environment(const char* variable = "QUORVANE_LOG_STYLE");

// Installs the process-wide logger: one line per record on standard error,
// "[2026-12-14T09:56:21Z INFO  target] message". Call once per process.
[[nodiscard]] bool install(const LogFilter& filter, ColorStyle style);

// Same, writing to the given sink (tests capture records this way).
[[nodiscard]] bool install(const LogFilter& filter, spdlog::sink_ptr sink);

// Reads the filter from QUORVANE_LOG and the colour choice from QUORVANE_LOG_STYLE.
[[nodiscard]] bool install_from_environment();

// Drops the installed logger so that tests can install another one.
void reset_for_tests();

// The logger for a target such as "quorvane_lite_lib::network". Before install
// every record is dropped. Cheap to call; loggers are cached by target.
std::shared_ptr<spdlog::logger> logger(std::string_view target);

// The formatter used by every sink: exposed so tests can check the line shape.
std::unique_ptr<spdlog::formatter> make_line_formatter();

}  // namespace quorvane_lite_lib::logging
