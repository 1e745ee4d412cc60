#pragma once

#include <string_view>

namespace quorvane_lite_lib::shell {

// Exit status of every fatal start failure.
inline constexpr int fatal_exit_status = 101;

// Writes "thread '<current thread>' failed at <place>:\n<message>" to standard
// error and ends the process with status 101, without unwinding.
[[noreturn]] void fatal(std::string_view place, std::string_view message);

// Ends the process with `status` after flushing standard streams; nothing else
// runs at shutdown (services keep their threads until the process is gone).
[[noreturn]] void exit_process(int status);

}  // namespace quorvane_lite_lib::shell
