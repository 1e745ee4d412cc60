/*
 * Implements the signaling protocol as plain state over four maps: connected clients, device-ID
 * owners, pending requests and active sessions, all keyed by client id or session ID. Every entry
 * point returns a hub_result listing frames to send, and the caller does the sending. A client
 * must register a device ID before it may request, answer, chat, send file chunks or disconnect.
 * end_pending and end_session keep the per-client sets in step with the global maps, and leave
 * uses both to unwind a departing client.
 */
#include "signal_hub.hpp"

#include "logging/logging.hpp"

namespace quorvane_signal {
namespace {

auto log() { return quorvane_lite_lib::logging::logger("quorvane_signal"); }

// Wraps a single frame for one recipient as a hub_result with no started request.
hub_result reply(client_id to, std::string text) {
  hub_result result;
  result.deliveries.push_back({to, std::move(text)});
  return result;
}

hub_result error_to(client_id to, std::string_view message) {
  return reply(to, make_error(message));
}

template <class... Ts>
struct overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

signal_hub::signal_hub(session_id_source make_session_id)
    : make_session_id_(std::move(make_session_id)) {}

// Records only the address; the client stays unregistered, with no device ID, until it sends a
// register message.
void signal_hub::join(client_id id, std::string ip) { clients_[id].ip = std::move(ip); }

hub_result signal_hub::handle(client_id id, std::string_view frame_text) {
  return handle(id, parse_client_message(frame_text));
}

hub_result signal_hub::handle(client_id id, const client_message& message) {
  auto it = clients_.find(id);
  // A client that has already left, or never joined, gets nothing back.
  if (it == clients_.end()) return {};
  client& sender = it->second;

  // Parse errors are reported before the registration check, so unregistered clients also learn
  // why a frame was rejected.
  if (const auto* failure = std::get_if<parse_failure>(&message)) {
    log()->debug("client {} sent a bad message: {}", id, failure->message);
    return error_to(id, failure->message);
  }
  if (const auto* m = std::get_if<register_message>(&message)) return on_register(id, sender, *m);
  if (!sender.device_id) return error_to(id, "Register before sending other messages");

  // The first two alternatives are already handled above; they stay so the visitor covers every
  // alternative of the variant.
  return std::visit(
      overloaded{
          [&](const parse_failure&) { return hub_result{}; },
          [&](const register_message&) { return hub_result{}; },
          [&](const connect_request_message& m) { return on_connect_request(id, sender, m); },
          [&](const connect_response_message& m) { return on_connect_response(id, sender, m); },
          [&](const chat_message& m) { return on_chat(id, sender, m); },
          [&](const file_chunk_message& m) { return on_file_chunk(id, sender, m); },
          [&](const disconnect_message& m) { return on_disconnect(id, sender, m); },
      },
      message);
}

hub_result signal_hub::on_register(client_id id, client& sender, const register_message& m) {
  if (sender.device_id) {
    // The same ID again only refreshes the description; switching IDs on a
    // live socket would orphan its requests and sessions, so it is refused.
    if (*sender.device_id != m.id) {
      return error_to(id, "This connection is already registered as " + *sender.device_id);
    }
    sender.info = m.info;
    return {};
  }
  // owners_ lets each device ID be held by only one live connection at a time.
  if (owners_.contains(m.id)) return error_to(id, "ID " + m.id + " is already in use");
  sender.device_id = m.id;
  sender.info = m.info;
  owners_.emplace(m.id, id);
  log()->info("{} registered from {}", m.id, sender.ip);
  return {};  // the interface makes its own register_ok
}

hub_result signal_hub::on_connect_request(client_id id, client& sender,
                                          const connect_request_message& m) {
  // Connect requests must carry fromId, and it must equal the registered ID.
  if (m.from_id != *sender.device_id) {
    return error_to(id, "fromId does not match this connection's ID");
  }
  if (sender.outgoing_request) return error_to(id, "A connection request is already pending");
  // Checked before the owner lookup, so connecting to yourself gets a connect error rather than a
  // routing attempt.
  if (m.to_id == *sender.device_id) return reply(id, make_connect_error("Cannot connect to your own ID"));
  auto owner = owners_.find(m.to_id);
  if (owner == owners_.end()) {
    return reply(id, make_connect_error("Device " + m.to_id + " is not online"));
  }
  const client_id target_id = owner->second;
  client& target = clients_.at(target_id);

  // These three updates go together: pending_, the requester's outgoing_request and the target's
  // incoming_requests. end_pending undoes all three.
  std::string session_id = make_session_id_();
  pending_.emplace(session_id, pending_request{id, target_id});
  sender.outgoing_request = session_id;
  target.incoming_requests.insert(session_id);
  log()->info("{} asks to connect to {} (session {})", *sender.device_id, m.to_id, session_id);

  hub_result result;
  // The requester is told the request is pending; the target receives the session ID and the
  // requester's ID, info and IP.
  result.deliveries.push_back({id, make_connect_pending(m.to_id)});
  result.deliveries.push_back(
      {target_id, make_incoming_connection(session_id, *sender.device_id, sender.info, sender.ip)});
  // Lets the caller arm the time-out that later calls expire_request with this ID.
  result.started_request = std::move(session_id);
  return result;
}

hub_result signal_hub::on_connect_response(client_id id, client& sender,
                                           const connect_response_message& m) {
  auto it = pending_.find(m.session_id);
  // One answer for unknown, expired and foreign requests alike, so nobody
  // learns about other devices' requests by guessing.
  if (it == pending_.end() || it->second.target != id) {
    return error_to(id, "No pending connection request with this sessionId");
  }
  // The requester is read before end_pending removes the entry that holds it.
  const client_id requester_id = it->second.requester;
  client& requester = clients_.at(requester_id);
  std::string session_id = m.session_id;
  end_pending(session_id);

  hub_result result;
  if (!m.accepted) {
    log()->info("{} rejected session {}", *sender.device_id, session_id);
    result.deliveries.push_back({requester_id, make_connect_rejected(session_id)});
    return result;
  }
  // On acceptance, the session is recorded globally and in both members' sets, so either side can
  // later end it or route messages through it.
  sessions_.emplace(session_id, session{requester_id, id});
  requester.sessions.insert(session_id);
  sender.sessions.insert(session_id);
  log()->info("session {} established between {} and {}", session_id, *requester.device_id,
              *sender.device_id);
  result.deliveries.push_back(
      {requester_id, make_connect_accepted(session_id, *sender.device_id, sender.info)});
  result.deliveries.push_back(
      {id, make_connect_established(session_id, *requester.device_id, requester.info)});
  return result;
}

// Walks each of sender's sessions and checks both members. Comparing by address skips the sender
// itself. Example: A holds one session with B, and a chat to "B" returns B's client id.
std::optional<client_id> signal_hub::session_peer(const client& sender,
                                                  std::string_view target_id) const {
  for (const auto& session_id : sender.sessions) {
    const session& s = sessions_.at(session_id);
    for (client_id member : {s.requester, s.target}) {
      const client& c = clients_.at(member);
      if (&c != &sender && c.device_id == target_id) return member;
    }
  }
  return std::nullopt;
}

hub_result signal_hub::on_chat(client_id id, client& sender, const chat_message& m) {
  // fromId is optional for chat and file chunks; it is checked only when present.
  if (m.from_id && *m.from_id != *sender.device_id) {
    return error_to(id, "fromId does not match this connection's ID");
  }
  auto peer = session_peer(sender, m.target_id);
  if (!peer) return error_to(id, "No active session with " + m.target_id);
  // The server stamps the time, so the recipient gets the server's clock rather than the sender's.
  return reply(*peer, make_chat_message(*sender.device_id, m, utc_timestamp_now()));
}

hub_result signal_hub::on_file_chunk(client_id id, client& sender, const file_chunk_message& m) {
  if (m.from_id && *m.from_id != *sender.device_id) {
    return error_to(id, "fromId does not match this connection's ID");
  }
  auto peer = session_peer(sender, m.target_id);
  if (!peer) return error_to(id, "No active session with " + m.target_id);
  return reply(*peer, make_file_chunk(*sender.device_id, m));
}

hub_result signal_hub::on_disconnect(client_id id, client& sender, const disconnect_message& m) {
  auto it = sessions_.find(m.session_id);
  // The same error covers a missing session and one the sender does not belong to.
  if (it == sessions_.end() || !sender.sessions.contains(m.session_id)) {
    return error_to(id, "No active session with this sessionId");
  }
  const client_id other = it->second.other(id);
  std::string session_id = m.session_id;
  end_session(session_id);
  log()->info("{} ended session {}", *sender.device_id, session_id);
  return reply(other, make_peer_disconnected(session_id, *sender.device_id));
}

hub_result signal_hub::leave(client_id id) {
  auto it = clients_.find(id);
  if (it == clients_.end()) return {};
  client& leaving = it->second;
  hub_result result;

  // The leaving client's own outgoing request is removed without sending any frame.
  if (leaving.outgoing_request) end_pending(*leaving.outgoing_request);
  // Iterates over a copy, because end_pending erases from leaving.incoming_requests. An incoming
  // request implies the client was found through owners_, so its device_id is set.
  for (const auto& session_id : std::set<std::string>(leaving.incoming_requests)) {
    const client_id requester = pending_.at(session_id).requester;
    end_pending(session_id);
    result.deliveries.push_back(
        {requester, make_connect_error("Device " + *leaving.device_id + " went offline")});
  }
  // Copied for the same reason: end_session erases from leaving.sessions.
  for (const auto& session_id : std::set<std::string>(leaving.sessions)) {
    const client_id other = sessions_.at(session_id).other(id);
    end_session(session_id);
    result.deliveries.push_back({other, make_peer_disconnected(session_id, *leaving.device_id)});
  }
  // Only registered clients have an owners_ entry to release.
  if (leaving.device_id) {
    owners_.erase(*leaving.device_id);
    log()->info("{} went offline", *leaving.device_id);
  }
  clients_.erase(it);
  return result;
}

hub_result signal_hub::expire_request(const std::string& session_id) {
  auto it = pending_.find(session_id);
  // A request that was already answered, withdrawn or cleared by leave makes a late time-out a
  // no-op.
  if (it == pending_.end()) return {};
  const client_id requester = it->second.requester;
  end_pending(session_id);
  log()->info("connection request {} timed out", session_id);
  return reply(requester, make_connect_timeout(session_id));
}

// Takes the ID by value: leave passes *outgoing_request, which this function resets, so a
// reference would dangle. Unknown IDs are ignored.
void signal_hub::end_pending(std::string session_id) {
  auto it = pending_.find(session_id);
  if (it == pending_.end()) return;
  clients_.at(it->second.requester).outgoing_request.reset();
  clients_.at(it->second.target).incoming_requests.erase(session_id);
  pending_.erase(it);
}

// Also by value and also a no-op for unknown IDs; it removes the session from both members and
// then from sessions_.
void signal_hub::end_session(std::string session_id) {
  auto it = sessions_.find(session_id);
  if (it == sessions_.end()) return;
  clients_.at(it->second.requester).sessions.erase(session_id);
  clients_.at(it->second.target).sessions.erase(session_id);
  sessions_.erase(it);
}

// Returns nullopt both for an unknown client and for one that has not registered.
std::optional<std::string> signal_hub::device_id_of(client_id id) const {
  auto it = clients_.find(id);
  if (it == clients_.end()) return std::nullopt;
  return it->second.device_id;
}

}  // namespace quorvane_signal
