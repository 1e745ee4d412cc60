#pragma once

#include <string>
#include <string_view>

#include "assets/asset_table.hpp"
#include "shell/compat.hpp"

namespace quorvane_lite_lib::shell {

// The application URL scheme: pages live at quorvane://localhost/.
inline constexpr std::string_view app_scheme = "quorvane";
inline constexpr std::string_view app_host = "localhost";

// The address a window loads for a page of the asset table; the start page is
// the bare root.
std::string app_url_for(std::string_view page);

// True for addresses of our own scheme on host localhost (no user, no port).
bool is_app_origin(std::string_view uri);

// Serves the scheme from `assets` on `web_context`, registered secure and
// CORS-enabled so that module scripts and crypto.randomUUID work. The table
// must outlive the web context.
void register_app_scheme(WebKitWebContext* web_context, const assets::AssetTable& assets);

}  // namespace quorvane_lite_lib::shell
