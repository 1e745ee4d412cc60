#include "lib/app_context.hpp"

namespace quorvane_lite_lib {
namespace {

constexpr const char* product_name = "Quorvane Lite";
constexpr const char* version_text = "0.1.0";
constexpr const char* dev_server = "http://localhost:1420/";

// The value of a channel rising linearly from `from` to `to` over `steps` + 1
// pixels, rounded to the nearest integer.
std::uint8_t ramp(int from, int to, int position, int steps) {
  return static_cast<std::uint8_t>(from + ((to - from) * position * 2 + steps) / (2 * steps));
}

shell::Acl application_acl() {
  shell::Acl acl;  // the shell's own catalogue; the application adds no permission
  // The page draws its own title bar: let it move the window and toggle
  // maximisation, and nothing else of the shell.
  acl.grant("main", "plugin:window|start_dragging");
  acl.grant("main", "plugin:window|toggle_maximize");
  return acl;
}

}  // namespace

shell::WindowConfig main_window_config() {
  shell::WindowConfig window;
  window.label = "main";
  window.url = "index.html";
  window.title = product_name;
  window.width = 1000;
  window.height = 680;
  window.min_width = 800;
  window.min_height = 600;
  window.decorations = false;
  return window;
}

shell::Icon default_window_icon() {
  constexpr int size = 32;
  shell::Icon icon{size, size, {}};
  icon.rgba.reserve(size * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      icon.rgba.push_back(ramp(30, 78, x, size - 1));
      icon.rgba.push_back(ramp(80, 128, y, size - 1));
      icon.rgba.push_back(ramp(200, 254, x, size - 1));
      icon.rgba.push_back(255);
    }
  }
  return icon;
}

ContextResult generate_context(assets::AssetTable assets) {
  const auto version = shell::SemanticVersion::parse(version_text);
  if (!version) return std::string("invalid version in the configuration: ") + version_text;
  const auto dev_url = shell::HttpAddress::parse(dev_server);
  if (!dev_url) return std::string("invalid development server address: ") + dev_server;

  shell::AppConfig config;
  config.product_name = product_name;
  config.version = version_text;
  config.identifier = "com.quorvane-lite.app";
  config.windows = {main_window_config()};
  config.build = {"../dist", *dev_url};

  shell::PackageInfo package{"Quorvane Lite", *version, "Quorvane Lite Team",
                             "Fast & lightweight remote desktop control", "quorvane-lite"};

  return shell::Context{std::move(config), assets, default_window_icon(), std::nullopt, std::move(package),
                        application_acl()};
}

}  // namespace quorvane_lite_lib
