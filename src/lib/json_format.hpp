#pragma once

#include <nlohmann/json.hpp>

#include "lib/connection_info.hpp"
#include "lib/device_info.hpp"

namespace quorvane_lite_lib {

// A single-precision number as JSON: the shortest decimal that reads back to the
// same float (2.4f stays 2.4, not 2.4000000953674316); null when not finite.
nlohmann::ordered_json single_precision(float value);

nlohmann::ordered_json to_json(const DeviceInfo& info);
nlohmann::ordered_json to_json(const ConnectionInfo& info);

}  // namespace quorvane_lite_lib
