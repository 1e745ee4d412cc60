#pragma once

// The one registry shared by every socket: a signal_hub behind a mutex plus
// the way back to each client. The lock is held only while the hub decides;
// frames go out after it is released, to sessions that may already be gone.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "signal_hub.hpp"

namespace quorvane_signal {

// What the registry needs from a connected socket.
class client_sink {
 public:
  virtual ~client_sink() = default;
  // Queues one text frame; must be safe to call from any thread.
  virtual void deliver(std::shared_ptr<const std::string> text) = 0;
};

class shared_state {
 public:
  shared_state();
  explicit shared_state(signal_hub::session_id_source make_session_id);

  client_id join(std::weak_ptr<client_sink> sink, std::string ip);
  // Returns the session ID of a request that now waits for its answer.
  std::optional<std::string> handle(client_id client, std::string_view frame_text);
  void reply_error(client_id client, std::string_view message);
  void leave(client_id client);
  void expire_request(const std::string& session_id);

 private:
  void send_all(std::vector<delivery> deliveries);

  std::mutex mutex_;
  signal_hub hub_;
  std::unordered_map<client_id, std::weak_ptr<client_sink>> sinks_;
  client_id next_id_ = 1;
};

}  // namespace quorvane_signal
