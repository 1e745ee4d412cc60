#pragma once

#include <cstdint>
#include <string>

namespace quorvane_lite_lib {

// What a caller learns about a peer connection.
struct ConnectionInfo {
  std::string remote_id;
  std::string status;
  std::uint32_t latency_ms = 0;
  float bandwidth_mbps = 0;
  std::uint32_t fps = 0;
};

}  // namespace quorvane_lite_lib
