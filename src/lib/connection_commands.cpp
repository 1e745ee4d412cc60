/*
 * Implements the connection commands on the single connection held in the shared state.
 * connect_to_peer checks the ID, opens a network connection and swaps it into the slot, stopping
 * any previous one; disconnect takes it out and stops it. The chat and file commands only check
 * that a connection is present and log, and the stats command reads remote ID, latency, bandwidth
 * and frame rate from it.
 */
#include <uuid/uuid.h>

#include <algorithm>
#include <array>

#include "lib/app_state.hpp"
#include "lib/commands.hpp"
#include "logging/logging.hpp"

namespace quorvane_lite_lib {
namespace {

constexpr std::string_view target = "quorvane_lite_lib";

ConnectionInfo describe(const network::Connection& connection, std::string remote_id, std::uint32_t fps) {
  // Status is always "connected"; bandwidth() is divided by 1000, so 2500 reports 2.5.
  return ConnectionInfo{std::move(remote_id), "connected", connection.latency(),
                        static_cast<float>(connection.bandwidth()) / 1000.0f, fps};
}

}  // namespace

std::optional<std::string> clean_remote_id(const std::string& remote_id) {
  std::string cleaned;
  // Only spaces are dropped: "123 456 789" becomes "123456789", while a tab or dash stays in the
  // text and fails the digit check.
  std::copy_if(remote_id.begin(), remote_id.end(), std::back_inserter(cleaned), [](char c) { return c != ' '; });
  const bool nine_digits =
      cleaned.size() == 9 && std::all_of(cleaned.begin(), cleaned.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!nine_digits) return std::nullopt;
  return cleaned;
}

std::string new_transfer_id() {
  uuid_t uuid;
  uuid_generate_random(uuid);
  // 36 characters of UUID text plus the terminator that uuid_unparse_lower writes.
  std::array<char, 37> text{};
  uuid_unparse_lower(uuid, text.data());
  return text.data();
}

std::optional<ConnectionInfo> get_connection_stats(AppState& state) {
  return state.connection.with([](std::optional<network::Connection>& stored) -> std::optional<ConnectionInfo> {
    if (!stored) return std::nullopt;
    return describe(*stored, stored->remote_id(), stored->frame_rate());
  });
}

CommandResult<ConnectionInfo> connect_to_peer(AppState& state, boost::asio::any_io_executor runtime,
                                              const std::string& remote_id, const std::string&) {
  logging::logger(target)->info("Connecting to peer: {}", remote_id);
  auto cleaned = clean_remote_id(remote_id);
  if (!cleaned) return CommandError{"Invalid remote ID format"};
  auto opened = network::Connection::open(std::move(runtime), std::move(*cleaned));
  if (auto* error = std::get_if<network::ConnectError>(&opened)) {
    return CommandError{"Connection failed: " + error->message};
  }
  auto& connection = std::get<network::Connection>(opened);
  // Built before the connection is moved into the slot; it reports the caller's remote_id as
  // typed, spaces included, and a fixed 60 fps.
  auto info = describe(connection, remote_id, 60);
  state.connection.with([&](std::optional<network::Connection>& stored) {
    if (stored) {
      stored->stop();
      stored.reset();
    }
    stored.emplace(std::move(connection));
  });
  return info;
}

void disconnect(AppState& state) {
  logging::logger(target)->info("Disconnecting...");
  auto taken = state.connection.with([](std::optional<network::Connection>& stored) { return std::exchange(stored, std::nullopt); });
  // stop runs after with has returned, so the slot is not held while the old connection stops.
  if (taken) taken->stop();
}

CommandStatus send_chat_message(AppState& state, const std::string& message) {
  return state.connection.with([&](std::optional<network::Connection>& stored) -> CommandStatus {
    if (!stored) return CommandError{"Not connected"};
    logging::logger(target)->info("Chat message: {}", message);
    return std::nullopt;
  });
}

CommandResult<std::string> send_file(AppState& state, const std::string& local_path, const std::string& remote_path) {
  return state.connection.with([&](std::optional<network::Connection>& stored) -> CommandResult<std::string> {
    if (!stored) return CommandError{"Not connected"};
    // Only an ID is made and logged; no file is read here.
    auto transfer_id = new_transfer_id();
    logging::logger(target)->info("File transfer started: {} -> {} ({})", local_path, remote_path, transfer_id);
    return transfer_id;
  });
}

}  // namespace quorvane_lite_lib
