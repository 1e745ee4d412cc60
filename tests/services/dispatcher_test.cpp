/*
 * Drives the command dispatcher through the test harness and checks, for each command name and
 * payload, whether the call is taken and its exact resolved JSON or rejection text. Arguments are
 * decoded key by key and the first failing key is reported, and argument errors come before the
 * connection check. A few cases build their own Invoke and InvokeContext and call dispatch
 * directly. They show that quick commands answer before dispatch returns and that a missing
 * managed state turns into a rejection instead of running the command.
 */
#include "command_harness.hpp"
#include "lib/device_info.hpp"

namespace quorvane_lite_lib::testing_support {
namespace {

// Chooses whether the case first opens a connection through the harness; that connect must be
// taken before the call under test runs.
enum class Link { none, connected };

struct CallCase {
  const char* name;
  std::string command;
  shell::InvokePayload payload;
  Link link;
  Outcome expected;
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
std::ostream& operator<<(std::ostream& out, const CallCase& c) { return out << c.name; }

class DispatcherCalls : public CommandHarness, public ::testing::WithParamInterface<CallCase> {};

TEST_P(DispatcherCalls, AnswersWithTheResultOrTheExactErrorText) {
  const auto& c = GetParam();
  if (c.link == Link::connected) {
    ASSERT_TRUE(connect("123456789").taken);
  }
  EXPECT_EQ(call(c.command, c.payload), c.expected);
}

// x is an integer and y a fraction, so both kinds must pass as numbers; with and without take the
// base by value, leaving mouse_move unchanged for the other cases.
const json mouse_move = {{"eventType", "mouse_move"}, {"x", 10}, {"y", 20.5}};
json with(json base, const char* key, json value) {
  base[key] = std::move(value);
  return base;
}
json without(json base, const char* key) {
  base.erase(key);
  return base;
}
// A bytes payload carries no named keys, so commands that need arguments reject it, while
// argument-free commands such as disconnect ignore it.
shell::InvokePayload bytes() { return shell::BytesPayload{{1, 2, 3}}; }

// Missing keys are reported in the order each command reads them: connect_to_peer reads remoteId
// before password, and send_input_event reads eventType before x. A case with several faults
// therefore names only the first. A JSON null payload counts as having no keys, while an array or
// string is rejected as not being a map. Null button and key count as absent. Names must match
// exactly, so other letter case, a trailing blank or an empty name leaves the call not taken.
INSTANTIATE_TEST_SUITE_P(
    Table, DispatcherCalls,
    ::testing::Values(
        CallCase{"StatsWithoutConnectionAreNull", "get_connection_stats", json::object(), Link::none, Outcome::resolved("null")},
        CallCase{"ConnectWithoutArguments", "connect_to_peer", json::object(), Link::none,
                 Outcome::rejected("command connect_to_peer missing required key remoteId")},
        CallCase{"ConnectWithNullArguments", "connect_to_peer", json(nullptr), Link::none,
                 Outcome::rejected("command connect_to_peer missing required key remoteId")},
        CallCase{"ConnectWithoutPassword", "connect_to_peer", json{{"remoteId", "123456789"}}, Link::none,
                 Outcome::rejected("command connect_to_peer missing required key password")},
        CallCase{"ConnectWithNumericId", "connect_to_peer", json{{"remoteId", 5}, {"password", "x"}}, Link::none,
                 Outcome::rejected("invalid args `remoteId` for command `connect_to_peer`: invalid type: integer `5`, expected a string")},
        CallCase{"ConnectStopsAtTheFirstFailingKey", "connect_to_peer", json{{"remoteId", nullptr}}, Link::none,
                 Outcome::rejected("invalid args `remoteId` for command `connect_to_peer`: invalid type: null, expected a string")},
        CallCase{"ConnectWithNumericPassword", "connect_to_peer", json{{"remoteId", "123456789"}, {"password", 1.5}}, Link::none,
                 Outcome::rejected("invalid args `password` for command `connect_to_peer`: invalid type: floating point `1.5`, expected a string")},
        CallCase{"ConnectWithBytes", "connect_to_peer", bytes(), Link::none,
                 Outcome::rejected("command connect_to_peer expected a value for key remoteId but the IPC call used a bytes payload")},
        CallCase{"ConnectWithAnArray", "connect_to_peer", json::array({"123456789", "x"}), Link::none,
                 Outcome::rejected("invalid args `remoteId` for command `connect_to_peer`: invalid type: sequence, expected a map of named arguments")},
        CallCase{"ConnectWithAString", "connect_to_peer", json("123456789"), Link::none,
                 Outcome::rejected("invalid args `remoteId` for command `connect_to_peer`: invalid type: string \"123456789\", expected a map of named arguments")},
        CallCase{"ConnectWithShortId", "connect_to_peer", json{{"remoteId", "12345678"}, {"password", ""}}, Link::none,
                 Outcome::rejected("Invalid remote ID format")},
        CallCase{"ChatWithoutMessage", "send_chat_message", json{{"text", "hi"}}, Link::connected,
                 Outcome::rejected("command send_chat_message missing required key message")},
        CallCase{"ChatWithObjectMessage", "send_chat_message", json{{"message", json::object()}}, Link::connected,
                 Outcome::rejected("invalid args `message` for command `send_chat_message`: invalid type: map, expected a string")},
        CallCase{"ChatWithoutConnection", "send_chat_message", json{{"message", "hi"}}, Link::none, Outcome::rejected("Not connected")},
        CallCase{"ChatWithConnection", "send_chat_message", json{{"message", "hi"}}, Link::connected, Outcome::resolved("null")},
        CallCase{"FileWithoutRemotePath", "send_file", json{{"localPath", "/tmp/a"}}, Link::connected,
                 Outcome::rejected("command send_file missing required key remotePath")},
        CallCase{"FileWithBooleanPath", "send_file", json{{"localPath", true}, {"remotePath", "b"}}, Link::connected,
                 Outcome::rejected("invalid args `localPath` for command `send_file`: invalid type: boolean `true`, expected a string")},
        CallCase{"FileWithBytes", "send_file", bytes(), Link::connected,
                 Outcome::rejected("command send_file expected a value for key localPath but the IPC call used a bytes payload")},
        CallCase{"FileWithoutConnection", "send_file", json{{"localPath", "a"}, {"remotePath", "b"}}, Link::none,
                 Outcome::rejected("Not connected")},
        CallCase{"InputWithoutX", "send_input_event", without(mouse_move, "x"), Link::none,
                 Outcome::rejected("command send_input_event missing required key x")},
        CallCase{"InputWithoutXOrEventType", "send_input_event", json{{"y", 1}}, Link::connected,
                 Outcome::rejected("command send_input_event missing required key eventType")},
        CallCase{"InputWithTextualY", "send_input_event", with(mouse_move, "y", "1"), Link::connected,
                 Outcome::rejected("invalid args `y` for command `send_input_event`: invalid type: string \"1\", expected a number")},
        CallCase{"InputWithNumericButton", "send_input_event", with(mouse_move, "button", 3), Link::connected,
                 Outcome::rejected("invalid args `button` for command `send_input_event`: invalid type: integer `3`, expected a string")},
        CallCase{"InputWithArrayKey", "send_input_event", with(mouse_move, "key", json::array()), Link::connected,
                 Outcome::rejected("invalid args `key` for command `send_input_event`: invalid type: sequence, expected a string")},
        CallCase{"InputWithBytes", "send_input_event", bytes(), Link::connected,
                 Outcome::rejected("command send_input_event expected a value for key eventType but the IPC call used a bytes payload")},
        CallCase{"InputWithoutButton", "send_input_event", with(mouse_move, "eventType", "mouse_down"), Link::connected, Outcome::resolved("null")},
        CallCase{"InputWithNullButtonAndKey", "send_input_event", with(with(mouse_move, "button", nullptr), "key", nullptr), Link::connected,
                 Outcome::resolved("null")},
        CallCase{"InputWithoutConnection", "send_input_event", mouse_move, Link::none, Outcome::rejected("Not connected")},
        CallCase{"DisconnectIgnoresBytes", "disconnect", bytes(), Link::connected, Outcome::resolved("null")},
        CallCase{"DisconnectWithoutConnection", "disconnect", json::array(), Link::none, Outcome::resolved("null")},
        CallCase{"StartCaptureIgnoresItsPayload", "start_screen_capture", json("junk"), Link::none, Outcome::resolved("null")},
        CallCase{"StopCaptureIgnoresBytes", "stop_screen_capture", bytes(), Link::none, Outcome::resolved("null")},
        CallCase{"OtherLetterCaseIsNotTaken", "Get_Device_Info", json::object(), Link::none, Outcome::not_taken()},
        CallCase{"UpperCaseIsNotTaken", "GET_CONNECTION_STATS", json::object(), Link::none, Outcome::not_taken()},
        CallCase{"TrailingBlankIsNotTaken", "disconnect ", json::object(), Link::none, Outcome::not_taken()},
        CallCase{"UnknownNameIsNotTaken", "send_files", json::object(), Link::none, Outcome::not_taken()},
        CallCase{"EmptyNameIsNotTaken", "", json::object(), Link::none, Outcome::not_taken()}),
    [](const auto& info) { return std::string(info.param.name); });

class QuickCommands : public CommandHarness {};

// An empty bytes payload is accepted because get_device_info reads no arguments. The reply must be
// the compact dump with keys in the order id, password, hostname, platform, which is why the
// expected value is an ordered_json.
TEST_F(QuickCommands, DeviceInfoCarriesTheStartUpIdentityInKeyOrder) {
  const auto outcome = call("get_device_info", shell::BytesPayload{});
  ASSERT_EQ(outcome.kind, shell::Reply::Kind::resolved);
  const auto expected = nlohmann::ordered_json{
      {"id", state_->device_id}, {"password", state_->password}, {"hostname", read_host_name()}, {"platform", "linux"}};
  EXPECT_EQ(outcome.payload, expected.dump());
}

// Each refresh returns a quoted JSON string of eight alphabet characters, and the device info
// afterwards equals the earlier one, so a refresh never replaces the password held in the state.
TEST_F(QuickCommands, RefreshedPasswordsAreNewAndNotStored) {
  const auto before = call("get_device_info");
  const auto first = call("refresh_password");
  const auto second = call("refresh_password", json::array());
  const std::regex password_json(R"("[abcdefghijkmnpqrstuvwxyz23456789]{8}")");
  EXPECT_TRUE(std::regex_match(first.payload, password_json)) << first;
  EXPECT_TRUE(std::regex_match(second.payload, password_json)) << second;
  // Two equal draws have probability 32^-8; a match means the generator is broken.
  EXPECT_NE(first.payload, second.payload);
  EXPECT_EQ(call("get_device_info"), before);
}

// The responder only sets a flag, and the flag is read right after dispatch returns. These three
// commands must therefore answer on the calling thread rather than through the pool executor the
// context offers.
TEST_F(QuickCommands, AnswerBeforeDispatchReturns) {
  for (const char* command : {"get_device_info", "refresh_password", "get_connection_stats"}) {
    bool answered = false;
    shell::Invoke invoke{command, json::object(), shell::Responder([&](shell::Reply) { answered = true; })};
    shell::InvokeContext context{managed_, [this] { return boost::asio::any_io_executor(pool_.get_executor()); }};
    ASSERT_TRUE(quorvane_lite_lib::dispatch(invoke, context));
    EXPECT_TRUE(answered) << command;
  }
}

// With an empty ManagedState the command is still taken, but the reply is a rejection naming the
// command instead of its result.
TEST(DispatcherWithoutState, RejectsInsteadOfRunningTheBody) {
  shell::ManagedState empty;
  boost::asio::thread_pool pool(1);
  shell::InvokeContext context{empty, [&] { return boost::asio::any_io_executor(pool.get_executor()); }};
  // The reply may come from the pool thread, so the test waits on a promise rather than reading a
  // flag.
  std::promise<shell::Reply> replied;
  shell::Invoke invoke{"disconnect", json::object(), shell::Responder([&](shell::Reply r) { replied.set_value(std::move(r)); })};
  ASSERT_TRUE(quorvane_lite_lib::dispatch(invoke, context));
  const auto reply = replied.get_future().get();
  EXPECT_EQ(reply.kind, shell::Reply::Kind::rejected);
  EXPECT_EQ(reply.payload, "state not managed for command disconnect");
  // Joining before the locals leave scope lets any pool work finish while the promise it captures
  // by reference still exists.
  pool.join();
}

}  // namespace
}  // namespace quorvane_lite_lib::testing_support
