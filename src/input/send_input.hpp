#pragma once

#include <optional>
#include <string>

#include "protocol/input_event.hpp"

namespace quorvane_lite_lib::input {

struct InputError {
  std::string message;
};

// Handles one event: recognised types write their Trace line, other types a
// Warn line. Nothing is injected into the system. Empty optional on success.
std::optional<InputError> send_input(protocol::InputEvent event);

}  // namespace quorvane_lite_lib::input
