// The commands called from the real page in the real window, through the IPC
// bridge, give the same JSON as the native tests. Skipped without DISPLAY.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "lib/device_info.hpp"

namespace quorvane_lite_lib {
namespace {

// Objects are compared by value; the page reports the key order it saw separately.
using Json = nlohmann::json;

// Returns the whole file as text; a file that cannot be opened yields an empty string.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the harness on the script and returns its {"result": ...} value.
Json page_result() {
  // The process id in the name keeps concurrent runs from writing to the same output file.
  const auto out = std::filesystem::temp_directory_path() / ("page-ipc-" + std::to_string(getpid()));
  // The harness and script paths come from the build as string macros, and the harness's standard
  // output is redirected into the file.
  const std::string command = std::string(QUORVANE_WINDOW_HARNESS) + " --timeout 120 " + PAGE_IPC_SCRIPT + " >" + out.string();
  const int raw = std::system(command.c_str());
  // A bad exit status is recorded but not fatal, so whatever the harness wrote is still searched
  // for a result.
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "harness status " << raw;
  std::istringstream lines(read_file(out));
  std::filesystem::remove(out);
  for (std::string line; std::getline(lines, line);) {
    // Parsing without exceptions turns non-JSON lines into a value that is not an object, so log
    // lines are skipped. The first result line wins, and any error line before it becomes a
    // failure.
    auto parsed = Json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.contains("result")) return parsed.at("result");
    if (parsed.is_object() && parsed.contains("error")) ADD_FAILURE() << "script failed: " << parsed.dump();
  }
  ADD_FAILURE() << "no result from the harness";
  // Returning null makes the is_object assertion in the test stop it.
  return nullptr;
}

Json value(Json v) { return Json{{"value", std::move(v)}}; }
Json error(const std::string& text) { return Json{{"error", text}}; }

TEST(PageIpc, CommandsAnswerThePageAsTheyAnswerNativeCallers) {
  if (const char* display = std::getenv("DISPLAY"); !display || !*display) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
  const auto result = page_result();
  ASSERT_TRUE(result.is_object());

  const auto& device = result.at("device").at("value");
  EXPECT_TRUE(std::regex_match(device.at("id").get<std::string>(), std::regex(R"(\d{3} \d{3} \d{3})"))) << device;
  EXPECT_TRUE(std::regex_match(device.at("password").get<std::string>(),
                               std::regex("[abcdefghijkmnpqrstuvwxyz23456789]{8}"))) << device;
  EXPECT_EQ(device.at("hostname"), read_host_name());
  EXPECT_EQ(device.at("platform"), "linux");

  // Before connecting, stats resolve to null and input events are refused, just as in the native
  // dispatcher cases.
  EXPECT_EQ(result.at("statsBefore"), value(nullptr));
  EXPECT_EQ(result.at("inputBefore"), error("Not connected"));
  // connect answers with the remote id in spaced form, while stats echo the id as it was passed.
  EXPECT_EQ(result.at("connect"),
            value(Json::parse(R"({"remote_id":"123 456 789","status":"connected","latency_ms":15,"bandwidth_mbps":2.4,"fps":60})")));
  EXPECT_EQ(result.at("stats"),
            value(Json::parse(R"({"remote_id":"123456789","status":"connected","latency_ms":15,"bandwidth_mbps":2.4,"fps":60})")));
  EXPECT_EQ(result.at("input"), value(nullptr));
  EXPECT_EQ(result.at("missingX"), error("command send_input_event missing required key x"));
  // A name the dispatcher does not take reaches the page as a not-found error naming the command.
  EXPECT_EQ(result.at("wrongCase"), error("Command Get_Device_Info not found"));
  // The page reports key order itself because Json compares objects without regard to order.
  EXPECT_EQ(result.at("deviceKeys"), Json::parse(R"(["id","password","hostname","platform"])"));
  EXPECT_EQ(result.at("connectKeys"),
            Json::parse(R"(["remote_id","status","latency_ms","bandwidth_mbps","fps"])"));
}

}  // namespace
}  // namespace quorvane_lite_lib
