#include "lib/commands.hpp"
#include "lib/secure_random.hpp"

namespace quorvane_lite_lib {

// The new password is only handed out; the state keeps its start-up one.
std::string refresh_password() { return make_password(); }

}  // namespace quorvane_lite_lib
