/*
 * Implements the send-input command: under the connection slot's lock it refuses when no
 * connection is stored, otherwise timestamps the event in Unix milliseconds and passes it to the
 * input layer.
 */
#include <chrono>

#include "input/send_input.hpp"
#include "lib/app_state.hpp"
#include "lib/commands.hpp"

namespace quorvane_lite_lib {
namespace {

std::int64_t now_ms() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
}

}  // namespace

CommandStatus send_input_event(AppState& state, InputEventArgs args) {
  return state.connection.with([&](std::optional<network::Connection>& stored) -> CommandStatus {
    if (!stored) return CommandError{"Not connected"};
    protocol::InputEvent event{std::move(args.event_type), args.x, args.y, std::move(args.button),
                               std::move(args.key), {}, now_ms()};
    // A returned error becomes a prefixed CommandError; an empty result means success.
    if (auto error = input::send_input(std::move(event))) return CommandError{"Failed to send input: " + error->message};
    return std::nullopt;
  });
}

}  // namespace quorvane_lite_lib
