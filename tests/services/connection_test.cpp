/*
 * Exercises connect_to_peer, disconnect, get_connection_stats, send_chat_message and send_file
 * through the harness dispatcher, and also calls network::Connection directly. A table fixes which
 * remote ids are accepted: ASCII spaces are removed, then exactly nine ASCII digits must remain.
 * Other tests check log records, the bound port of the stored connection, replacement on a second
 * connect, a single close across repeated disconnects, and the count of live background tasks.
 * That count rises to three for each connection and must fall back to zero. Because tasks end on
 * other threads, the tests wait through eventually instead of checking once.
 */
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

#include "command_harness.hpp"
#include "network/connection.hpp"

namespace quorvane_lite_lib::testing_support {
namespace {

using namespace std::chrono_literals;

// Polls a condition that background tasks make true; the bound only turns a hang into a failure.
template <class Condition>
bool eventually(Condition condition) {
  // 3000 polls of 10 ms give about thirty seconds. The condition is checked once more after the
  // loop, so a change during the last sleep still counts.
  for (int i = 0; i < 3000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return condition();
}

// Both connect_to_peer and get_connection_stats reply with this text. connect echoes the id as
// typed, while stats show the stored id with the spaces removed.
std::string connection_info(const std::string& remote_id) {
  return R"({"remote_id":")" + remote_id + R"(","status":"connected","latency_ms":15,"bandwidth_mbps":2.4,"fps":60})";
}

struct IdCase {
  const char* name;
  std::string remote_id;
  bool accepted;
};

class RemoteIds : public CommandHarness, public ::testing::WithParamInterface<IdCase> {};

// A refused id must leave no stored connection, so stats are null exactly when the row expects
// rejection.
TEST_P(RemoteIds, AreAcceptedOnlyAsNineAsciiDigitsAfterRemovingSpaces) {
  const auto& c = GetParam();
  const auto expected = c.accepted ? Outcome::resolved(connection_info(c.remote_id)) : Outcome::rejected("Invalid remote ID format");
  EXPECT_EQ(connect(c.remote_id), expected);
  EXPECT_EQ(call("get_connection_stats").payload == "null", !c.accepted);
}

// Only the plain ASCII space is removed, including around the ends. Tabs, no-break spaces, hyphens
// and non-ASCII digits all fail, while an all-zero id passes.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteIds,
    ::testing::Values(IdCase{"Grouped", "123 456 789", true}, IdCase{"Plain", "123456789", true},
                      IdCase{"OddlyGrouped", "12 345 6789", true}, IdCase{"AllZero", "000000000", true},
                      IdCase{"PaddedWithSpaces", "  123456789 ", true}, IdCase{"EightDigits", "12345678", false},
                      IdCase{"TenDigits", "1234567890", false}, IdCase{"EightDigitsAndALetter", "12345678a", false},
                      IdCase{"Tabs", "123\t456\t789", false}, IdCase{"NoBreakSpaces", "123\u00a0456\u00a0789", false},
                      IdCase{"Hyphens", "123-456-789", false}, IdCase{"FullWidthDigits", "\uff11\uff12\uff13\uff14\uff15\uff16\uff17\uff18\uff19", false},
                      IdCase{"ArabicIndicDigits", "\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669", false},
                      IdCase{"Empty", "", false}, IdCase{"OnlySpaces", "         ", false}),
    [](const auto& info) { return std::string(info.param.name); });

class PeerConnection : public CommandHarness {
 protected:
  template <class F>
  auto with_stored(F f) {
    // Runs f on the stored optional inside the slot's accessor and returns whatever f returns.
    return state_->connection.with([&](std::optional<network::Connection>& stored) { return f(stored); });
  }
  // Counts captured records that equal the given text exactly, so a test can assert that a message
  // appeared once.
  long count_of(const std::string& record) const {
    const auto all = records();
    return std::count(all.begin(), all.end(), record);
  }
};

TEST_F(PeerConnection, StatisticsShowTheStoredIdWithoutSpaces) {
  EXPECT_EQ(connect("123 456 789"), Outcome::resolved(connection_info("123 456 789")));
  EXPECT_EQ(call("get_connection_stats"), Outcome::resolved(connection_info("123456789")));
  EXPECT_EQ(call("disconnect"), Outcome::resolved("null"));
  EXPECT_EQ(call("get_connection_stats"), Outcome::resolved("null"));
}

TEST_F(PeerConnection, LogsCreationBindingAndTheCommand) {
  capture_logs("info");
  ASSERT_TRUE(connect("123 456 789").taken);
  // The port is read from the stored connection's socket. It must be nonzero and must appear in
  // the bind log line.
  const auto port = with_stored([](auto& stored) { return stored->local_endpoint().port(); });
  EXPECT_NE(port, 0);
  EXPECT_EQ(records(), (std::vector<std::string>{
                           "INFO  quorvane_lite_lib] Connecting to peer: 123 456 789",
                           "INFO  quorvane_lite_lib::network] Creating connection to 123456789",
                           "INFO  quorvane_lite_lib::network] Bound to local address: 0.0.0.0:" + std::to_string(port)}));
}

TEST_F(PeerConnection, AnInvalidIdIsLoggedAndNothingElseHappens) {
  capture_logs("trace");
  EXPECT_EQ(connect("12 34"), Outcome::rejected("Invalid remote ID format"));
  EXPECT_EQ(records(), std::vector<std::string>{"INFO  quorvane_lite_lib] Connecting to peer: 12 34"});
  EXPECT_EQ(network::Connection::live_tasks(), 0u);
}

// Replacing the first connection closes it exactly once. The stats then show the second id, and
// the task count settles at three, which belongs to the new connection alone.
TEST_F(PeerConnection, ASecondConnectStopsAndReplacesTheFirst) {
  capture_logs("info");
  ASSERT_TRUE(connect("111111111").taken);
  ASSERT_TRUE(connect("222 222 222").taken);
  EXPECT_EQ(count_of("INFO  quorvane_lite_lib::network] Connection to 111111111 closed"), 1);
  EXPECT_EQ(call("get_connection_stats"), Outcome::resolved(connection_info("222222222")));
  EXPECT_TRUE(eventually([] { return network::Connection::live_tasks() == 3; }))
      << network::Connection::live_tasks() << " tasks";
}

// Each disconnect call logs its own message, but only the first finds a connection to close.
TEST_F(PeerConnection, DisconnectTwiceStopsTheConnectionOnce) {
  capture_logs("info");
  ASSERT_TRUE(connect("123456789").taken);
  EXPECT_EQ(call("disconnect"), Outcome::resolved("null"));
  EXPECT_EQ(call("disconnect"), Outcome::resolved("null"));
  EXPECT_EQ(count_of("INFO  quorvane_lite_lib] Disconnecting..."), 2);
  EXPECT_EQ(count_of("INFO  quorvane_lite_lib::network] Connection to 123456789 closed"), 1);
  EXPECT_TRUE(eventually([] { return network::Connection::live_tasks() == 0; }));
}

TEST_F(PeerConnection, ChatAndFileNeedAConnectionAndLog) {
  capture_logs("info");
  // With no connection, send_file is rejected before anything is logged.
  EXPECT_EQ(call("send_file", json{{"localPath", "a"}, {"remotePath", "b"}}), Outcome::rejected("Not connected"));
  EXPECT_TRUE(records().empty());
  ASSERT_TRUE(connect("123456789").taken);
  EXPECT_EQ(call("send_chat_message", json{{"message", "안녕"}}), Outcome::resolved("null"));
  const auto first = call("send_file", json{{"localPath", "/home/a.txt"}, {"remotePath", "/tmp/a.txt"}});
  const auto second = call("send_file", json{{"localPath", "/home/a.txt"}, {"remotePath", "/tmp/a.txt"}});
  // Each reply is a quoted lowercase version-4 UUID; the two calls must give different ids, and
  // the first id appears in the transfer log line.
  const std::regex uuid_v4_json(R"("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")");
  ASSERT_TRUE(std::regex_match(first.payload, uuid_v4_json)) << first;
  ASSERT_TRUE(std::regex_match(second.payload, uuid_v4_json)) << second;
  EXPECT_NE(first.payload, second.payload);
  const auto transfer_id = json::parse(first.payload).get<std::string>();
  EXPECT_EQ(count_of("INFO  quorvane_lite_lib] Chat message: 안녕"), 1);
  EXPECT_EQ(count_of("INFO  quorvane_lite_lib] File transfer started: /home/a.txt -> /tmp/a.txt (" + transfer_id + ")"), 1);
}

// Sends one datagram from a separate socket to the connection's port on loopback. The read counter
// must reach 1, the stats must stay as they were, and no WARN record may appear.
TEST_F(PeerConnection, ADatagramSentToTheLocalPortIsReadAndIgnored) {
  capture_logs("trace");
  ASSERT_TRUE(connect("123456789").taken);
  const auto port = with_stored([](auto& stored) { return stored->local_endpoint().port(); });
  boost::asio::io_context io;
  boost::asio::ip::udp::socket sender(io, boost::asio::ip::udp::v4());
  const std::string datagram = "hello";
  sender.send_to(boost::asio::buffer(datagram), {boost::asio::ip::make_address_v4("127.0.0.1"), port});
  EXPECT_TRUE(eventually([&] { return with_stored([](auto& stored) { return stored->datagrams_read(); }) == 1; }));
  EXPECT_EQ(call("get_connection_stats"), Outcome::resolved(connection_info("123456789")));
  for (const auto& record : records()) EXPECT_EQ(record.find("WARN"), std::string::npos) << record;
}

TEST_F(PeerConnection, DisconnectEndsAllThreeTasks) {
  ASSERT_TRUE(connect("123456789").taken);
  EXPECT_EQ(network::Connection::live_tasks(), 3u);
  ASSERT_EQ(call("disconnect"), Outcome::resolved("null"));
  // The receive task would otherwise sit in its five-second wait; stop wakes it.
  EXPECT_TRUE(eventually([] { return network::Connection::live_tasks() == 0; }));
}

// open returns a variant. A bind failure yields a ConnectError whose message is only the top-level
// text and whose cause is set, and no task is left running.
TEST_F(PeerConnection, ABindFailureShowsOnlyTheTopLevelText) {
  // An address this host does not own cannot be bound.
  auto opened = network::Connection::open(pool_.get_executor(), "123456789",
                                          {boost::asio::ip::make_address_v4("192.0.2.1"), 0});
  ASSERT_TRUE(std::holds_alternative<network::ConnectError>(opened));
  const auto& error = std::get<network::ConnectError>(opened);
  EXPECT_EQ(error.message, "Failed to bind UDP socket");
  EXPECT_TRUE(error.cause);
  EXPECT_EQ(network::Connection::live_tasks(), 0u);
}

}  // namespace
}  // namespace quorvane_lite_lib::testing_support
