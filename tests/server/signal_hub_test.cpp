/*
 * Drives signal_hub only through join, handle, expire_request and leave, and checks the exact JSON
 * text of each delivery, the client it is addressed to, and the counts and device ids the hub
 * exposes. The frame helpers build client messages with ordered_json, so member order is fixed and
 * replies can be compared as whole strings. A parameterised table sends malformed or forbidden
 * frames into a hub that already holds one accepted session and one pending request. Each such
 * frame must produce exactly one error, sent back to its sender, with the snapshot unchanged.
 * Further fixtures walk through request, acceptance, rejection, timeout, chat, file chunks,
 * disconnect and socket loss.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "signal_hub.hpp"

namespace quorvane_signal {
namespace {

using json = nlohmann::ordered_json;

// These are connection handles passed to join and used as delivery targets; the nine-digit device
// ids are separate strings that only a register frame attaches to a handle.
constexpr client_id alice = 1;
constexpr client_id bob = 2;
constexpr client_id carol = 3;
constexpr client_id stranger = 4;  // connected, never registered

// Session IDs the hub hands out, in order: "session-1", "session-2", ...
signal_hub make_hub() {
  // The counter lives inside the mutable lambda, so each hub numbers its own sessions from 1.
  // Every fixture that calls make_hub can therefore name its first request "session-1" and its
  // second "session-2".
  return signal_hub([n = 0]() mutable { return "session-" + std::to_string(++n); });
}

// Builds a complete register frame. Rows that need a field missing or of the wrong type are
// written as raw strings instead.
std::string register_frame(const char* id, const char* hostname, const char* platform) {
  return json{{"type", "register"}, {"id", id}, {"hostname", hostname}, {"platform", platform}}
      .dump();
}

// fromId has to equal the id the sending connection registered with; the spoofing rows rely on
// that check.
std::string request_frame(const char* from, const char* to) {
  return json{{"type", "connect_request"}, {"fromId", from}, {"toId", to}}.dump();
}

// Answers the pending request named by session_id; only that request's target may send it.
std::string response_frame(const char* session_id, bool accepted) {
  return json{{"type", "connect_response"}, {"sessionId", session_id}, {"accepted", accepted}}
      .dump();
}

// The fixed timestamp makes the relayed chat text comparable byte for byte. One test omits the
// timestamp to see the hub add its own.
std::string chat_frame(const char* target, const char* text) {
  return json{{"type", "chat_message"},
              {"targetId", target},
              {"text", text},
              {"timestamp", "2026-12-16T09:00:00.000Z"}}
      .dump();
}

// ordered_json keeps "type" ahead of "message", so this string can be compared directly with the
// error text the hub produces.
std::string error_text(const char* message) {
  return json{{"type", "error"}, {"message", message}}.dump();
}

// Everything observable about the hub, to show that a bad frame changed nothing.
std::string snapshot(const signal_hub& hub) {
  // Any client without a device id prints "-". In HubWithSession that is stranger, so two equal
  // snapshots show that no count changed and no id was gained or lost.
  std::string text = std::to_string(hub.client_count()) + " clients, " +
                     std::to_string(hub.pending_request_count()) + " pending, " +
                     std::to_string(hub.active_session_count()) + " sessions;";
  for (client_id c : {alice, bob, carol, stranger}) text += " " + hub.device_id_of(c).value_or("-");
  return text;
}

// alice and bob share "session-1"; carol's request to bob waits as "session-2".
class HubWithSession : public testing::Test {
 protected:
  // The order of these calls builds the state the bad-input rows assume. All four clients join,
  // three of them register silently, alice's request becomes session-1 and bob accepts it, and
  // carol's request to bob takes the next id, session-2, and is left pending.
  void SetUp() override {
    hub.join(alice, "10.0.0.1");
    hub.join(bob, "10.0.0.2");
    hub.join(carol, "10.0.0.3");
    hub.join(stranger, "10.0.0.4");
    // An ASSERT inside SetUp stops the test before its body runs, so a registration that replied
    // would never be mistaken for a failure of the row under test.
    ASSERT_TRUE(hub.handle(alice, register_frame("111111111", "Linux PC", "Linux x86_64")).deliveries.empty());
    ASSERT_TRUE(hub.handle(bob, register_frame("222222222", "Windows PC", "Win32")).deliveries.empty());
    ASSERT_TRUE(hub.handle(carol, register_frame("333333333", "Linux PC", "Linux")).deliveries.empty());
    hub.handle(alice, request_frame("111111111", "222222222"));
    hub.handle(bob, response_frame("session-1", true));
    hub.handle(carol, request_frame("333333333", "222222222"));
    // Confirms the fixture before any row runs: session-1 is active, session-2 is pending, and
    // carol has no session.
    ASSERT_EQ(hub.active_session_count(), 1u);
    ASSERT_EQ(hub.pending_request_count(), 1u);
  }

  signal_hub hub = make_hub();
};

// One table row: the gtest name suffix, the sending client, the raw frame text and the exact
// message expected in the error reply.
struct bad_input {
  const char* name;
  client_id from;
  std::string frame;
  const char* answer;
};

// gtest prints a parameter through PrintTo when one is found, so a failure names the row instead
// of dumping its bytes.
void PrintTo(const bad_input& row, std::ostream* out) { *out << row.name; }

class BadInput : public HubWithSession, public testing::WithParamInterface<bad_input> {};

TEST_P(BadInput, GetsOneErrorToTheSenderAndChangesNothing) {
  const auto& row = GetParam();
  const std::string before = snapshot(hub);

  const auto result = hub.handle(row.from, row.frame);

  // A single delivery means the bad frame reached nobody but its sender.
  ASSERT_EQ(result.deliveries.size(), 1u);
  EXPECT_EQ(result.deliveries[0].to, row.from);
  EXPECT_EQ(result.deliveries[0].text, error_text(row.answer));
  // started_request is set only when a connect_request creates a pending entry, as the Pairing
  // test shows with "session-1"; no rejected frame may set it.
  EXPECT_FALSE(result.started_request);
  EXPECT_EQ(snapshot(hub), before);
}

// nested_arrays(3) gives "[[[]]]". At 30000 levels the text is still valid JSON whose top value is
// an array, so that row expects the not-an-object answer rather than a parse error.
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The rows cover each stage of checking: parsing, the object and type checks, per-type field
// types, registration state, matching of sender ids, pending and active lookups, and integer rules
// for chunks. The name lambda turns each row's name into the test suffix, and gtest requires every
// suffix to be unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, BadInput,
    testing::Values(
        bad_input{"not_json", alice, "hello", "Message is not valid JSON"},
        bad_input{"truncated_json", alice, R"({"type":"chat_message")", "Message is not valid JSON"},
        bad_input{"array", alice, "[1,2]", "Message must be a JSON object"},
        bad_input{"json_null", alice, "null", "Message must be a JSON object"},
        bad_input{"deeply_nested", alice, nested_arrays(30000), "Message must be a JSON object"},
        bad_input{"missing_type", alice, "{}", "Message has no type"},
        bad_input{"numeric_type", alice, R"({"type":5})", "Message type must be a string"},
        bad_input{"unknown_type", alice, R"({"type":"launch"})", "Unknown message type"},
        bad_input{"server_only_type", alice, R"({"type":"register_ok","id":"111111111"})",
                  "Unknown message type"},
        bad_input{"short_id", stranger, R"({"type":"register","id":"12345"})", "id must be nine digits"},
        bad_input{"numeric_id", stranger, R"({"type":"register","id":444444444})", "id must be nine digits"},
        bad_input{"hostname_not_text", stranger, R"({"type":"register","id":"444444444","hostname":5})",
                  "hostname must be a string"},
        bad_input{"id_held_by_another_socket", stranger, register_frame("222222222", "x", "y"),
                  "ID 222222222 is already in use"},
        bad_input{"second_id_on_one_socket", alice, register_frame("444444444", "x", "y"),
                  "This connection is already registered as 111111111"},
        bad_input{"chat_before_register", stranger, chat_frame("111111111", "hi"),
                  "Register before sending other messages"},
        bad_input{"request_before_register", stranger, request_frame("444444444", "111111111"),
                  "Register before sending other messages"},
        bad_input{"spoofed_request_sender", alice, request_frame("333333333", "222222222"),
                  "fromId does not match this connection's ID"},
        bad_input{"request_without_sender", alice, R"({"type":"connect_request","toId":"333333333"})",
                  "fromId must be a string"},
        bad_input{"request_to_malformed_id", alice, request_frame("111111111", "22222222x"),
                  "toId must be nine digits"},
        bad_input{"second_request_while_pending", carol, request_frame("333333333", "111111111"),
                  "A connection request is already pending"},
        bad_input{"answer_to_someone_elses_request", alice, response_frame("session-2", true),
                  "No pending connection request with this sessionId"},
        bad_input{"requester_answering_itself", carol, response_frame("session-2", true),
                  "No pending connection request with this sessionId"},
        bad_input{"answer_to_unknown_request", bob, response_frame("session-9", false),
                  "No pending connection request with this sessionId"},
        bad_input{"answer_not_boolean", bob,
                  R"({"type":"connect_response","sessionId":"session-2","accepted":"yes"})",
                  "accepted must be true or false"},
        bad_input{"answer_without_session", bob, R"({"type":"connect_response","sessionId":7,"accepted":true})",
                  "sessionId must be a string"},
        bad_input{"chat_outside_any_session", alice, chat_frame("333333333", "hi"),
                  "No active session with 333333333"},
        bad_input{"chat_text_not_text", alice,
                  R"({"type":"chat_message","targetId":"222222222","text":5})", "text must be a string"},
        bad_input{"chat_with_spoofed_sender", alice,
                  R"({"type":"chat_message","fromId":"333333333","targetId":"222222222","text":"hi"})",
                  "fromId does not match this connection's ID"},
        bad_input{"chat_timestamp_not_text", alice,
                  R"({"type":"chat_message","targetId":"222222222","text":"hi","timestamp":1})",
                  "timestamp must be a string"},
        bad_input{"chunk_negative_seq", alice,
                  R"({"type":"file_chunk","targetId":"222222222","transferId":"t","seq":-1,"data":"","total":1})",
                  "seq must be a non-negative integer"},
        bad_input{"chunk_fractional_total", alice,
                  R"({"type":"file_chunk","targetId":"222222222","transferId":"t","seq":0,"data":"","total":1.5})",
                  "total must be a non-negative integer"},
        bad_input{"chunk_without_data", alice,
                  R"({"type":"file_chunk","targetId":"222222222","transferId":"t","seq":0,"total":1})",
                  "data must be a string"},
        bad_input{"chunk_to_stranger", alice,
                  R"({"type":"file_chunk","targetId":"333333333","transferId":"t","seq":0,"data":"","total":1})",
                  "No active session with 333333333"},
        bad_input{"disconnect_by_outsider", carol, R"({"type":"disconnect","sessionId":"session-1"})",
                  "No active session with this sessionId"},
        bad_input{"disconnect_unknown", alice, R"({"type":"disconnect","sessionId":"session-9"})",
                  "No active session with this sessionId"}),
    [](const testing::TestParamInfo<bad_input>& info) { return std::string(info.param.name); });

// Two registered clients with no requests yet, so the first request in each test becomes
// "session-1".
class Pairing : public testing::Test {
 protected:
  void SetUp() override {
    hub.join(alice, "10.0.0.1");
    hub.join(bob, "10.0.0.2");
    hub.handle(alice, register_frame("111111111", "Linux PC", "Linux x86_64"));
    hub.handle(bob, register_frame("222222222", "Windows PC", "Win32"));
  }
  signal_hub hub = make_hub();
};

TEST_F(Pairing, RequestTellsTheRequesterItIsPendingAndTheTargetWhoAsks) {
  const auto result = hub.handle(alice, request_frame("111111111", "222222222"));

  ASSERT_EQ(result.deliveries.size(), 2u);
  EXPECT_EQ(result.deliveries[0].to, alice);
  // The requester is told first and in short form; the target's message carries the requester's
  // hostname, its platform and the address given to join.
  EXPECT_EQ(result.deliveries[0].text, R"({"type":"connect_pending","toId":"222222222"})");
  EXPECT_EQ(result.deliveries[1].to, bob);
  EXPECT_EQ(result.deliveries[1].text,
            R"({"type":"incoming_connection","sessionId":"session-1","fromId":"111111111",)"
            R"("fromInfo":{"hostname":"Linux PC","platform":"Linux x86_64","ip":"10.0.0.1"}})");
  // started_request carries the new pending session's id; it is the value expire_request later
  // takes.
  EXPECT_EQ(result.started_request, "session-1");
}

// peerInfo holds only hostname and platform, unlike fromInfo, which adds the address. The
// requester gets connect_accepted and the target gets connect_established.
TEST_F(Pairing, AcceptanceGivesEachSideThePeersDescription) {
  hub.handle(alice, request_frame("111111111", "222222222"));
  const auto result = hub.handle(bob, response_frame("session-1", true));

  ASSERT_EQ(result.deliveries.size(), 2u);
  EXPECT_EQ(result.deliveries[0].to, alice);
  EXPECT_EQ(result.deliveries[0].text,
            R"({"type":"connect_accepted","sessionId":"session-1","peerId":"222222222",)"
            R"("peerInfo":{"hostname":"Windows PC","platform":"Win32"}})");
  EXPECT_EQ(result.deliveries[1].to, bob);
  EXPECT_EQ(result.deliveries[1].text,
            R"({"type":"connect_established","sessionId":"session-1","peerId":"111111111",)"
            R"("peerInfo":{"hostname":"Linux PC","platform":"Linux x86_64"}})");
  EXPECT_EQ(hub.active_session_count(), 1u);
  EXPECT_EQ(hub.pending_request_count(), 0u);
}

// bob, who answered, receives nothing, and the request disappears without becoming a session.
TEST_F(Pairing, RejectionTellsOnlyTheRequester) {
  hub.handle(alice, request_frame("111111111", "222222222"));
  const auto result = hub.handle(bob, response_frame("session-1", false));

  ASSERT_EQ(result.deliveries.size(), 1u);
  EXPECT_EQ(result.deliveries[0].to, alice);
  EXPECT_EQ(result.deliveries[0].text, R"({"type":"connect_rejected","sessionId":"session-1"})");
  EXPECT_EQ(hub.active_session_count(), 0u);
  EXPECT_EQ(hub.pending_request_count(), 0u);
}

// The first expire_request on a pending id sends connect_timeout to the requester and removes the
// entry. A second call returns no deliveries, and bob's late answer gets the no-pending error. The
// id counter keeps going, so the new request is "session-2". Once that request is accepted,
// expiring it changes nothing and the session remains.
TEST_F(Pairing, UnansweredRequestTimesOutOnceAndAnAnsweredOneNever) {
  hub.handle(alice, request_frame("111111111", "222222222"));
  const auto expired = hub.expire_request("session-1");
  ASSERT_EQ(expired.deliveries.size(), 1u);
  EXPECT_EQ(expired.deliveries[0].to, alice);
  EXPECT_EQ(expired.deliveries[0].text, R"({"type":"connect_timeout","sessionId":"session-1"})");
  EXPECT_TRUE(hub.expire_request("session-1").deliveries.empty());
  EXPECT_EQ(hub.handle(bob, response_frame("session-1", true)).deliveries[0].text,
            error_text("No pending connection request with this sessionId"));

  hub.handle(alice, request_frame("111111111", "222222222"));
  hub.handle(bob, response_frame("session-2", true));
  EXPECT_TRUE(hub.expire_request("session-2").deliveries.empty());
  EXPECT_EQ(hub.active_session_count(), 1u);
}

// A request refused at target lookup. It is answered as connect_error with an "error" member, not
// with the generic error type.
struct refused_request {
  const char* name;
  const char* to;
  const char* error;
};

void PrintTo(const refused_request& row, std::ostream* out) { *out << row.name; }

class RefusedRequest : public Pairing, public testing::WithParamInterface<refused_request> {};

// Neither refusal may leave a pending entry, so nothing would later time out.
TEST_P(RefusedRequest, AnswersConnectErrorAndLeavesNothingPending) {
  const auto result = hub.handle(alice, request_frame("111111111", GetParam().to));
  ASSERT_EQ(result.deliveries.size(), 1u);
  EXPECT_EQ(result.deliveries[0].to, alice);
  EXPECT_EQ(result.deliveries[0].text,
            json({{"type", "connect_error"}, {"error", GetParam().error}}).dump());
  EXPECT_EQ(hub.pending_request_count(), 0u);
}

// "offline" names an id that no connection has registered; "self" names alice's own id.
INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedRequest,
    testing::Values(refused_request{"offline", "999999999", "Device 999999999 is not online"},
                    refused_request{"self", "111111111", "Cannot connect to your own ID"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairing plus an accepted "session-1" between alice and bob.
class InSession : public Pairing {
 protected:
  void SetUp() override {
    Pairing::SetUp();
    hub.handle(alice, request_frame("111111111", "222222222"));
    hub.handle(bob, response_frame("session-1", true));
  }
};

// The hub inserts fromId right after type and keeps the rest in order. Parsing and re-dumping the
// expected literal puts it in the library's own serialisation, so the comparison tests content and
// member order rather than how the quotes and Korean text were escaped in source.
TEST_F(InSession, ChatGoesBothWaysWithTheSenderAdded) {
  auto to_bob = hub.handle(alice, chat_frame("222222222", "안녕 \"bob\""));
  ASSERT_EQ(to_bob.deliveries.size(), 1u);
  EXPECT_EQ(to_bob.deliveries[0].to, bob);
  EXPECT_EQ(to_bob.deliveries[0].text,
            json::parse(R"({"type":"chat_message","fromId":"111111111","targetId":"222222222",)"
                        R"("text":"안녕 \"bob\"","timestamp":"2026-12-16T09:00:00.000Z"})")
                .dump());

  auto to_alice = hub.handle(bob, chat_frame("111111111", "hi"));
  ASSERT_EQ(to_alice.deliveries.size(), 1u);
  EXPECT_EQ(to_alice.deliveries[0].to, alice);
  EXPECT_EQ(json::parse(to_alice.deliveries[0].text)["fromId"], "222222222");
}

// With no timestamp in the frame, the hub supplies one. Only its type and its length, which
// matches the format of the fixed timestamp, are checked, because its value depends on the clock.
TEST_F(InSession, ChatWithoutTimestampGetsTheServersTime) {
  auto result = hub.handle(
      alice, R"({"type":"chat_message","fromId":"111111111","targetId":"222222222","text":"x"})");
  ASSERT_EQ(result.deliveries.size(), 1u);
  const auto relayed = json::parse(result.deliveries[0].text);
  EXPECT_TRUE(relayed["timestamp"].is_string());
  EXPECT_EQ(relayed["timestamp"].get<std::string>().size(), std::string("2026-12-16T09:00:00.000Z").size());
}

// Every member except the inserted fromId comes through with its value and position unchanged.
TEST_F(InSession, FileChunkIsRelayedUnchangedWithTheSender) {
  auto result = hub.handle(
      alice,
      R"({"type":"file_chunk","targetId":"222222222","transferId":"t-1","seq":3,"data":"QUJD","total":9})");
  ASSERT_EQ(result.deliveries.size(), 1u);
  EXPECT_EQ(result.deliveries[0].to, bob);
  EXPECT_EQ(result.deliveries[0].text,
            R"({"type":"file_chunk","fromId":"111111111","targetId":"222222222","transferId":"t-1",)"
            R"("seq":3,"data":"QUJD","total":9})");
}

// Either member may end the session. The other member is told who left, and later chat between
// them gets the no-active-session error.
TEST_F(InSession, DisconnectTellsThePeerAndEndsTheSession) {
  auto result = hub.handle(bob, R"({"type":"disconnect","sessionId":"session-1"})");
  ASSERT_EQ(result.deliveries.size(), 1u);
  EXPECT_EQ(result.deliveries[0].to, alice);
  EXPECT_EQ(result.deliveries[0].text,
            R"({"type":"peer_disconnected","sessionId":"session-1","peerId":"222222222"})");
  EXPECT_EQ(hub.active_session_count(), 0u);
  EXPECT_EQ(hub.handle(alice, chat_frame("222222222", "still there?")).deliveries[0].text,
            error_text("No active session with 222222222"));
}

// Losing the socket has the same effect for the peer as a disconnect frame, and it also releases
// the device id. carol, joining here for the first time, can then register "111111111" without any
// reply.
TEST_F(InSession, SocketEndTellsThePeerAndFreesTheId) {
  auto result = hub.leave(alice);
  ASSERT_EQ(result.deliveries.size(), 1u);
  EXPECT_EQ(result.deliveries[0].to, bob);
  EXPECT_EQ(result.deliveries[0].text,
            R"({"type":"peer_disconnected","sessionId":"session-1","peerId":"111111111"})");
  EXPECT_EQ(hub.active_session_count(), 0u);

  hub.join(carol, "10.0.0.3");
  EXPECT_TRUE(hub.handle(carol, register_frame("111111111", "Linux PC", "Linux")).deliveries.empty());
  EXPECT_EQ(hub.device_id_of(carol), "111111111");
}

// When the target leaves, the requester is told and the pending entry goes away, so the later
// expire_request finds nothing to report.
TEST_F(Pairing, TargetGoingOfflineFailsTheWaitingRequest) {
  hub.handle(alice, request_frame("111111111", "222222222"));
  auto result = hub.leave(bob);
  ASSERT_EQ(result.deliveries.size(), 1u);
  EXPECT_EQ(result.deliveries[0].to, alice);
  EXPECT_EQ(result.deliveries[0].text,
            R"({"type":"connect_error","error":"Device 222222222 went offline"})");
  EXPECT_EQ(hub.pending_request_count(), 0u);
  EXPECT_TRUE(hub.expire_request("session-1").deliveries.empty());
}

// When the requester leaves, nobody is told anything, and the target's later answer finds no
// pending request.
TEST_F(Pairing, RequesterGoingOfflineDropsItsRequestSilently) {
  hub.handle(alice, request_frame("111111111", "222222222"));
  EXPECT_TRUE(hub.leave(alice).deliveries.empty());
  EXPECT_EQ(hub.pending_request_count(), 0u);
  EXPECT_EQ(hub.handle(bob, response_frame("session-1", true)).deliveries[0].text,
            error_text("No pending connection request with this sessionId"));
}

// Registering the same id again on the same connection is accepted without a reply and replaces
// the description, which shows up in the incoming_connection text sent to bob (deliveries[1]).
TEST_F(Pairing, RegisteringTheSameIdAgainIsSilentAndUpdatesTheDescription) {
  EXPECT_TRUE(hub.handle(alice, register_frame("111111111", "Renamed", "Other")).deliveries.empty());
  auto result = hub.handle(alice, request_frame("111111111", "222222222"));
  EXPECT_NE(result.deliveries[1].text.find(R"("hostname":"Renamed","platform":"Other")"),
            std::string::npos);
}

// Missing hostname and platform are relayed as empty strings, while the address still comes from
// join. carol's request is the first in this hub, hence "session-1".
TEST_F(Pairing, RegisterWithoutDescriptionSendsEmptyTextsThePageReplaces) {
  hub.join(carol, "10.0.0.3");
  hub.handle(carol, R"({"type":"register","id":"333333333"})");
  auto result = hub.handle(carol, request_frame("333333333", "111111111"));
  EXPECT_EQ(result.deliveries[1].text,
            R"({"type":"incoming_connection","sessionId":"session-1","fromId":"333333333",)"
            R"("fromInfo":{"hostname":"","platform":"","ip":"10.0.0.3"}})");
}

// bob holds two sessions, and a chat is routed by targetId to the peer of the session with that
// target. carol shares no session with alice, so her chat to alice is refused.
TEST_F(Pairing, ChatReachesOnlyTheMemberOfTheSessionItNames) {
  hub.join(carol, "10.0.0.3");
  hub.handle(carol, register_frame("333333333", "c", "c"));
  hub.handle(alice, request_frame("111111111", "222222222"));
  hub.handle(bob, response_frame("session-1", true));
  hub.handle(carol, request_frame("333333333", "222222222"));
  hub.handle(bob, response_frame("session-2", true));

  auto to_carol = hub.handle(bob, chat_frame("333333333", "for carol"));
  ASSERT_EQ(to_carol.deliveries.size(), 1u);
  EXPECT_EQ(to_carol.deliveries[0].to, carol);
  EXPECT_EQ(hub.handle(carol, chat_frame("111111111", "to alice")).deliveries[0].text,
            error_text("No active session with 111111111"));
}

// The hostname holds quotes and JSON-like text. Because it is escaped as one string on output,
// parsing the delivery returns the true type and the hostname unchanged.
TEST(SessionIds, AreTextNotInterpretedWhenRelayedBack) {
  // A hostname full of JSON syntax travels as one string member.
  auto hub = make_hub();
  hub.join(alice, "::1");
  hub.join(bob, "::1");
  hub.handle(alice, register_frame("111111111", R"(","type":"error)", "p"));
  hub.handle(bob, register_frame("222222222", "b", "p"));
  auto result = hub.handle(alice, request_frame("111111111", "222222222"));
  const auto incoming = json::parse(result.deliveries[1].text);
  EXPECT_EQ(incoming["type"], "incoming_connection");
  EXPECT_EQ(incoming["fromInfo"]["hostname"], R"(","type":"error)");
}

}  // namespace
}  // namespace quorvane_signal
