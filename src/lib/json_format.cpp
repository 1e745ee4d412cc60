/*
 * Converts device and connection records to JSON objects whose keys keep the listed order, routing
 * the float bandwidth through single_precision.
 */
#include "lib/json_format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace quorvane_lite_lib {

nlohmann::ordered_json single_precision(float value) {
  if (!std::isfinite(value)) return nullptr;
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  // The double nearest to the float's shortest text prints back as that same text.
  double widened = 0;
  // Parsing that shortest text as a double, instead of widening the float directly, is what keeps
  // the extra binary digits out of the JSON.
  std::from_chars(text.data(), written.ptr, widened);
  return widened;
}

nlohmann::ordered_json to_json(const DeviceInfo& info) {
  return {{"id", info.id}, {"password", info.password}, {"hostname", info.hostname}, {"platform", info.platform}};
}

nlohmann::ordered_json to_json(const ConnectionInfo& info) {
  return {{"remote_id", info.remote_id},
          {"status", info.status},
          {"latency_ms", info.latency_ms},
          {"bandwidth_mbps", single_precision(info.bandwidth_mbps)},
          {"fps", info.fps}};
}

}  // namespace quorvane_lite_lib
