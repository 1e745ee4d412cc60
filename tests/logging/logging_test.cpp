/*
 * Tests the logging module in two parts. A parameterised table checks whether a filter spec,
 * parsed by LogFilter::parse, lets a record through for a given target and level. The LoggerOutput
 * fixture installs a parsed filter together with an ostream sink and then checks the exact text
 * that reaches the sink. Each fixture test calls reset_for_tests before it installs and again in
 * TearDown, because install refuses to run a second time while a logger is already installed.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <regex>
#include <sstream>

#include "logging/logging.hpp"

namespace quorvane_lite_lib::logging {
namespace {

// One table row holds the filter spec, the record's target and level, and whether that record is
// expected in the output.
struct FilterCase {
  const char* spec;
  const char* target;
  Level level;
  bool written;
};

class FilterTable : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterTable, DecidesWhetherARecordIsWritten) {
  const auto& c = GetParam();
  // The failure message prints the whole row, with level_name giving a readable level, so a
  // failing case can be found among the instantiated rows.
  EXPECT_EQ(LogFilter::parse(c.spec).enabled(c.target, c.level), c.written)
      << "spec '" << c.spec << "' target " << c.target << " level " << level_name(c.level);
}

// The rows establish these rules. An empty or blank spec lets error through but drops info and
// warn. A bare level applies to every target. "target=level" covers that target and its "::"
// children, but not another module or a name that only shares a prefix, such as
// quorvane_lite_libx. In a comma list, a target directive overrides the bare default in either
// direction. Level names are case-insensitive. A target given without a level admits even trace.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTable,
    testing::Values(
        FilterCase{"", "quorvane_lite_lib::network", Level::info, false},
        FilterCase{"", "quorvane_lite_lib::network", Level::error, true},
        FilterCase{"  ", "quorvane_lite_lib", Level::warn, false},
        FilterCase{"debug", "quorvane_lite_lib::input", Level::debug, true},
        FilterCase{"debug", "quorvane_signal", Level::info, true},
        FilterCase{"debug", "quorvane_lite_lib::input", Level::trace, false},
        FilterCase{"quorvane_lite_lib=info", "quorvane_lite_lib", Level::info, true},
        FilterCase{"quorvane_lite_lib=info", "quorvane_lite_lib::network", Level::warn, true},
        FilterCase{"quorvane_lite_lib=info", "quorvane_lite_lib::network", Level::debug, false},
        FilterCase{"quorvane_lite_lib=info", "quorvane_signal", Level::error, false},
        FilterCase{"quorvane_lite_lib=info", "quorvane_lite_libx", Level::error, false},
        FilterCase{"warn,quorvane_lite_lib::input=trace", "quorvane_lite_lib::input", Level::trace, true},
        FilterCase{"warn,quorvane_lite_lib::input=trace", "quorvane_lite_lib::network", Level::info, false},
        FilterCase{"trace,quorvane_lite_lib::network=error", "quorvane_lite_lib::network", Level::warn, false},
        FilterCase{"INFO", "quorvane_lite_lib", Level::info, true},
        FilterCase{"quorvane_lite_lib::network", "quorvane_lite_lib::network", Level::trace, true}));

class LoggerOutput : public testing::Test {
 protected:
  // Resetting first keeps an install left over from an earlier test from making install fail. The
  // sink writes into out_, so every test reads its output from that stream.
  void install_with(const char* spec) {
    reset_for_tests();
    ASSERT_TRUE(install(LogFilter::parse(spec), std::make_shared<spdlog::sinks::ostream_sink_mt>(out_)));
  }
  void TearDown() override { reset_for_tests(); }
  std::ostringstream out_;
};

TEST_F(LoggerOutput, WritesOneBracketedLinePerRecord) {
  install_with("");
  logger("quorvane_lite_lib::network")->info("dropped");
  logger("quorvane_lite_lib::network")->error("Receive failed");
  // The format is the bracket, a UTC timestamp ending in Z, the upper-case level, the target, the
  // closing bracket, the message and a newline. Because regex_match must cover the whole output,
  // it also proves that the info record was dropped.
  const std::regex line(R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ ERROR quorvane_lite_lib::network\] Receive failed\n)");
  EXPECT_TRUE(std::regex_match(out_.str(), line)) << out_.str();
}

// INFO and WARN get one trailing space, so that every level name takes five columns, as TRACE
// does.
TEST_F(LoggerOutput, PadsLevelNamesToFiveColumns) {
  install_with("trace");
  logger("quorvane_lite_lib")->info("a");
  logger("quorvane_lite_lib")->warn("b");
  logger("quorvane_lite_lib")->trace("c");
  const std::string text = out_.str();
  EXPECT_NE(text.find("Z INFO  quorvane_lite_lib] a\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Z WARN  quorvane_lite_lib] b\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Z TRACE quorvane_lite_lib] c\n"), std::string::npos) << text;
}

// A logger obtained before install must still obey the filter installed afterwards. An error from
// quorvane_signal is dropped because the filter names only quorvane_lite_lib.
TEST_F(LoggerOutput, LoggersMadeBeforeInstallFollowTheInstalledFilter) {
  auto early = logger("quorvane_lite_lib::input");
  install_with("quorvane_lite_lib=info");
  early->info("kept");
  logger("quorvane_signal")->error("other module");
  EXPECT_NE(out_.str().find("] kept\n"), std::string::npos);
  EXPECT_EQ(out_.str().find("other module"), std::string::npos);
}

TEST_F(LoggerOutput, RefusesASecondInstall) {
  install_with("");
  // The install overload that takes a ColorStyle also refuses while a logger is already installed.
  EXPECT_FALSE(install(LogFilter::parse(""), ColorStyle::never));
}

}  // namespace
}  // namespace quorvane_lite_lib::logging
