#pragma once

#include <functional>

#include "assets/asset_table.hpp"
#include "lib/app_context.hpp"
#include "shell/builder.hpp"
#include "shell/invoke.hpp"

namespace quorvane_lite_lib {

// Assembles the application and hands the main thread to the window shell.
// Does not return: the process ends with status 0 when the window closes and
// with 101 on any start failure.
void run();

// The parts of run() that tests and tools replace. The shipped program uses
// the defaults.
struct RunOptions {
  std::function<ContextResult(assets::AssetTable)> build_context = generate_context;
  shell::Dispatcher dispatcher;  // empty: the application's dispatcher
  shell::WindowHooks window_hooks;
};

void run_with(RunOptions options);

}  // namespace quorvane_lite_lib
