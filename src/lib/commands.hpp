#pragma once

#include <boost/asio/any_io_executor.hpp>

#include <optional>
#include <string>
#include <variant>

#include "lib/connection_info.hpp"
#include "lib/device_info.hpp"

namespace quorvane_lite_lib {

struct AppState;

// The failure text a command answers with.
struct CommandError {
  std::string message;
};

template <class T>
using CommandResult = std::variant<T, CommandError>;
using CommandStatus = std::optional<CommandError>;  // empty: success with a null result

struct InputEventArgs {
  std::string event_type;
  double x = 0;
  double y = 0;
  std::optional<std::string> button;
  std::optional<std::string> key;
};

// Answered at once on the calling thread.
std::string refresh_password();
std::optional<ConnectionInfo> get_connection_stats(AppState& state);

// Run as tasks; `runtime` carries the connection's background tasks.
CommandResult<ConnectionInfo> connect_to_peer(AppState& state, boost::asio::any_io_executor runtime,
                                              const std::string& remote_id, const std::string& password);
void disconnect(AppState& state);
CommandStatus send_chat_message(AppState& state, const std::string& message);
CommandResult<std::string> send_file(AppState& state, const std::string& local_path, const std::string& remote_path);
CommandStatus send_input_event(AppState& state, InputEventArgs args);
CommandStatus start_screen_capture(AppState& state);
void stop_screen_capture(AppState& state);

// Spaces removed; nine ASCII digits or nothing.
std::optional<std::string> clean_remote_id(const std::string& remote_id);

// A random version-4 UUID in its 36-character lower-case form.
std::string new_transfer_id();

}  // namespace quorvane_lite_lib
