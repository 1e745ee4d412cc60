#include <chrono>
#include <filesystem>
#include <thread>

#include "command_harness.hpp"
#include "network/connection.hpp"

namespace quorvane_lite_lib::testing_support {
namespace {

using namespace std::chrono_literals;

std::size_t entries_in(const char* directory) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++count;
  return count;
}

class ConnectionCycles : public CommandHarness {};

TEST_F(ConnectionCycles, LeaveNoSocketThreadOrTaskBehind) {
  // One cycle first: the run time keeps a few descriptors of its own once it has done I/O.
  ASSERT_EQ(connect("123456789").kind, shell::Reply::Kind::resolved);
  ASSERT_EQ(call("disconnect"), Outcome::resolved("null"));
  for (int i = 0; i < 3000 && network::Connection::live_tasks() > 0; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(network::Connection::live_tasks(), 0u);
  const auto descriptors = entries_in("/proc/self/fd");
  const auto threads = entries_in("/proc/self/task");

  for (int cycle = 0; cycle < 200; ++cycle) {
    ASSERT_EQ(connect("123 456 789").kind, shell::Reply::Kind::resolved) << "cycle " << cycle;
    ASSERT_EQ(call("disconnect"), Outcome::resolved("null")) << "cycle " << cycle;
  }

  // Wait only for the tasks to see their flags; what they leave behind is then checked exactly.
  for (int i = 0; i < 3000 && network::Connection::live_tasks() > 0; ++i) std::this_thread::sleep_for(10ms);
  for (int i = 0; i < 100 && entries_in("/proc/self/fd") > descriptors; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(network::Connection::live_tasks(), 0u);
  EXPECT_EQ(entries_in("/proc/self/fd"), descriptors);
  EXPECT_EQ(entries_in("/proc/self/task"), threads);
}

}  // namespace
}  // namespace quorvane_lite_lib::testing_support
