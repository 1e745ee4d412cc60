#pragma once

#include "shell/invoke.hpp"

namespace quorvane_lite_lib {

// The dispatcher of the application's ten commands, installed on the IPC bridge.
bool dispatch(shell::Invoke& invoke, shell::InvokeContext& context);

}  // namespace quorvane_lite_lib
