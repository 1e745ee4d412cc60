/*
 * Builds the two plug-ins the shell implements itself as tables from command name to handler.
 * Every process command of the shell table rejects with a fixed text, and the window commands call
 * into Window and resolve with null or reject with an error text.
 */
#include "shell/plugin.hpp"

#include "shell/window.hpp"

namespace quorvane_lite_lib::shell {
namespace {

// The name is captured by value, so each handler's rejection names its own command, e.g.
// "plugin:shell|kill is disabled: ...".
ShellCommandHandler refuse_process(std::string command) {
  return [command = std::move(command)](Window&, const nlohmann::json&, Responder& responder) {
    responder.reject("plugin:shell|" + command + " is disabled: this program starts no processes");
  };
}

}  // namespace

Plugin shell_plugin() {
  Plugin plugin{"shell", {}};
  for (const char* command : {"execute", "kill", "open", "spawn", "stdin_write"}) {
    plugin.commands.emplace(command, refuse_process(command));
  }
  return plugin;
}

Plugin window_plugin() {
  Plugin plugin{"window", {}};
  plugin.commands.emplace("start_dragging", [](Window& window, const nlohmann::json&, Responder& responder) {
    if (window.start_dragging()) {
      responder.resolve(nullptr);
    } else {
      responder.reject("no mouse button is pressed on the window");
    }
  });
  plugin.commands.emplace("toggle_maximize", [](Window& window, const nlohmann::json&, Responder& responder) {
    window.toggle_maximize();
    responder.resolve(nullptr);
  });
  return plugin;
}

}  // namespace quorvane_lite_lib::shell
