/*
 * Takes one protocol input event and only logs it: pointer moves and scrolls with their
 * coordinates, button events with the button name, key events with key and modifiers, all at
 * Trace, and unrecognised types at Warn. send_input picks the helper by comparing event_type, and
 * every branch returns an empty optional, so no event is reported as failing.
 */
#include "input/send_input.hpp"

#include "input/debug_text.hpp"
#include "logging/logging.hpp"

namespace quorvane_lite_lib::input {
namespace {

constexpr std::string_view target = "quorvane_lite_lib::input";

void log_pointer_position(std::string_view what, const protocol::InputEvent& event) {
  logging::logger(target)->trace("Mouse {}: ({}, {})", what, plain_decimal(event.x), plain_decimal(event.y));
}

void log_button(std::string_view down_or_up, const protocol::InputEvent& event) {
  // An event without a button is logged as the left button.
  logging::logger(target)->trace("Mouse {}: {} button", down_or_up, event.button.value_or("left"));
}

void log_key(std::string_view down_or_up, const protocol::InputEvent& event) {
  // A key event with no key or an empty key writes no line at all.
  if (!event.key || event.key->empty()) return;
  logging::logger(target)->trace("Key {}: {} (modifiers: {})", down_or_up, *event.key, quoted_list(event.modifiers));
}

}  // namespace

std::optional<InputError> send_input(protocol::InputEvent event) {
  const std::string_view type = event.event_type;
  if (type == "mouse_move") {
    log_pointer_position("move", event);
  } else if (type == "mouse_down") {
    log_button("down", event);
  } else if (type == "mouse_up") {
    log_button("up", event);
  } else if (type == "mouse_scroll") {
    log_pointer_position("scroll", event);
  } else if (type == "key_down") {
    log_key("down", event);
  } else if (type == "key_up") {
    log_key("up", event);
  } else {
    logging::logger(target)->warn("Unknown input event type: {}", event.event_type);
  }
  return std::nullopt;
}

}  // namespace quorvane_lite_lib::input
