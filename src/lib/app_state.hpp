#pragma once

#include <string>

#include "capture/capture_engine.hpp"
#include "lib/slot.hpp"
#include "network/connection.hpp"

namespace quorvane_lite_lib {

// The process-wide state lent to every command. The two texts are made once and
// never change, so only the slots need locks.
struct AppState {
  AppState();

  std::string device_id;  // "DDD DDD DDD"
  std::string password;
  Slot<network::Connection> connection;
  Slot<capture::CaptureEngine> capture_engine;
};

}  // namespace quorvane_lite_lib
