#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane_lite_lib::protocol {

// One pointer or keyboard event as a page describes it.
struct InputEvent {
  std::string event_type;  // "mouse_move", "mouse_down", "mouse_up", "mouse_scroll", "key_down", "key_up"
  double x = 0;
  double y = 0;
  std::optional<std::string> button;
  std::optional<std::string> key;
  std::vector<std::string> modifiers;
  std::int64_t timestamp_ms = 0;  // milliseconds since the Unix epoch, UTC
};

}  // namespace quorvane_lite_lib::protocol
