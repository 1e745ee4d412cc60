/*
 * Wraps a signal_hub behind one mutex and keeps a weak link from each client id to its socket
 * sink. Every public call takes the lock only while the hub updates its maps. The hub's deliveries
 * then go through send_all, which resolves recipients under the lock and calls deliver after
 * releasing it. A recipient that has already left is skipped.
 */
#include "shared_state.hpp"

#include <utility>
#include <vector>

#include "session_id.hpp"

namespace quorvane_signal {

shared_state::shared_state() : shared_state(make_session_id) {}

shared_state::shared_state(signal_hub::session_id_source make_session_id)
    : hub_(std::move(make_session_id)) {}

client_id shared_state::join(std::weak_ptr<client_sink> sink, std::string ip) {
  std::lock_guard lock(mutex_);
  // Ids start at 1 and only grow, so a value is never handed out twice by one instance.
  const client_id id = next_id_++;
  hub_.join(id, std::move(ip));
  sinks_.emplace(id, std::move(sink));
  return id;
}

std::optional<std::string> shared_state::handle(client_id client, std::string_view frame_text) {
  // Parsing needs no shared data, so it stays outside the lock.
  const client_message message = parse_client_message(frame_text);
  hub_result result;
  {
    std::lock_guard lock(mutex_);
    result = hub_.handle(client, message);
  }
  // Must run after the guard's scope ends: send_all locks the same non-recursive mutex, so calling
  // it inside the block would deadlock.
  send_all(std::move(result.deliveries));
  return std::move(result.started_request);
}

void shared_state::reply_error(client_id client, std::string_view message) {
  // Skips the hub entirely, so the error reaches the client even when it has not registered.
  send_all({delivery{client, make_error(message)}});
}

void shared_state::leave(client_id client) {
  hub_result result;
  {
    std::lock_guard lock(mutex_);
    result = hub_.leave(client);
    // Dropping the sink under the same lock as the hub's leave means no later send_all can find
    // this client.
    sinks_.erase(client);
  }
  send_all(std::move(result.deliveries));
}

void shared_state::expire_request(const std::string& session_id) {
  hub_result result;
  {
    std::lock_guard lock(mutex_);
    result = hub_.expire_request(session_id);
  }
  send_all(std::move(result.deliveries));
}

void shared_state::send_all(std::vector<delivery> deliveries) {
  if (deliveries.empty()) return;
  // Strong references are gathered under the lock, and deliver is called only after it is
  // released, so a sink that blocks or calls back in cannot hold up other threads.
  std::vector<std::pair<std::shared_ptr<client_sink>, std::shared_ptr<const std::string>>> sends;
  sends.reserve(deliveries.size());
  {
    std::lock_guard lock(mutex_);
    for (auto& d : deliveries) {
      auto it = sinks_.find(d.to);
      if (it == sinks_.end()) continue;
      if (auto sink = it->second.lock()) {
        sends.emplace_back(std::move(sink), std::make_shared<const std::string>(std::move(d.text)));
      }
    }
  }
  for (auto& [sink, text] : sends) sink->deliver(std::move(text));
}

}  // namespace quorvane_signal
