#pragma once

namespace quorvane_lite_lib {

// Assembles the application and hands the main thread to the window shell.
void run();

}  // namespace quorvane_lite_lib
