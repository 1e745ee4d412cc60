/*
 * Routes IPC calls by command name to the command functions. dispatch looks the name up, answers
 * the three commands of runs_at_once on the calling thread, and posts the rest as tasks on the
 * runtime executor, moving the call into the task. Tasks read every argument through CommandArgs,
 * then check the state, then turn the command's result into a resolve or reject on the call's
 * responder. Unknown names return false and leave the call untouched.
 */
#include "lib/dispatcher.hpp"

#include <boost/asio/post.hpp>

#include "lib/app_state.hpp"
#include "lib/command_args.hpp"
#include "lib/commands.hpp"
#include "lib/json_format.hpp"
#include "logging/logging.hpp"
#include "shell/managed_state.hpp"

namespace quorvane_lite_lib {
namespace {

using Json = nlohmann::ordered_json;

bool runs_at_once(Command command) {
  return command == Command::get_device_info || command == Command::refresh_password ||
         command == Command::get_connection_stats;
}

void reply(shell::Responder& responder, const CommandStatus& status) {
  // An empty status resolves with JSON null; a present one rejects with its message.
  if (status) return responder.reject(status->message);
  responder.resolve(nullptr);
}

template <class T>
void reply(shell::Responder& responder, CommandResult<T>& result) {
  if (auto* error = std::get_if<CommandError>(&result)) return responder.reject(error->message);
  // String results resolve as a JSON string; structured results go through to_json.
  if constexpr (std::is_same_v<T, std::string>) {
    responder.resolve(Json(std::get<T>(result)));
  } else {
    responder.resolve(to_json(std::get<T>(result)));
  }
}

// The state is looked up after the arguments, so argument errors come first.
AppState* require_state(shell::Invoke& invoke, AppState* state) {
  // The call is rejected here, so callers only need to return when this gives null.
  if (!state) invoke.responder.reject("state not managed for command " + invoke.command);
  return state;
}

void run_at_once(Command command, shell::Invoke& invoke, AppState* state) {
  if (!require_state(invoke, state)) return;
  switch (command) {
    case Command::get_device_info: return invoke.responder.resolve(to_json(get_device_info(*state)));
    case Command::refresh_password: return invoke.responder.resolve(Json(refresh_password()));
    case Command::get_connection_stats: {
      const auto info = get_connection_stats(*state);
      return invoke.responder.resolve(info ? to_json(*info) : Json(nullptr));
    }
    // dispatch passes only the three commands of runs_at_once here, so this branch is not reached
    // from it.
    default: return;
  }
}

void run_task(Command command, shell::Invoke& invoke, AppState* state, boost::asio::any_io_executor runtime) {
  CommandArgs args(invoke.command, invoke.payload);
  auto& responder = invoke.responder;
  const auto arguments_ok = [&] {
    if (args.error()) responder.reject(*args.error());
    return !args.error() && require_state(invoke, state);
  };
  switch (command) {
    case Command::connect_to_peer: {
      // Both keys are read before the check, so with both missing the error names remoteId.
      const auto remote_id = args.string("remoteId");
      const auto password = args.string("password");
      if (!arguments_ok()) return;
      auto result = connect_to_peer(*state, std::move(runtime), remote_id, password);
      return reply(responder, result);
    }
    case Command::disconnect:
      if (!arguments_ok()) return;
      disconnect(*state);
      return responder.resolve(nullptr);
    case Command::send_chat_message: {
      const auto message = args.string("message");
      if (!arguments_ok()) return;
      return reply(responder, send_chat_message(*state, message));
    }
    case Command::send_file: {
      const auto local_path = args.string("localPath");
      const auto remote_path = args.string("remotePath");
      if (!arguments_ok()) return;
      auto result = send_file(*state, local_path, remote_path);
      return reply(responder, result);
    }
    case Command::send_input_event: {
      InputEventArgs event;
      // Read in this order; a bad eventType is the one reported even if x or y are also wrong,
      // since later reads stop looking.
      event.event_type = args.string("eventType");
      event.x = args.number("x");
      event.y = args.number("y");
      event.button = args.optional_string("button");
      event.key = args.optional_string("key");
      if (!arguments_ok()) return;
      return reply(responder, send_input_event(*state, std::move(event)));
    }
    case Command::start_screen_capture:
      if (!arguments_ok()) return;
      return reply(responder, start_screen_capture(*state));
    case Command::stop_screen_capture:
      if (!arguments_ok()) return;
      stop_screen_capture(*state);
      return responder.resolve(nullptr);
    default: return;
  }
}

}  // namespace

std::optional<Command> find_command(std::string_view name) {
  // Switching on length first means each name is compared with at most two candidates;
  // "disconnect" has 10 characters and is tested only in case 10.
  switch (name.size()) {
    case 9:
      if (name == "send_file") return Command::send_file;
      break;
    case 10:
      if (name == "disconnect") return Command::disconnect;
      break;
    case 15:
      if (name == "get_device_info") return Command::get_device_info;
      if (name == "connect_to_peer") return Command::connect_to_peer;
      break;
    case 16:
      if (name == "refresh_password") return Command::refresh_password;
      if (name == "send_input_event") return Command::send_input_event;
      break;
    case 17:
      if (name == "send_chat_message") return Command::send_chat_message;
      break;
    case 19:
      if (name == "stop_screen_capture") return Command::stop_screen_capture;
      break;
    case 20:
      if (name == "get_connection_stats") return Command::get_connection_stats;
      if (name == "start_screen_capture") return Command::start_screen_capture;
      break;
    default: break;
  }
  return std::nullopt;
}

bool dispatch(shell::Invoke& invoke, shell::InvokeContext& context) {
  const auto command = find_command(invoke.command);
  if (!command) return false;
  // May be null; the call is then rejected once its arguments have been checked.
  auto* state = context.state.try_get<AppState>();
  if (runs_at_once(*command)) {
    run_at_once(*command, invoke, state);
    return true;
  }
  auto runtime = context.runtime();
  // From here the caller's invoke is moved-from: the task owns the call and its responder, and
  // keeps a copy of the executor to hand to connect_to_peer.
  boost::asio::post(runtime, [command = *command, call = std::move(invoke), state, runtime]() mutable {
    try {
      run_task(command, call, state, runtime);
    } catch (const std::exception& error) {
      // The responder rejects an unanswered call when it goes out of scope.
      logging::logger("quorvane_lite_lib")->error("Command {} failed: {}", call.command, error.what());
    }
  });
  return true;
}

}  // namespace quorvane_lite_lib
