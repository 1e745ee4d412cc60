#pragma once

#include <string>

namespace quorvane_lite_lib {

struct AppState;

struct DeviceInfo {
  std::string id;
  std::string password;
  std::string hostname;
  std::string platform;
};

// The state's ID and start-up password with this machine's host name.
DeviceInfo get_device_info(const AppState& state);

// The host name as text, invalid bytes replaced by U+FFFD; "Unknown" when unreadable.
std::string read_host_name();

}  // namespace quorvane_lite_lib
