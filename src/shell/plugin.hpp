#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/invoke.hpp"

namespace quorvane_lite_lib::shell {

class Window;

// A shell command's body: runs on the main thread once the permission check
// has let the call through.
using ShellCommandHandler =
    std::function<void(Window& window, const nlohmann::json& args, Responder& responder)>;

// A named group of shell commands ("plugin:<name>|<command>").
struct Plugin {
  std::string name;
  std::map<std::string, ShellCommandHandler> commands;
};

// The shell plug-in with its default configuration: open, execute, spawn, kill
// and stdin_write. No grant exists for them, and even if one did, they start
// no process.
Plugin shell_plugin();

// The window commands the shell implements itself.
Plugin window_plugin();

}  // namespace quorvane_lite_lib::shell
