/*
 * Converts between text frames and the message structs. parse_client_message parses without
 * exceptions. parse_object then dispatches on "type" and fills one struct through a member_reader,
 * which records only the first bad member; finish turns any recorded failure into a parse_failure.
 * The make_ functions build outgoing frames with ordered_json, so members appear in insertion
 * order, and serialise them through dump. utc_timestamp_now supplies the time for chat messages
 * sent without one.
 */
#include "messages.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>

namespace quorvane_signal {
namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Reads one member; each reader answers with the error text on failure.
class member_reader {
 public:
  // Holds a reference, so the reader must not outlive the parsed object.
  explicit member_reader(const json& object) : object_(object) {}

  const std::optional<std::string>& failure() const { return failure_; }

  // A missing member, a non-string and a string that is not nine digits fail alike; "12345678"
  // fails. The empty result is stored but dropped by finish.
  std::string device_id(const char* name) {
    const json* value = find(name);
    if (value && value->is_string() && is_device_id(value->get_ref<const std::string&>())) {
      return value->get<std::string>();
    }
    fail(std::string(name) + " must be nine digits");
    return {};
  }

  std::string string(const char* name) {
    const json* value = find(name);
    if (value && value->is_string()) return value->get<std::string>();
    fail(std::string(name) + " must be a string");
    return {};
  }

  // A missing or null member gives nullopt without failing; only a present non-string fails.
  std::optional<std::string> optional_string(const char* name) {
    const json* value = find(name);
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    fail(std::string(name) + " must be a string");
    return std::nullopt;
  }

  // Accepts only JSON true or false; 0, 1 and "true" fail.
  bool boolean(const char* name) {
    const json* value = find(name);
    if (value && value->is_boolean()) return value->get<bool>();
    fail(std::string(name) + " must be true or false");
    return false;
  }

  std::uint64_t count(const char* name) {
    const json* value = find(name);
    if (value && value->is_number_unsigned()) return value->get<std::uint64_t>();
    // nlohmann stores non-negative literals as unsigned, so this catches
    // negatives, fractions and non-numbers alike.
    fail(std::string(name) + " must be a non-negative integer");
    return 0;
  }

 private:
  // Returns nullptr when absent, so each reader treats a missing member like a wrong type.
  const json* find(const char* name) const {
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }
  void fail(std::string text) {
    if (!failure_) failure_ = std::move(text);  // the first problem is the one reported
  }

  const json& object_;
  std::optional<std::string> failure_;
};

// The message is built in full first and dropped whole if any reader failed.
template <typename Message>
client_message finish(member_reader& reader, Message message) {
  if (reader.failure()) return parse_failure{*reader.failure()};
  return message;
}

// Members other than those read are ignored. Reads run in the order written, so that order decides
// which failure is reported; a register with a bad id and a numeric hostname reports the id.
client_message parse_object(const json& object) {
  auto type_it = object.find("type");
  if (type_it == object.end()) return parse_failure{"Message has no type"};
  if (!type_it->is_string()) return parse_failure{"Message type must be a string"};
  const auto& type = type_it->get_ref<const std::string&>();
  member_reader read(object);

  if (type == "register") {
    register_message m;
    m.id = read.device_id("id");
    // A missing or null hostname or platform becomes an empty string.
    m.info.hostname = read.optional_string("hostname").value_or("");
    m.info.platform = read.optional_string("platform").value_or("");
    return finish(read, std::move(m));
  }
  if (type == "connect_request") {
    connect_request_message m;
    // Here fromId only has to be a string, not a device id.
    m.from_id = read.string("fromId");
    m.to_id = read.device_id("toId");
    return finish(read, std::move(m));
  }
  if (type == "connect_response") {
    connect_response_message m;
    m.session_id = read.string("sessionId");
    m.accepted = read.boolean("accepted");
    return finish(read, std::move(m));
  }
  if (type == "chat_message") {
    chat_message m;
    m.from_id = read.optional_string("fromId");
    m.target_id = read.device_id("targetId");
    m.text = read.string("text");
    m.timestamp = read.optional_string("timestamp");
    return finish(read, std::move(m));
  }
  if (type == "file_chunk") {
    file_chunk_message m;
    m.from_id = read.optional_string("fromId");
    m.target_id = read.device_id("targetId");
    m.transfer_id = read.string("transferId");
    m.seq = read.count("seq");
    m.data = read.string("data");
    m.total = read.count("total");
    return finish(read, std::move(m));
  }
  if (type == "disconnect") {
    disconnect_message m;
    m.session_id = read.string("sessionId");
    return finish(read, std::move(m));
  }
  // Also reached for a type string that names none of the six messages.
  return parse_failure{"Unknown message type"};
}

ordered_json info_object(const peer_info& info) {
  ordered_json object;
  object["hostname"] = info.hostname;
  object["platform"] = info.platform;
  return object;
}

std::string dump(const ordered_json& message) {
  // Replace rather than throw on invalid UTF-8 in relayed client text.
  return message.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Setting type first makes it the first member of every outgoing frame.
ordered_json with_type(const char* type) {
  ordered_json message;
  message["type"] = type;
  return message;
}

}  // namespace

// Exactly nine ASCII digits, leading zeros allowed: "000000001" passes, while "12345678a" and
// "1234567890" fail.
bool is_device_id(std::string_view text) {
  return text.size() == 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

client_message parse_client_message(std::string_view frame_text) {
  // Malformed input yields a discarded value instead of an exception.
  json parsed = json::parse(frame_text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return parse_failure{"Message is not valid JSON"};
  // Valid JSON that is not an object, such as "[1]" or "42", is refused here.
  if (!parsed.is_object()) return parse_failure{"Message must be a JSON object"};
  return parse_object(parsed);
}

std::string make_error(std::string_view message) {
  auto m = with_type("error");
  m["message"] = message;
  return dump(m);
}

std::string make_connect_pending(std::string_view to_id) {
  auto m = with_type("connect_pending");
  m["toId"] = to_id;
  return dump(m);
}

std::string make_incoming_connection(std::string_view session_id, std::string_view from_id,
                                     const peer_info& from_info, std::string_view ip) {
  auto m = with_type("incoming_connection");
  m["sessionId"] = session_id;
  m["fromId"] = from_id;
  auto info = info_object(from_info);
  // ip is added after hostname and platform, so fromInfo has three members while peerInfo in the
  // accepted and established frames has two.
  info["ip"] = ip;
  m["fromInfo"] = std::move(info);
  return dump(m);
}

std::string make_connect_accepted(std::string_view session_id, std::string_view peer_id,
                                  const peer_info& peer) {
  auto m = with_type("connect_accepted");
  m["sessionId"] = session_id;
  m["peerId"] = peer_id;
  m["peerInfo"] = info_object(peer);
  return dump(m);
}

std::string make_connect_established(std::string_view session_id, std::string_view peer_id,
                                     const peer_info& peer) {
  auto m = with_type("connect_established");
  m["sessionId"] = session_id;
  m["peerId"] = peer_id;
  m["peerInfo"] = info_object(peer);
  return dump(m);
}

std::string make_connect_rejected(std::string_view session_id) {
  auto m = with_type("connect_rejected");
  m["sessionId"] = session_id;
  return dump(m);
}

std::string make_connect_timeout(std::string_view session_id) {
  auto m = with_type("connect_timeout");
  m["sessionId"] = session_id;
  return dump(m);
}

std::string make_connect_error(std::string_view error) {
  auto m = with_type("connect_error");
  m["error"] = error;
  return dump(m);
}

std::string make_chat_message(std::string_view from_id, const chat_message& message,
                              std::string_view fallback_timestamp) {
  auto m = with_type("chat_message");
  // fromId is always the id passed in by the caller, never the one the client sent.
  m["fromId"] = from_id;
  m["targetId"] = message.target_id;
  m["text"] = message.text;
  // A client's timestamp is relayed unchecked; the fallback is used only when none was sent.
  m["timestamp"] = message.timestamp ? std::string_view(*message.timestamp) : fallback_timestamp;
  return dump(m);
}

std::string make_file_chunk(std::string_view from_id, const file_chunk_message& chunk) {
  auto m = with_type("file_chunk");
  m["fromId"] = from_id;
  m["targetId"] = chunk.target_id;
  m["transferId"] = chunk.transfer_id;
  // seq and total go out as JSON numbers.
  m["seq"] = chunk.seq;
  m["data"] = chunk.data;
  m["total"] = chunk.total;
  return dump(m);
}

std::string make_peer_disconnected(std::string_view session_id, std::string_view peer_id) {
  auto m = with_type("peer_disconnected");
  m["sessionId"] = session_id;
  m["peerId"] = peer_id;
  return dump(m);
}

std::string utc_timestamp_now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Milliseconds come from the same now as the seconds, so they match; 1234567 ms since the epoch
  // gives 567.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  // POSIX gmtime_r fills the caller's struct instead of shared storage.
  gmtime_r(&seconds, &utc);
  // 64 bytes holds the 24-character result with room for a longer year.
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis));
  return text;
}

}  // namespace quorvane_signal
