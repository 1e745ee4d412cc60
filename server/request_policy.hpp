#pragma once

// Which HTTP requests may become signaling sockets.

#include <optional>
#include <string_view>

namespace quorvane_signal {

// The request target without its query string or fragment.
std::string_view path_of(std::string_view target);

// "/" for the application window, "/ws" for pages served by this server.
bool is_signaling_path(std::string_view path);

// Upgrades from a web page are accepted only from the desktop program's own
// page or from pages this server served itself, so other sites cannot drive
// the server from a visitor's browser. Native clients send no Origin.
bool is_origin_allowed(std::optional<std::string_view> origin, std::string_view host);

}  // namespace quorvane_signal
