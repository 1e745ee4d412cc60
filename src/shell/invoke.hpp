#pragma once

// The contract between the IPC bridge and whoever dispatches application
// commands. Free of GTK so that dispatchers are tested without a window.

#include <boost/asio/any_io_executor.hpp>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quorvane_lite_lib::shell {

class ManagedState;

// Arguments sent as raw bytes (an ArrayBuffer or typed array) instead of a JSON value.
struct BytesPayload {
  std::vector<std::uint8_t> bytes;
};

using InvokePayload = std::variant<nlohmann::json, BytesPayload>;

struct Reply {
  enum class Kind { resolved, rejected };
  Kind kind;
  std::string payload;  // resolved: JSON text of the value; rejected: the error text
};

// Answers one call exactly once, from any thread. A responder dropped
// unanswered rejects the call, so the page's promise always settles.
class Responder {
 public:
  using Sink = std::function<void(Reply)>;

  explicit Responder(Sink sink) : sink_(std::move(sink)) {}
  Responder(Responder&& other) noexcept : sink_(std::exchange(other.sink_, nullptr)) {}
  Responder& operator=(Responder&& other) noexcept {
    if (this != &other) {
      abandon();
      sink_ = std::exchange(other.sink_, nullptr);
    }
    return *this;
  }
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;
  ~Responder() { abandon(); }

  // `json_text` must already be valid JSON (callers control number formatting).
  void resolve_json(std::string json_text) { send({Reply::Kind::resolved, std::move(json_text)}); }
  void resolve(const nlohmann::ordered_json& value) { resolve_json(value.dump()); }
  void reject(std::string message) { send({Reply::Kind::rejected, std::move(message)}); }
  bool answered() const { return !sink_; }

 private:
  void send(Reply reply) {
    if (auto sink = std::exchange(sink_, nullptr)) sink(std::move(reply));
  }
  void abandon() {
    if (sink_) reject("command ended without a reply");
  }

  Sink sink_;
};

struct Invoke {
  std::string command;
  InvokePayload payload;
  Responder responder;
};

struct InvokeContext {
  ManagedState& state;
  // The asynchronous run time: a thread pool owned by the shell, started on first use.
  std::function<boost::asio::any_io_executor()> runtime;
};

// Returns false, leaving `invoke` untouched, when it does not know the command;
// the bridge then answers "Command {name} not found".
using Dispatcher = std::function<bool(Invoke& invoke, InvokeContext& context)>;

}  // namespace quorvane_lite_lib::shell
