#pragma once

// The signaling messages as the server reads and writes them: one JSON object
// per text frame. Parsing validates every member the server relies on; texts
// sent by clients are carried as data and never interpreted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvane_signal {

struct peer_info {
  std::string hostname;
  std::string platform;
};

struct register_message {
  std::string id;
  peer_info info;
};

struct connect_request_message {
  std::string from_id;
  std::string to_id;
};

struct connect_response_message {
  std::string session_id;
  bool accepted = false;
};

struct chat_message {
  std::optional<std::string> from_id;  // checked against the sender, then replaced
  std::string target_id;
  std::string text;
  std::optional<std::string> timestamp;
};

struct file_chunk_message {
  std::optional<std::string> from_id;
  std::string target_id;
  std::string transfer_id;
  std::uint64_t seq = 0;
  std::string data;
  std::uint64_t total = 0;
};

struct disconnect_message {
  std::string session_id;
};

// The text of the `error` answer to a frame the server cannot accept.
struct parse_failure {
  std::string message;
};

using client_message =
    std::variant<parse_failure, register_message, connect_request_message,
                 connect_response_message, chat_message, file_chunk_message,
                 disconnect_message>;

client_message parse_client_message(std::string_view frame_text);

bool is_device_id(std::string_view text);  // nine ASCII digits

// Outgoing messages, members in wire order.
std::string make_error(std::string_view message);
std::string make_connect_pending(std::string_view to_id);
std::string make_incoming_connection(std::string_view session_id, std::string_view from_id,
                                     const peer_info& from_info, std::string_view ip);
std::string make_connect_accepted(std::string_view session_id, std::string_view peer_id,
                                  const peer_info& peer);
std::string make_connect_established(std::string_view session_id, std::string_view peer_id,
                                     const peer_info& peer);
std::string make_connect_rejected(std::string_view session_id);
std::string make_connect_timeout(std::string_view session_id);
std::string make_connect_error(std::string_view error);
std::string make_chat_message(std::string_view from_id, const chat_message& message,
                              std::string_view fallback_timestamp);
std::string make_file_chunk(std::string_view from_id, const file_chunk_message& chunk);
std::string make_peer_disconnected(std::string_view session_id, std::string_view peer_id);

// Current UTC time as ISO 8601 with milliseconds, for chat lines sent without one.
std::string utc_timestamp_now();

}  // namespace quorvane_signal
