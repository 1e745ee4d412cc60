#pragma once

#include <boost/asio/thread_pool.hpp>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <future>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "lib/app_state.hpp"
#include "lib/dispatcher.hpp"
#include "logging/logging.hpp"
#include "shell/managed_state.hpp"

namespace quorvane_lite_lib::testing_support {

using nlohmann::json;

// A reply as the page would see it; "not taken" is how an unknown name ends.
struct Outcome {
  bool taken = false;
  shell::Reply::Kind kind = shell::Reply::Kind::rejected;
  std::string payload;

  static Outcome resolved(std::string text) { return {true, shell::Reply::Kind::resolved, std::move(text)}; }
  static Outcome rejected(std::string text) { return {true, shell::Reply::Kind::rejected, std::move(text)}; }
  static Outcome not_taken() { return {}; }
  bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  if (!outcome.taken) return out << "not taken";
  return out << (outcome.kind == shell::Reply::Kind::resolved ? "resolved " : "rejected ") << outcome.payload;
}

// One log record as "LEVEL target] message", without the time stamp.
inline std::vector<std::string> log_records(const std::string& captured) {
  static const std::regex line(R"(\[\S+Z ((ERROR|WARN |INFO |DEBUG|TRACE) \S+\] .*))");
  std::vector<std::string> records;
  std::istringstream in(captured);
  for (std::string text; std::getline(in, text);) {
    std::smatch match;
    if (std::regex_match(text, match, line)) records.push_back(match[1].str());
  }
  return records;
}

// The real dispatcher over a real AppState and a two-thread run time.
class CommandHarness : public ::testing::Test {
 protected:
  CommandHarness() {
    EXPECT_TRUE(managed_.manage(state_));
  }
  ~CommandHarness() override {
    logging::reset_for_tests();
    // Dropping the stored connection ends its tasks; join then proves they did.
    state_->connection.with([](auto& stored) { stored.reset(); });
    pool_.join();
  }

  void capture_logs(const char* filter) {
    logging::reset_for_tests();
    ASSERT_TRUE(logging::install(logging::LogFilter::parse(filter), std::make_shared<spdlog::sinks::ostream_sink_mt>(log_)));
  }
  std::vector<std::string> records() const { return log_records(log_.str()); }

  Outcome call(const std::string& command, shell::InvokePayload payload = json::object()) {
    std::promise<shell::Reply> replied;
    auto answer = replied.get_future();
    shell::Invoke invoke{command, std::move(payload), shell::Responder([&replied](shell::Reply reply) { replied.set_value(std::move(reply)); })};
    shell::InvokeContext context{managed_, [this] { return boost::asio::any_io_executor(pool_.get_executor()); }};
    if (!quorvane_lite_lib::dispatch(invoke, context)) {
      // The bridge gets the call back untouched and answers it itself.
      EXPECT_FALSE(invoke.responder.answered());
      EXPECT_EQ(invoke.command, command);
      return Outcome::not_taken();
    }
    auto reply = answer.get();
    return {true, reply.kind, reply.payload};
  }

  Outcome connect(const std::string& remote_id) {
    return call("connect_to_peer", json{{"remoteId", remote_id}, {"password", "abcd2345"}});
  }

  boost::asio::thread_pool pool_{2};
  std::shared_ptr<AppState> state_ = std::make_shared<AppState>();
  shell::ManagedState managed_;
  std::ostringstream log_;
};

}  // namespace quorvane_lite_lib::testing_support
