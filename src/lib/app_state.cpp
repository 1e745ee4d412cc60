/*
 * Sets the device ID and password once, when the state is built.
 */
#include "lib/app_state.hpp"

#include "lib/secure_random.hpp"

namespace quorvane_lite_lib {

AppState::AppState() : device_id(make_device_id()), password(make_password()) {}

}  // namespace quorvane_lite_lib
