/*
 * Runs signal_server end to end over loopback. Each Loopback test starts a fresh server on a
 * background thread, on a port chosen by the OS. The tests drive ws_client connections through
 * register, connect_request and connect_response, chat_message and disconnect, comparing the exact
 * JSON that each side receives. Many tests end with expect_nothing_queued, which proves that the
 * server sent no stray frames. Parameterised tables cover misbehaving clients beside a live
 * session and the origin and path rules for the upgrade. Plain HTTP tests cover asset serving, and
 * fixture subclasses change options to exercise the connection limit and ping timeouts.
 */
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "assets/asset_table.hpp"
#include "loopback_client.hpp"
#include "signal_server.hpp"

namespace quorvane_signal {
namespace {

using json = nlohmann::json;
using testing_support::handshake_options;
using testing_support::http_request;
using testing_support::ws_client;

// Port 0 lets the OS pick a free port, which is read back through port(). The 200 ms request
// timeout keeps the timeout test fast. A limit of 40 messages per second is far above normal test
// traffic, but the 200-frame flood row exceeds it.
server_options test_options(unsigned threads = 1) {
  server_options options;
  options.port = 0;
  options.threads = threads;
  options.request_timeout = std::chrono::milliseconds(200);
  options.max_messages_per_second = 40;
  return options;
}

// server_ is declared before thread_, so the server exists before the thread calls run. The
// destructor stops the server before joining, so run can return and the join ends.
class running_server {
 public:
  explicit running_server(const server_options& options)
      : server_(options), thread_([this] { server_.run(); }) {}
  ~running_server() {
    server_.stop();
    thread_.join();
  }
  unsigned short port() const { return server_.port(); }

 private:
  signal_server server_;
  std::thread thread_;
};

json request(const char* from, const char* to) {
  return {{"type", "connect_request"}, {"fromId", from}, {"toId", to}};
}

json response(const json& session_id, bool accepted) {
  return {{"type", "connect_response"}, {"sessionId", session_id}, {"accepted", accepted}};
}

// The fixed timestamp lets the relayed chat message be compared as a whole JSON value.
json chat(const char* target, const char* text) {
  return {{"type", "chat_message"}, {"targetId", target}, {"text", text},
          {"timestamp", "2026-12-16T09:00:00.000Z"}};
}

class Loopback : public testing::Test {
 protected:
  // The default argument lets subclasses and parameterised fixtures pass other options. The server
  // is running before the test body starts.
  explicit Loopback(server_options options = test_options()) : server(options) {}

  // A successful register gets no answer, so nothing is read here. Any error shows up in the
  // client's next receive.
  std::unique_ptr<ws_client> registered(const std::string& id, const std::string& hostname = "Linux PC") {
    auto client = std::make_unique<ws_client>(server.port());
    EXPECT_EQ(client->connect(), 101u);
    client->register_as(id, hostname);
    return client;
  }

  // alice asks bob, bob accepts; returns the session ID.
  std::string pair(ws_client& alice, ws_client& bob) {
    // The IDs are fixed, so the first client must be registered as 111111111 and the second as
    // 222222222.
    alice.send(request("111111111", "222222222"));
    EXPECT_EQ(alice.receive_json(), (json{{"type", "connect_pending"}, {"toId", "222222222"}}));
    const json incoming = bob.receive_json();
    EXPECT_EQ(incoming["type"], "incoming_connection");
    bob.send(response(incoming["sessionId"], true));
    EXPECT_EQ(alice.receive_json()["type"], "connect_accepted");
    EXPECT_EQ(bob.receive_json()["type"], "connect_established");
    return incoming["sessionId"].get<std::string>();
  }

  running_server server;
};

class LoopbackThreads : public Loopback, public testing::WithParamInterface<unsigned> {
 protected:
  // GetParam is already available in the constructor, so each thread count gets its own server.
  LoopbackThreads() : Loopback(test_options(GetParam())) {}
};

TEST_P(LoopbackThreads, TwoDevicesPairChatBothWaysAndDisconnect) {
  auto alice = registered("111111111", "alice-pc");
  auto bob = registered("222222222", "bob-pc");

  alice->send(request("111111111", "222222222"));
  EXPECT_EQ(alice->receive_json(), (json{{"type", "connect_pending"}, {"toId", "222222222"}}));
  const json incoming = bob->receive_json();
  EXPECT_EQ(incoming["type"], "incoming_connection");
  EXPECT_EQ(incoming["fromId"], "111111111");
  EXPECT_EQ(incoming["fromInfo"], (json{{"hostname", "alice-pc"}, {"platform", "Linux x86_64"}, {"ip", "127.0.0.1"}}));
  const std::string session_id = incoming["sessionId"];
  // The session ID must have the form of a version-4 UUID: lowercase hex, the version nibble 4,
  // and a variant nibble from 8 to b.
  EXPECT_TRUE(std::regex_match(session_id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << session_id;

  bob->send(response(session_id, true));
  EXPECT_EQ(alice->receive_json(),
            (json{{"type", "connect_accepted"}, {"sessionId", session_id}, {"peerId", "222222222"},
                  {"peerInfo", {{"hostname", "bob-pc"}, {"platform", "Linux x86_64"}}}}));
  EXPECT_EQ(bob->receive_json(),
            (json{{"type", "connect_established"}, {"sessionId", session_id}, {"peerId", "111111111"},
                  {"peerInfo", {{"hostname", "alice-pc"}, {"platform", "Linux x86_64"}}}}));

  // Korean text checks that non-ASCII UTF-8 is relayed unchanged.
  alice->send(chat("222222222", "안녕하세요"));
  EXPECT_EQ(bob->receive_json(),
            (json{{"type", "chat_message"}, {"fromId", "111111111"}, {"targetId", "222222222"},
                  {"text", "안녕하세요"}, {"timestamp", "2026-12-16T09:00:00.000Z"}}));
  bob->send(chat("111111111", "hello back"));
  const json back = alice->receive_json();
  EXPECT_EQ(back["fromId"], "222222222");
  EXPECT_EQ(back["text"], "hello back");

  alice->send(json{{"type", "disconnect"}, {"sessionId", session_id}});
  EXPECT_EQ(bob->receive_json(),
            (json{{"type", "peer_disconnected"}, {"sessionId", session_id}, {"peerId", "111111111"}}));
  // After a disconnect, neither side may get further frames, and in particular the sender gets no
  // peer_disconnected of its own.
  alice->expect_nothing_queued();
  bob->expect_nothing_queued();
}

INSTANTIATE_TEST_SUITE_P(Threads, LoopbackThreads, testing::Values(1u, 4u),
                         [](const auto& info) { return std::to_string(info.param) + "_threads"; });

TEST_F(Loopback, RegisterIsNotAnsweredOnSuccess) {
  auto alice = registered("111111111");
  alice->expect_nothing_queued();
}

TEST_F(Loopback, RejectionReachesTheRequesterOnly) {
  auto alice = registered("111111111");
  auto bob = registered("222222222");
  alice->send(request("111111111", "222222222"));
  // This discards connect_pending, which the test does not examine.
  alice->receive_json();
  const json incoming = bob->receive_json();
  bob->send(response(incoming["sessionId"], false));
  EXPECT_EQ(alice->receive_json(), (json{{"type", "connect_rejected"}, {"sessionId", incoming["sessionId"]}}));
  bob->expect_nothing_queued();
}

// With a 200 ms request timeout, alice gets connect_timeout. After that the session is no longer
// pending, so bob's late acceptance is answered with an error.
TEST_F(Loopback, UnansweredRequestTimesOut) {
  auto alice = registered("111111111");
  auto bob = registered("222222222");
  alice->send(request("111111111", "222222222"));
  EXPECT_EQ(alice->receive_json()["type"], "connect_pending");
  const json incoming = bob->receive_json();
  EXPECT_EQ(alice->receive_json(), (json{{"type", "connect_timeout"}, {"sessionId", incoming["sessionId"]}}));
  bob->send(response(incoming["sessionId"], true));
  EXPECT_EQ(bob->receive_json(),
            (json{{"type", "error"}, {"message", "No pending connection request with this sessionId"}}));
}

TEST_F(Loopback, OfflineTargetGivesConnectError) {
  auto alice = registered("111111111");
  alice->send(request("111111111", "999999999"));
  EXPECT_EQ(alice->receive_json(), (json{{"type", "connect_error"}, {"error", "Device 999999999 is not online"}}));
}

// Closing cleanly mid-session must notify the peer and free the ID. If the ID were still held, the
// new registrant's probe would first receive an "already in use" error.
TEST_F(Loopback, ClosingMidSessionTellsThePeerAndFreesTheId) {
  auto alice = registered("111111111");
  auto bob = registered("222222222");
  const auto session_id = pair(*alice, *bob);

  alice->close();
  EXPECT_EQ(bob->receive_json(),
            (json{{"type", "peer_disconnected"}, {"sessionId", session_id}, {"peerId", "111111111"}}));
  auto again = registered("111111111");
  again->expect_nothing_queued();
}

TEST_F(Loopback, DroppedConnectionEndsItsSessionToo) {
  auto alice = registered("111111111");
  auto bob = registered("222222222");
  const auto session_id = pair(*alice, *bob);
  bob->drop();
  EXPECT_EQ(alice->receive_json(),
            (json{{"type", "peer_disconnected"}, {"sessionId", session_id}, {"peerId", "222222222"}}));
}

// The second registrant with the same ID gets an error, and the first keeps its ID without being
// disturbed.
TEST_F(Loopback, IdHeldByAnotherSocketIsRefused) {
  auto alice = registered("111111111");
  auto impostor = registered("111111111");
  EXPECT_EQ(impostor->receive_json(), (json{{"type", "error"}, {"message", "ID 111111111 is already in use"}}));
  alice->expect_nothing_queued();
}

// carol is registered but claims alice's fromId. Both the chat and the connect_request are
// refused, and bob receives nothing.
TEST_F(Loopback, SpoofedSenderIsRefusedAndNothingIsRelayed) {
  auto alice = registered("111111111");
  auto bob = registered("222222222");
  auto carol = registered("333333333");
  pair(*alice, *bob);

  carol->send(json{{"type", "chat_message"}, {"fromId", "111111111"}, {"targetId", "222222222"}, {"text", "x"}});
  EXPECT_EQ(carol->receive_json(),
            (json{{"type", "error"}, {"message", "fromId does not match this connection's ID"}}));
  carol->send(request("111111111", "222222222"));
  EXPECT_EQ(carol->receive_json(),
            (json{{"type", "error"}, {"message", "fromId does not match this connection's ID"}}));
  bob->expect_nothing_queued();
}

// The frame is exactly 65536 bytes: the prefix, the x padding, and the two closing characters. It
// is still parsed and answered as an unknown type, while the table row one byte longer gets the
// socket closed.
TEST_F(Loopback, FrameJustUnderTheLimitIsAccepted) {
  auto alice = registered("111111111");
  std::string frame = R"({"type":"probe","pad":")";
  frame += std::string(64 * 1024 - frame.size() - 2, 'x') + "\"}";
  ASSERT_EQ(frame.size(), 64u * 1024u);
  alice->send(frame);
  EXPECT_EQ(alice->receive_json(), (json{{"type", "error"}, {"message", "Unknown message type"}}));
}

// One misbehaving client per row, beside a live session between alice and
// bob; "{session}" in a frame stands for that session's ID.
struct wire_abuse {
  // The row's name, used as the test name and by PrintTo.
  const char* name;
  // Whether the misbehaving client registers as 555555555 before it sends its frames.
  bool registers;
  std::vector<std::string> frames;  // sent as text unless `binary`
  bool binary;
  const char* error;     // the expected answer, or nullptr when a close is expected
  // The close code expected when error is nullptr; it is 0 in rows that expect an answer instead.
  unsigned close_code;   // expected close code when `error` is nullptr
};

// Makes gtest print a row by its name only, instead of dumping the frame vectors, which can be
// large.
void PrintTo(const wire_abuse& row, std::ostream* out) { *out << row.name; }

class WireAbuse : public Loopback, public testing::WithParamInterface<wire_abuse> {};

// This replaces only the first "{session}", whose length is the 9. Binary rows are sent without
// this substitution.
std::string with_session(std::string frame, const std::string& session_id) {
  if (auto at = frame.find("{session}"); at != std::string::npos) frame.replace(at, 9, session_id);
  return frame;
}

// Whatever mallory does, the alice and bob session must keep relaying in both directions and must
// get no stray frames.
TEST_P(WireAbuse, IsAnsweredOrClosedAndTheOtherSessionGoesOn) {
  const auto& row = GetParam();
  auto alice = registered("111111111");
  auto bob = registered("222222222");
  const auto session_id = pair(*alice, *bob);

  ws_client mallory(server.port());
  ASSERT_EQ(mallory.connect(), 101u);
  if (row.registers) mallory.register_as("555555555");
  for (const auto& frame : row.frames) {
    // Writing stops once a write fails, because the server may already have closed the socket, for
    // example part way through the flood.
    if (mallory.last_send_error) break;
    if (row.binary) mallory.send_binary(frame);
    else mallory.send(with_session(frame, session_id));
  }
  if (row.error) {
    EXPECT_EQ(mallory.receive_json(), (json{{"type", "error"}, {"message", row.error}}));
    mallory.expect_nothing_queued();
  } else {
    // The loop drains any frames until receive reports the close, then checks the close code the
    // server sent.
    while (mallory.receive()) {
    }
    EXPECT_EQ(mallory.close_code(), row.close_code);
  }

  alice->send(chat("222222222", "still here"));
  EXPECT_EQ(bob->receive_json()["text"], "still here");
  bob->send(chat("111111111", "me too"));
  EXPECT_EQ(alice->receive_json()["text"], "me too");
  alice->expect_nothing_queued();
  bob->expect_nothing_queued();
}

std::vector<std::string> repeated(const std::string& frame, int times) {
  return std::vector<std::string>(times, frame);
}

// 1009 and 1008 are the WebSocket close codes for a message that is too big and for a policy
// violation. The flood sends 200 frames, well above the 40 per second allowed by test_options.
// unknown_type uses a server-to-client type, which a client may not send. The before_register and
// taken_id rows skip registration on purpose.
INSTANTIATE_TEST_SUITE_P(
    Rows, WireAbuse,
    testing::Values(
        wire_abuse{"not_json", true, {"not json"}, false, "Message is not valid JSON", 0},
        wire_abuse{"not_an_object", true, {"[1]"}, false, "Message must be a JSON object", 0},
        wire_abuse{"missing_type", true, {R"({"text":"x"})"}, false, "Message has no type", 0},
        wire_abuse{"unknown_type", true, {R"({"type":"connect_accepted"})"}, false, "Unknown message type", 0},
        wire_abuse{"wrong_member_type", true, {R"({"type":"chat_message","targetId":222222222,"text":"x"})"},
                   false, "targetId must be nine digits", 0},
        wire_abuse{"before_register", false, {R"({"type":"chat_message","targetId":"222222222","text":"x"})"},
                   false, "Register before sending other messages", 0},
        wire_abuse{"taken_id", false, {R"({"type":"register","id":"111111111"})"}, false,
                   "ID 111111111 is already in use", 0},
        wire_abuse{"spoofed_sender", true,
                   {R"({"type":"chat_message","fromId":"111111111","targetId":"222222222","text":"x"})"},
                   false, "fromId does not match this connection's ID", 0},
        wire_abuse{"answer_to_their_session", true,
                   {R"({"type":"connect_response","sessionId":"{session}","accepted":true})"}, false,
                   "No pending connection request with this sessionId", 0},
        wire_abuse{"ending_their_session", true, {R"({"type":"disconnect","sessionId":"{session}"})"},
                   false, "No active session with this sessionId", 0},
        wire_abuse{"binary_frame", true, {R"({"type":"register","id":"555555555"})"}, true,
                   "Messages must be text frames", 0},
        wire_abuse{"frame_over_64_kib", true, {std::string(64 * 1024 + 1, ' ')}, false, nullptr, 1009},
        wire_abuse{"flood", true, repeated(R"({"type":"chat_message","targetId":"111111111","text":"x"})", 200),
                   false, nullptr, 1008}),
    [](const auto& info) { return std::string(info.param.name); });

// One upgrade attempt: the Origin header, if any, the request target, and the HTTP status expected
// for the upgrade.
struct origin_case {
  const char* name;
  std::optional<std::string> origin;  // "{self}" stands for http://127.0.0.1:PORT
  const char* target;
  unsigned status;
};

class UpgradeOrigin : public Loopback, public testing::WithParamInterface<origin_case> {};

TEST_P(UpgradeOrigin, DecidesWhetherTheSocketOpens) {
  const auto& row = GetParam();
  handshake_options options;
  options.target = row.target;
  if (row.origin) {
    // The page served by this server has an origin that includes the port chosen at run time, so
    // "{self}" is filled in here.
    options.origin = *row.origin == "{self}" ? "http://127.0.0.1:" + std::to_string(server.port())
                                              : *row.origin;
  }
  ws_client client(server.port());
  EXPECT_EQ(client.connect(options), row.status);
  // For an accepted upgrade, registering and probing proves that the socket really works.
  if (row.status == 101) {
    client.register_as("123123123");
    client.expect_nothing_queued();
  }
}

// Allowed origins are no Origin at all, the desktop scheme, and the server's own http origin on
// /ws, with or without a query. Another host or port, the opaque "null" origin and a lookalike
// desktop host get 403. A path other than a signaling path gets 404.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeOrigin,
    testing::Values(origin_case{"no_origin", std::nullopt, "/", 101},
                    origin_case{"desktop_page", "quorvane://localhost", "/", 101},
                    origin_case{"served_page_on_ws_path", "{self}", "/ws", 101},
                    origin_case{"served_page_with_query", "{self}", "/ws?v=1", 101},
                    origin_case{"other_site", "http://example.com", "/", 403},
                    origin_case{"other_port", "http://127.0.0.1:1", "/ws", 403},
                    origin_case{"opaque_origin", "null", "/", 403},
                    origin_case{"other_scheme_lookalike", "quorvane://localhost.example", "/", 403},
                    origin_case{"other_path", std::nullopt, "/viewer", 404}),
    [](const auto& info) { return std::string(info.param.name); });

// Returns the first embedded asset whose path ends in .js, or an empty string when there is none;
// the test then asserts that it found one.
std::string bundle_path() {
  for (const auto& entry : quorvane_lite_lib::assets::AssetTable::embedded().entries()) {
    if (entry.path.ends_with(".js")) return std::string(entry.path);
  }
  return {};
}

// Client-side routes, with or without a query, get the same start page as the root. The expected
// bytes come straight from assets::serve("/").
TEST_F(Loopback, ServesTheStartPageForTheRootAndForRoutes) {
  const auto start_page = quorvane_lite_lib::assets::serve("/").bytes;
  for (const char* path : {"/", "/viewer", "/chat?x=1"}) {
    const auto answer = http_request(server.port(), http::verb::get, path);
    EXPECT_EQ(answer.status, 200u) << path;
    EXPECT_EQ(answer.content_type, "text/html") << path;
    EXPECT_EQ(answer.body, start_page) << path;
    EXPECT_EQ(answer.full["Cache-Control"], "no-cache");
    EXPECT_EQ(answer.full["X-Content-Type-Options"], "nosniff");
  }
}

TEST_F(Loopback, ServesTheBundleAsJavaScript) {
  const auto path = bundle_path();
  ASSERT_FALSE(path.empty());
  const auto answer = http_request(server.port(), http::verb::get, path);
  EXPECT_EQ(answer.status, 200u);
  EXPECT_NE(answer.content_type.find("javascript"), std::string::npos) << answer.content_type;
  EXPECT_EQ(answer.body, *quorvane_lite_lib::assets::lookup(path));
}

// HEAD must report the same Content-Length as the GET body while sending no body; the client's
// parser skips the body for HEAD. POST gets 405 with an Allow header.
TEST_F(Loopback, HeadHasTheLengthButNoBodyAndOtherMethodsAreRefused) {
  const auto head = http_request(server.port(), http::verb::head, "/");
  EXPECT_EQ(head.status, 200u);
  EXPECT_EQ(head.full[http::field::content_length],
            std::to_string(quorvane_lite_lib::assets::serve("/").bytes.size()));
  EXPECT_TRUE(head.body.empty());

  const auto post = http_request(server.port(), http::verb::post, "/");
  EXPECT_EQ(post.status, 405u);
  EXPECT_EQ(post.full[http::field::allow], "GET, HEAD");
}

class LimitedServer : public Loopback {
 protected:
  static server_options limited() {
    auto options = test_options();
    // Two connections are allowed, so the third one in the test must be refused.
    options.max_connections = 2;
    return options;
  }
  LimitedServer() : Loopback(limited()) {}
};

class PingingServer : public Loopback {
 protected:
  static server_options pinging() {
    auto options = test_options();
    // A 50 ms ping interval makes the server give up quickly on a socket that never answers.
    options.ping_interval = std::chrono::milliseconds(50);
    return options;
  }
  PingingServer() : Loopback(pinging()) {}
};

// Probing both clients proves they hold their slots. A refused third connection may fail at the
// TCP step, where connect returns 0, or get a non-101 answer.
TEST_F(LimitedServer, RefusesConnectionsBeyondTheLimit) {
  auto first = registered("111111111");
  auto second = registered("222222222");
  first->expect_nothing_queued();
  second->expect_nothing_queued();
  ws_client third(server.port());
  EXPECT_NE(third.connect(), 101u);
}

TEST_F(PingingServer, SocketThatNeverAnswersPingsIsClosed) {
  ws_client silent(server.port());
  ASSERT_EQ(silent.connect(), 101u);
  const auto [bytes, end] = silent.read_raw_until_closed();
  EXPECT_GT(bytes, 0u);  // a ping came before the close
  // Both a clean end of stream and a reset are accepted, since the server may close either way.
  EXPECT_TRUE(end == net::error::eof || end == net::error::connection_reset) << end.message();
}

}  // namespace
}  // namespace quorvane_signal
