#pragma once

#include <string>

namespace quorvane_signal {

// A random version-4 UUID in its 36-character lowercase text form.
std::string make_session_id();

}  // namespace quorvane_signal
