#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorvane_lite_lib::network {

// What peers will exchange over the link. Only `Heartbeat` is produced today;
// the other kinds fix the shape of the wire vocabulary ahead of its use.
namespace message {
struct Hello { std::string device_id; std::string password; };
struct SessionAccepted { std::string session_id; std::string peer_id; };
struct SessionRejected { std::optional<std::string> reason; };
struct Chat { std::string text; };
struct FileOffer { std::string name; };
struct FileAccepted { std::string transfer_id; };
struct FileCancelled { std::string transfer_id; };
struct Clipboard { std::string mime_type; std::string content; };
struct Failure { std::string description; };
struct Heartbeat { std::uint64_t timestamp_ms = 0; };  // milliseconds since the Unix epoch
struct HeartbeatAck { std::uint64_t timestamp_ms = 0; };
struct KeyframeRequest {};
struct Goodbye {};
}  // namespace message

using Message = std::variant<message::Hello, message::SessionAccepted, message::SessionRejected, message::Chat,
                             message::FileOffer, message::FileAccepted, message::FileCancelled, message::Clipboard,
                             message::Failure, message::Heartbeat, message::HeartbeatAck, message::KeyframeRequest,
                             message::Goodbye>;

}  // namespace quorvane_lite_lib::network
