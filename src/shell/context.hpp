#pragma once

// What the application hands to the shell at start: its configuration, the
// embedded assets, the default window icon, package information and the
// permission catalogue with its grants. Built once, moved into the shell.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/asset_table.hpp"
#include "shell/acl.hpp"

namespace quorvane_lite_lib::shell {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;

  // Accepts "MAJOR.MINOR.PATCH" with decimal numbers and nothing else.
  static std::optional<SemanticVersion> parse(std::string_view text);
  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

struct HttpAddress {
  std::string host;
  std::uint16_t port = 80;
  std::string path = "/";

  // Accepts "http://host[:port][/path]".
  static std::optional<HttpAddress> parse(std::string_view text);
};

// One window of the configuration. Defaults are the shell's; the application
// sets only what it changes.
struct WindowConfig {
  std::string label = "main";
  bool create = true;
  std::string url = "index.html";  // a page of the asset table
  std::string title = "";
  double width = 800;
  double height = 600;
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> max_width;
  std::optional<double> max_height;
  bool center = false;
  bool decorations = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool fullscreen = false;
  bool maximized = false;
  bool visible = true;
  bool focus = true;
  bool transparent = false;
  bool shadow = true;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool drag_drop_enabled = true;
  bool zoom_hotkeys_enabled = false;
  bool javascript_disabled = false;
  std::optional<std::string> user_agent;
};

struct BuildConfig {
  std::string frontend_dist = "../dist";
  HttpAddress dev_url;  // used only by development builds
};

struct AppConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::vector<WindowConfig> windows;
  BuildConfig build;
  std::optional<std::string> content_security_policy;  // none: responses are left alone
  bool with_global_script_api = false;                  // no shell object in the page
};

struct Icon {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // row by row from the top
};

struct PackageInfo {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
  std::string package_name;
};

struct Context {
  AppConfig config;
  assets::AssetTable assets;
  Icon default_window_icon;
  std::optional<Icon> app_icon;
  PackageInfo package;
  Acl acl;
};

}  // namespace quorvane_lite_lib::shell
