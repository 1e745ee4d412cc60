#pragma once

#include <optional>
#include <string_view>

#include "shell/invoke.hpp"

namespace quorvane_lite_lib {

enum class Command {
  get_device_info,
  refresh_password,
  get_connection_stats,
  connect_to_peer,
  disconnect,
  send_chat_message,
  send_file,
  send_input_event,
  start_screen_capture,
  stop_screen_capture,
};

// The command with exactly this name (case-sensitive), if any.
std::optional<Command> find_command(std::string_view name);

// The dispatcher of the application's ten commands, installed on the IPC bridge.
// The three quick reads answer before it returns; the others run on the
// context's run time and answer from there. Unknown names return false with
// `invoke` untouched.
bool dispatch(shell::Invoke& invoke, shell::InvokeContext& context);

}  // namespace quorvane_lite_lib
