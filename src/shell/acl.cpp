/*
 * Parses shell command names of the form "plugin:<module>|<command>", keeps the set of commands
 * each shell module offers, and decides per window label whether a call may run. Acl::check first
 * asks the catalogue whether the name is a shell command at all, and only names the catalogue
 * knows are looked up in the window's grants. Application commands and malformed names therefore
 * come back as not_a_shell_command, never as refused. Grants hold full names as given to grant and
 * are matched by exact string.
 */
#include "shell/acl.hpp"

namespace quorvane_lite_lib::shell {
namespace {

constexpr std::string_view plugin_prefix = "plugin:";

}  // namespace

// The name is split at the first bar after the prefix, and both sides must be non-empty. For
// "plugin:window|close" the rest is "window|close" with the bar at 6, giving module "window" and
// command "close". "plugin:|close" (bar at 0) and "plugin:window|" (bar is the last character)
// give nothing, and any later bar stays in the command.
std::optional<ShellCommandName> parse_shell_command(std::string_view name) {
  if (!name.starts_with(plugin_prefix)) return std::nullopt;
  name.remove_prefix(plugin_prefix.size());
  const auto bar = name.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == name.size()) return std::nullopt;
  return ShellCommandName{std::string(name.substr(0, bar)), std::string(name.substr(bar + 1))};
}

// The modules listed here are all that knows() recognises.
PermissionCatalogue PermissionCatalogue::shell_default() {
  PermissionCatalogue catalogue;
  catalogue.add_module("app", {"version", "name", "app_show", "app_hide",
                               "default_window_icon"});
  catalogue.add_module("event", {"listen", "unlisten", "emit", "emit_to"});
  catalogue.add_module("image", {"new", "from_bytes", "from_path", "rgba", "size"});
  catalogue.add_module("menu", {"new", "append", "popup", "set_as_window_menu"});
  catalogue.add_module("path", {"resolve_directory", "resolve", "normalize", "join", "dirname",
                                "extname", "basename", "is_absolute"});
  catalogue.add_module("resources", {"close"});
  catalogue.add_module("tray", {"new", "set_icon", "set_tooltip", "set_visible"});
  catalogue.add_module("webview", {"create_webview", "webview_close", "set_webview_size",
                                   "set_webview_focus", "set_webview_zoom"});
  catalogue.add_module(
      "window", {"create", "close", "destroy", "show", "hide", "minimize", "maximize",
                 "unmaximize", "toggle_maximize", "start_dragging", "start_resize_dragging",
                 "set_title", "set_size", "set_min_size", "set_position", "set_fullscreen",
                 "set_decorations", "set_always_on_top", "set_focus", "center",
                 "is_maximized", "inner_size", "outer_size", "scale_factor", "title"});
  catalogue.add_module("shell", {"execute", "kill", "open", "spawn", "stdin_write"});
  return catalogue;
}

// Adding a module twice unions its command sets, and repeated commands appear once.
void PermissionCatalogue::add_module(std::string module, std::set<std::string> commands) {
  modules_[std::move(module)].merge(commands);
}

// Both the module and the command must be present; a name that does not parse is unknown.
bool PermissionCatalogue::knows(std::string_view full_name) const {
  const auto name = parse_shell_command(full_name);
  if (!name) return false;
  const auto module = modules_.find(name->module);
  return module != modules_.end() && module->second.contains(name->command);
}

Acl::Acl(PermissionCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

void Acl::grant(std::string window_label, std::string full_command_name) {
  grants_[std::move(window_label)].insert(std::move(full_command_name));
}

// A window with no grant entry is refused every known shell command. A granted name the catalogue
// does not know still goes to the dispatcher.
AclDecision Acl::check(std::string_view window_label, std::string_view command) const {
  if (!catalogue_.knows(command)) return AclDecision::not_a_shell_command;
  const auto window = grants_.find(window_label);
  if (window != grants_.end() && window->second.contains(command)) return AclDecision::allowed;
  return AclDecision::refused;
}

std::string acl_refusal(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

}  // namespace quorvane_lite_lib::shell
