#include "lib/device_info.hpp"

#include <unistd.h>

#include <array>

#include "lib/app_state.hpp"
#include "lib/utf8_lossy.hpp"

namespace quorvane_lite_lib {

std::string read_host_name() {
  // 255 is the longest host name the kernel keeps; one more byte for the terminator.
  std::array<char, 257> buffer{};
  if (::gethostname(buffer.data(), buffer.size() - 1) != 0) return "Unknown";
  return utf8_lossy(std::string_view(buffer.data()));
}

DeviceInfo get_device_info(const AppState& state) {
  return DeviceInfo{state.device_id, state.password, read_host_name(), "linux"};
}

}  // namespace quorvane_lite_lib
