/*
 * Creates and drops the capture engine held in the shared state. The engine stays idle, so
 * starting only stores one and stopping clears its run flag before dropping it.
 */
#include "lib/app_state.hpp"
#include "lib/commands.hpp"
#include "logging/logging.hpp"

namespace quorvane_lite_lib {

CommandStatus start_screen_capture(AppState& state) {
  logging::logger("quorvane_lite_lib")->info("Starting screen capture...");
  // Display 0, 60 frames per second, scale 1.0 and the cursor included; fixed here, not read from
  // the call.
  auto created = capture::CaptureEngine::with_config(capture::CaptureConfig{0, 60, 1.0f, true});
  if (auto* error = std::get_if<capture::CaptureError>(&created)) {
    return CommandError{"Failed to init capture: " + error->message};
  }
  state.capture_engine.with([&](std::optional<capture::CaptureEngine>& stored) {
    // A replaced engine is only discarded: it never ran, so there is nothing to stop.
    stored.reset();
    stored.emplace(std::move(std::get<capture::CaptureEngine>(created)));
  });
  return std::nullopt;
}

void stop_screen_capture(AppState& state) {
  state.capture_engine.with([](std::optional<capture::CaptureEngine>& stored) {
    if (!stored) return;
    stored->stop();
    stored.reset();
  });
}

}  // namespace quorvane_lite_lib
