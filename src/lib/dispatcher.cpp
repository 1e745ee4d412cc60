#include "lib/dispatcher.hpp"

namespace quorvane_lite_lib {

// Placeholder until the command services land: knows no command.
bool dispatch(shell::Invoke&, shell::InvokeContext&) { return false; }

}  // namespace quorvane_lite_lib
