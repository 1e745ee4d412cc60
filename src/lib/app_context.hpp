#pragma once

// The application's configuration and context, fixed at build time.

#include <string>
#include <variant>

#include "assets/asset_table.hpp"
#include "shell/context.hpp"

namespace quorvane_lite_lib {

// Either the context or the reason it could not be built.
using ContextResult = std::variant<shell::Context, std::string>;

// Builds the whole application context from the embedded asset table. Runs on
// the context thread.
ContextResult generate_context(assets::AssetTable assets);

// The one window "main": 1000 x 680, at least 800 x 600, no system decorations.
shell::WindowConfig main_window_config();

// The 32 x 32 default window icon: an opaque gradient, red 30 -> 78 and blue
// 200 -> 254 from left to right, green 80 -> 128 from top to bottom.
shell::Icon default_window_icon();

}  // namespace quorvane_lite_lib
