#pragma once

// Who holds which device ID, which connection requests wait for an answer and
// which sessions are active: the whole protocol, free of any I/O. Callers feed
// it frames and socket ends and deliver what it returns.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "messages.hpp"

namespace quorvane_signal {

using client_id = std::uint64_t;

struct delivery {
  client_id to;
  std::string text;
};

struct hub_result {
  std::vector<delivery> deliveries;
  // Set when a connection request now waits for its answer; the caller arms
  // its time-out and later calls expire_request with this session ID.
  std::optional<std::string> started_request;
};

class signal_hub {
 public:
  using session_id_source = std::function<std::string()>;

  explicit signal_hub(session_id_source make_session_id);

  void join(client_id client, std::string ip);
  hub_result handle(client_id client, std::string_view frame_text);
  hub_result handle(client_id client, const client_message& message);
  hub_result leave(client_id client);
  hub_result expire_request(const std::string& session_id);

  std::optional<std::string> device_id_of(client_id client) const;
  std::size_t client_count() const { return clients_.size(); }
  std::size_t pending_request_count() const { return pending_.size(); }
  std::size_t active_session_count() const { return sessions_.size(); }

 private:
  struct client {
    std::string ip;
    std::optional<std::string> device_id;
    peer_info info;
    std::optional<std::string> outgoing_request;  // at most one at a time
    std::set<std::string> incoming_requests;
    std::set<std::string> sessions;
  };
  struct pending_request {
    client_id requester;
    client_id target;
  };
  struct session {
    client_id requester;
    client_id target;
    client_id other(client_id member) const { return member == requester ? target : requester; }
  };

  hub_result on_register(client_id id, client& sender, const register_message& m);
  hub_result on_connect_request(client_id id, client& sender, const connect_request_message& m);
  hub_result on_connect_response(client_id id, client& sender, const connect_response_message& m);
  hub_result on_chat(client_id id, client& sender, const chat_message& m);
  hub_result on_file_chunk(client_id id, client& sender, const file_chunk_message& m);
  hub_result on_disconnect(client_id id, client& sender, const disconnect_message& m);

  // The member of one of sender's sessions whose device ID is target_id.
  std::optional<client_id> session_peer(const client& sender, std::string_view target_id) const;
  void end_pending(std::string session_id);
  void end_session(std::string session_id);

  session_id_source make_session_id_;
  std::unordered_map<client_id, client> clients_;
  std::unordered_map<std::string, client_id> owners_;  // device ID to client
  std::unordered_map<std::string, pending_request> pending_;
  std::unordered_map<std::string, session> sessions_;
};

}  // namespace quorvane_signal
