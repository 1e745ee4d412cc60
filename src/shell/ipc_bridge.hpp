#pragma once

#include <functional>
#include <map>
#include <string>

#include "shell/acl.hpp"
#include "shell/compat.hpp"
#include "shell/invoke.hpp"
#include "shell/plugin.hpp"

namespace quorvane_lite_lib::shell {

class Window;

// The script message handler every page of a window may call:
//   window.webkit.messageHandlers.quorvane.postMessage({cmd, payload})
// returns a promise of the command's JSON value, or rejected with its error text.
inline constexpr const char* ipc_handler_name = "quorvane";

// Routes calls from the pages of windows to shell commands (after the
// permission check) or to the application's dispatcher. Lives as long as the
// windows it is attached to.
class IpcBridge {
 public:
  IpcBridge(const Acl& acl, std::map<std::string, Plugin> plugins, Dispatcher dispatcher,
            InvokeContext context);

  void attach(Window& window);

  // Handles one call; public so that the routing is testable without a page.
  void route(Window& window, std::string command, InvokePayload payload, Responder responder);

 private:
  static gboolean handle_message(WebKitUserContentManager*, JSCValue* message,
                                 WebKitScriptMessageReply* reply, gpointer attachment);
  void run_shell_command(Window& window, const std::string& command, const InvokePayload& payload,
                         Responder& responder);

  const Acl& acl_;
  std::map<std::string, Plugin> plugins_;
  Dispatcher dispatcher_;
  InvokeContext context_;
};

// The bridge's own texts.
std::string command_not_found(std::string_view command);

}  // namespace quorvane_lite_lib::shell
