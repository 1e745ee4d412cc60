/*
 * Checks the log records that send_input_event writes for each event type, and the two text
 * helpers those records are built with. Each case is sent over a connection opened in SetUp, once
 * with the log filter at trace and once at debug. Only records containing the input target
 * fragment are compared. Handled events log at trace only, unknown types warn at both levels, and
 * key events with an empty or missing key log nothing.
 */
#include <cmath>
#include <limits>

#include "command_harness.hpp"
#include "input/debug_text.hpp"

namespace quorvane_lite_lib::testing_support {
namespace {

struct EventCase {
  const char* name;
  json arguments;
  std::vector<std::string> at_trace;  // records written with the filter at trace
  std::vector<std::string> at_debug;  // records written with the filter at debug
};

std::ostream& operator<<(std::ostream& out, const EventCase& c) { return out << c.name; }

// Filtering on this fragment keeps only records from the input target, so lines from other targets
// do not disturb the comparison.
const char* const input = "quorvane_lite_lib::input] ";
std::string trace(const std::string& text) { return std::string("TRACE ") + input + text; }
// WARN carries one extra blank so that level names fill five characters, like TRACE.
std::string warn(const std::string& text) { return std::string("WARN  ") + input + text; }

// update overwrites the defaults, so an extra x or y replaces 10 or 20.5, and other keys such as
// button or key are added.
json event(const char* type, json extra = json::object()) {
  json arguments = {{"eventType", type}, {"x", 10}, {"y", 20.5}};
  arguments.update(extra);
  return arguments;
}

class InputEvents : public CommandHarness, public ::testing::WithParamInterface<EventCase> {
 protected:
  // The call must resolve to null even for unknown event types, since those only produce a warning
  // record.
  std::vector<std::string> send_with_filter(const char* filter) {
    capture_logs(filter);
    EXPECT_EQ(call("send_input_event", GetParam().arguments), Outcome::resolved("null"));
    std::vector<std::string> input_records;
    for (auto& record : records()) {
      if (record.find(input) != std::string::npos) input_records.push_back(record);
    }
    return input_records;
  }
  // Without a link send_input_event is rejected with Not connected, so every case connects first.
  void SetUp() override { ASSERT_TRUE(connect("123456789").taken); }
};

TEST_P(InputEvents, WriteTheirLineAtTrace) { EXPECT_EQ(send_with_filter("trace"), GetParam().at_trace); }

TEST_P(InputEvents, WriteOnlyWarningsAtDebug) { EXPECT_EQ(send_with_filter("debug"), GetParam().at_debug); }

INSTANTIATE_TEST_SUITE_P(
    Table, InputEvents,
    ::testing::Values(
        EventCase{"MouseMove", event("mouse_move"), {trace("Mouse move: (10, 20.5)")}, {}},
        EventCase{"MouseScroll", event("mouse_scroll", {{"x", -3.25}, {"y", 0}}), {trace("Mouse scroll: (-3.25, 0)")}, {}},
        EventCase{"MouseMoveLargeAndSmall", event("mouse_move", {{"x", 1e21}, {"y", 0.0001}}),
                  {trace("Mouse move: (1000000000000000000000, 0.0001)")}, {}},
        EventCase{"MouseDownWithoutButton", event("mouse_down"), {trace("Mouse down: left button")}, {}},
        EventCase{"MouseDownWithNullButton", event("mouse_down", {{"button", nullptr}}), {trace("Mouse down: left button")}, {}},
        EventCase{"MouseUpRight", event("mouse_up", {{"button", "right"}}), {trace("Mouse up: right button")}, {}},
        EventCase{"KeyDown", event("key_down", {{"key", "a"}}), {trace("Key down: a (modifiers: [])")}, {}},
        EventCase{"KeyUp", event("key_up", {{"key", "Enter"}}), {trace("Key up: Enter (modifiers: [])")}, {}},
        EventCase{"KeyUpWithEmptyKey", event("key_up", {{"key", ""}}), {}, {}},
        EventCase{"KeyDownWithoutKey", event("key_down"), {}, {}},
        EventCase{"OtherCase", event("MOUSE_MOVE"), {warn("Unknown input event type: MOUSE_MOVE")},
                  {warn("Unknown input event type: MOUSE_MOVE")}},
        EventCase{"Click", event("click"), {warn("Unknown input event type: click")}, {warn("Unknown input event type: click")}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecimalCase {
  double value;
  const char* text;
};

class PlainDecimals : public ::testing::TestWithParam<DecimalCase> {};

// Values are written in full decimal with no exponent, so 1e21 gives 22 digits and 1e-7 gives
// seven decimal places. Negative zero keeps its sign, and NaN and negative infinity get fixed
// words.
TEST_P(PlainDecimals, AreShortestWithoutExponent) { EXPECT_EQ(input::plain_decimal(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Table, PlainDecimals,
                         ::testing::Values(DecimalCase{10.0, "10"}, DecimalCase{20.5, "20.5"}, DecimalCase{0.5, "0.5"},
                                           DecimalCase{0.1, "0.1"}, DecimalCase{-0.0, "-0"}, DecimalCase{1e-7, "0.0000001"},
                                           DecimalCase{123456789.125, "123456789.125"},
                                           DecimalCase{1e21, "1000000000000000000000"},
                                           DecimalCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                           DecimalCase{-std::numeric_limits<double>::infinity(), "-inf"}));

// Each text is put in double quotes with quote, backslash and newline escaped, and items are
// joined by a comma and a blank inside brackets.
TEST(QuotedList, WritesTextsInDebugForm) {
  EXPECT_EQ(input::quoted_list({}), "[]");
  EXPECT_EQ(input::quoted_list({"Shift", "Ctrl"}), R"(["Shift", "Ctrl"])");
  EXPECT_EQ(input::quoted_list({"a\"b\\c\n"}), R"(["a\"b\\c\n"])");
}

}  // namespace
}  // namespace quorvane_lite_lib::testing_support
