#pragma once

#include <string>

namespace quorvane_lite_lib {

// Placeholder until the command services land.
struct AppState {
  std::string device_id;
  std::string password;
};

}  // namespace quorvane_lite_lib
