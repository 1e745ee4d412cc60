// The real window under an X display: the application is started as a child
// process (the window harness, or the shipped program) and observed from the
// outside. Skipped without DISPLAY.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

// Holds the harness exit status, or -1 when the child did not end through exit (for example when a
// signal killed it), so -1 is never confused with the harness's own statuses 0, 2, 3 or 101.
struct ProcessResult {
  int status = -1;
  // A line that is not valid JSON is still kept, as the discarded value json::parse returns when
  // exceptions are off, so one bad line does not abort the test.
  std::vector<json> lines;  // stdout, one JSON object per line
  std::string stderr_text;

  // Returns the value from the first line that has the key; later lines with the same key are
  // ignored, and nullopt means no line had it.
  std::optional<json> find(const std::string& key) const {
    for (const auto& line : lines) {
      if (line.contains(key)) return line.at(key);
    }
    return std::nullopt;
  }
};

// A file that cannot be opened reads as an empty string, so a harness that wrote nothing shows up
// as an empty result rather than an exception.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path scratch_dir() {
  // One directory per test process, named by its pid and shared by every run in it;
  // create_directories does nothing when it already exists.
  auto dir = std::filesystem::temp_directory_path() / ("window-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Runs the harness with `args` and, when given, a script file with `script`.
ProcessResult run_harness(const std::string& args, const std::string& script = "",
                          const std::string& environment = "") {
  // Numbers each run so that successive runs in the same test process write separate out, err and
  // script files instead of overwriting each other's.
  static int run = 0;
  const auto dir = scratch_dir();
  const auto id = std::to_string(++run);
  const auto out = dir / ("out" + id), err = dir / ("err" + id);
  // The command is a shell line: the environment prefix goes first, so a value like "env -u
  // DISPLAY" starts the harness without that variable. The fixed --timeout 90 comes before args,
  // so a --timeout in args is parsed later and wins.
  std::string command = environment + " " + QUORVANE_WINDOW_HARNESS + " --timeout 90 " + args;
  // With no script the harness gets no file argument and closes once the page has loaded, unless
  // args keep it open.
  if (!script.empty()) {
    const auto file = dir / ("script" + id + ".js");
    std::ofstream(file) << script;
    command += " " + file.string();
  }
  command += " >" + out.string() + " 2>" + err.string();
  const int raw = std::system(command.c_str());

  ProcessResult result;
  // std::system returns a wait status, not the exit code; WEXITSTATUS extracts the code only when
  // WIFEXITED holds.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream lines(read_file(out));
  for (std::string line; std::getline(lines, line);) {
    // Blank lines are skipped, so only real output lines count toward find and emptiness checks.
    if (!line.empty()) result.lines.push_back(json::parse(line, nullptr, false));
  }
  result.stderr_text = read_file(err);
  return result;
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Every window test needs an X display; without one it is skipped rather than failed.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
  }
};

TEST_F(WindowTest, OpensUndecoratedAtConfiguredSizeAndKeepsTheMinimum) {
  const auto result = run_harness("--report-window", "return 'ok';");
  ASSERT_EQ(result.status, 0) << result.stderr_text;
  const auto window = result.find("window");
  ASSERT_TRUE(window.has_value());
  // Title, size, decoration and resizability come from the application's own configuration, since
  // the harness builds the same context as the shipped program.
  EXPECT_EQ(window->at("title"), "Quorvane Lite");
  EXPECT_EQ(window->at("width"), 1000);
  EXPECT_EQ(window->at("height"), 680);
  EXPECT_EQ(window->at("decorated"), false);
  EXPECT_EQ(window->at("resizable"), true);
  // Asked to shrink to 300 x 200, it stops at its minimum.
  EXPECT_EQ(window->at("shrunk_width"), 800);
  EXPECT_EQ(window->at("shrunk_height"), 600);
}

TEST_F(WindowTest, PageLoadsFromLocalhostRootAndFillsTheWindow) {
  // The whole page check is one returned object, printed by the harness as a single {"result":
  // ...} line.
  const auto result = run_harness("", R"js(
    return {
      hostname: location.hostname, pathname: location.pathname, protocol: location.protocol,
      viewport: [innerWidth, innerHeight], rendered: document.getElementById('root').childElementCount > 0,
      secure: isSecureContext, uuid: typeof crypto.randomUUID, shellGlobals: Object.keys(window).filter(
          (key) => /quorvane|ipc/i.test(key)),
    };)js");
  ASSERT_EQ(result.status, 0) << result.stderr_text;
  const auto page = result.find("result");
  ASSERT_TRUE(page.has_value()) << result.stderr_text;
  EXPECT_EQ(page->at("hostname"), "localhost");
  EXPECT_EQ(page->at("pathname"), "/");
  EXPECT_EQ(page->at("protocol"), "quorvane:");
  // The viewport equals the 1000 x 680 window, so the page fills the window with no room left for
  // decoration.
  EXPECT_EQ(page->at("viewport"), json::array({1000, 680}));
  EXPECT_EQ(page->at("rendered"), true);
  EXPECT_EQ(page->at("secure"), true);
  EXPECT_EQ(page->at("uuid"), "function");
  // No window property whose name matches quorvane or ipc, case-insensitively, may exist on the
  // page.
  EXPECT_EQ(page->at("shellGlobals"), json::array());
}

TEST_F(WindowTest, SchemeAnswersRoutesWithTheStartPageAndAssetsWithTheirTypes) {
  // Each route in the list, including ones with encoded parent-directory segments, counts as
  // passing only when it returns text/html with exactly the start page's text.
  const auto result = run_harness("", R"js(
    const get = async (path) => {
      const response = await fetch(path);
      return { type: response.headers.get('content-type'), text: await response.text() };
    };
    const start = await get('/');
    const script = document.querySelector('script[type=module]').getAttribute('src');
    const sheet = document.querySelector('link[rel=stylesheet]').getAttribute('href');
    const routes = {};
    for (const path of ['/viewer', '/chat/', '/%2e%2e/%2e%2e/etc/hostname', '/..%2f..%2fetc%2fpasswd',
                        '/assets/..%2f..%2f..%2fCMakeLists.txt', '/vite.svg']) {
      const answer = await get(path);
      routes[path] = answer.type === 'text/html' && answer.text === start.text;
    }
    return { start: start.type, script: (await get(script)).type, sheet: (await get(sheet)).type, routes };
  )js");
  ASSERT_EQ(result.status, 0) << result.stderr_text;
  const auto answers = result.find("result");
  ASSERT_TRUE(answers.has_value()) << result.stderr_text;
  EXPECT_EQ(answers->at("start"), "text/html");
  EXPECT_EQ(answers->at("script"), "text/javascript");
  EXPECT_EQ(answers->at("sheet"), "text/css");
  // Iterating the object checks every listed path, and the path is printed with any failure.
  for (const auto& [path, is_start_page] : answers->at("routes").items()) {
    EXPECT_EQ(is_start_page, true) << path;
  }
}

// One page runs every call of the table; each row checks its own outcome.
struct CallCase {
  std::string name;
  std::string cmd;
  std::string payload;  // a JavaScript expression
  // The outcome matches the object the page builds in .then: a resolved value under ok, a
  // rejection text under err.
  json outcome;         // {"ok": value} or {"err": text}
};

std::ostream& operator<<(std::ostream& out, const CallCase& c) { return out << c.name; }

// Case names become keys of one page object, so each must be unique or a later row would overwrite
// an earlier one.
std::vector<CallCase> call_cases() {
  // In the array-buffer row, Uint16Array([258]) holds 258 = 2 + 1 * 256, which a little-endian
  // page stores as bytes 2 then 1, hence {2, 1}.
  return {
      {"application command gets its JSON payload", "echo", "({remoteId: '123 456 789', n: 1.5})",
       {{"ok", {{"command", "echo"}, {"payload", {{"remoteId", "123 456 789"}, {"n", 1.5}}}, {"state", true}}}}},
      {"missing payload is an empty object", "echo", "undefined",
       {{"ok", {{"command", "echo"}, {"payload", json::object()}, {"state", true}}}}},
      {"typed array is a bytes payload", "echo", "new Uint8Array([0, 1, 255])",
       {{"ok", {{"command", "echo"}, {"bytes", {0, 1, 255}}, {"state", true}}}}},
      {"array buffer is a bytes payload", "echo", "new Uint16Array([258]).buffer",
       {{"ok", {{"command", "echo"}, {"bytes", {2, 1}}, {"state", true}}}}},
      {"failure rejects with its text", "fail", "({message: 'Not connected'})", {{"err", "Not connected"}}},
      {"unknown command is not found", "Get_Device_Info", "({})", {{"err", "Command Get_Device_Info not found"}}},
      {"unknown shell command is not found", "plugin:window|fly", "({})",
       {{"err", "Command plugin:window|fly not found"}}},
      {"shell execute is refused", "plugin:shell|execute", "({program: 'sh', args: ['-c', 'id']})",
       {{"err", "Command plugin:shell|execute not allowed by ACL"}}},
      {"shell open is refused", "plugin:shell|open", "({path: 'https://localhost/'})",
       {{"err", "Command plugin:shell|open not allowed by ACL"}}},
      {"shell spawn is refused", "plugin:shell|spawn", "({})", {{"err", "Command plugin:shell|spawn not allowed by ACL"}}},
      {"window close is refused", "plugin:window|close", "({})", {{"err", "Command plugin:window|close not allowed by ACL"}}},
      {"granted maximise toggle resolves", "plugin:window|toggle_maximize", "({})", {{"ok", nullptr}}},
      {"granted drag needs a pressed button", "plugin:window|start_dragging", "({})",
       {{"err", "no mouse button is pressed on the window"}}},
  };
}

// The harness runs only once for the whole suite; each parameter only looks up its own entry in
// the shared result.
class IpcBridge : public testing::TestWithParam<CallCase> {
 protected:
  static void SetUpTestSuite() {
    // Without a display result_ stays null, and SetUp skips every test before it could be
    // dereferenced.
    if (!std::getenv("DISPLAY")) return;
    std::string script = "const outcomes = {};\n";
    for (const auto& c : call_cases()) {
      script += "outcomes[" + json(c.name).dump() + "] = await window.webkit.messageHandlers.quorvane.postMessage({cmd: " +
                json(c.cmd).dump() + ", payload: " + c.payload +
                "}).then((value) => ({ok: value ?? null}), (error) => ({err: error}));\n";
    }
    script += "return outcomes;";
    // With --dispatcher echo only the echo and fail commands go to the test dispatcher, which
    // replies from a worker thread and reports whether the application state was reachable.
    result_ = new ProcessResult(run_harness("--dispatcher echo", script));
  }
  static void TearDownTestSuite() {
    delete result_;
    result_ = nullptr;
  }
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
  }
  // Heap-owned by the suite: created in SetUpTestSuite and freed in TearDownTestSuite.
  static ProcessResult* result_;
};

ProcessResult* IpcBridge::result_ = nullptr;

TEST_P(IpcBridge, SettlesTheCallAsExpected) {
  ASSERT_EQ(result_->status, 0) << result_->stderr_text;
  const auto outcomes = result_->find("result");
  ASSERT_TRUE(outcomes.has_value()) << result_->stderr_text;
  EXPECT_EQ(outcomes->at(GetParam().name), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Calls, IpcBridge, testing::ValuesIn(call_cases()));

TEST_F(WindowTest, ApplicationCommandsReachTheApplicationDispatcher) {
  // --trace-dispatch prints one dispatch line for each call that reaches the dispatcher, so the
  // dispatch lines list exactly what passed the earlier checks.
  const auto result = run_harness("--trace-dispatch", R"js(
    const call = (cmd) => window.webkit.messageHandlers.quorvane.postMessage({cmd, payload: {}})
        .then((value) => ({ok: value}), (error) => ({err: error}));
    return { info: await call('get_device_info'), acl: await call('plugin:shell|kill') };
  )js");
  ASSERT_EQ(result.status, 0) << result.stderr_text;
  std::vector<std::string> dispatched;
  for (const auto& line : result.lines) {
    if (line.contains("dispatch")) dispatched.push_back(line.at("dispatch"));
  }
  // The refused shell command never reaches the dispatcher.
  EXPECT_EQ(dispatched, std::vector<std::string>{"get_device_info"});
  const auto outcomes = result.find("result");
  ASSERT_TRUE(outcomes.has_value());
  EXPECT_EQ(outcomes->at("acl"), json({{"err", "Command plugin:shell|kill not allowed by ACL"}}));
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProcessWithStatusZero) {
  // Without a script the window closes once the page has loaded and the window report is done, so
  // status 0 means closing ended the process normally.
  const auto result = run_harness("--report-window");
  EXPECT_EQ(result.status, 0) << result.stderr_text;
  EXPECT_TRUE(result.find("window").has_value());
}

TEST_F(WindowTest, ContextFailureEndsWith101BeforeAnyWindowIsShown) {
  // Even with a window report and a script requested, no output line may appear, because the
  // context fails before any window exists.
  const auto result = run_harness("--fail-context --report-window", "return 'page ran';");
  EXPECT_EQ(result.status, 101);
  EXPECT_TRUE(result.lines.empty()) << "a window appeared or the page ran";
  EXPECT_NE(result.stderr_text.find("thread 'gen_app_context' failed"), std::string::npos) << result.stderr_text;
  EXPECT_NE(result.stderr_text.find("the generated application context failed during its creation"),
            std::string::npos)
      << result.stderr_text;
}

// A plain TEST, not the fixture, so it also runs where DISPLAY is unset; env -u removes both
// display variables for the child only.
TEST(StartFailure, WithoutADisplayRunningTheApplicationFailsWith101) {
  const auto result = run_harness("--report-window", "return 'page ran';", "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(result.status, 101);
  EXPECT_TRUE(result.lines.empty());
  EXPECT_NE(result.stderr_text.find("error while running the application: failed to initialise GTK"),
            std::string::npos)
      << result.stderr_text;
}

TEST_F(WindowTest, ScreenshotShowsThePageAtWindowSize) {
  const auto png = scratch_dir() / "page.png";
  const auto result = run_harness("--screenshot " + png.string(), "return document.title;");
  ASSERT_EQ(result.status, 0) << result.stderr_text;
  // PNG signature, then the IHDR width and height (big-endian).
  const auto bytes = read_file(png);
  // 24 bytes cover the 8-byte signature, the 4-byte chunk length, the 4-byte IHDR type, then width
  // at offset 16 and height at offset 20.
  ASSERT_GE(bytes.size(), 24u);
  // Bytes 1 to 3 of the PNG signature are the letters PNG; byte 0 is not text.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  // Builds a big-endian 32-bit value; each char goes through uint8_t first so a byte of 128 or
  // more is not sign-extended into the upper bits.
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
  };
  EXPECT_EQ(be32(16), 1000u);
  EXPECT_EQ(be32(20), 680u);
  // Keeps the screenshot under a fixed name outside the scratch directory, replacing the one from
  // any earlier run.
  const auto artifacts = std::filesystem::path(QUORVANE_ARTIFACTS_DIR);
  std::filesystem::create_directories(artifacts);
  std::filesystem::copy_file(png, artifacts / "window-start-page.png",
                             std::filesystem::copy_options::overwrite_existing);
}

TEST_F(WindowTest, ShippedProgramOpensItsWindow) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The shipped program is started with no arguments; if execl fails the child leaves with 127
    // through _exit, so it runs no test code or exit handlers.
    execl(QUORVANE_PROGRAM, QUORVANE_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string found;
  // Polls up to 300 times at 100 ms, about 30 seconds, and stops as soon as a matching window line
  // is seen.
  for (int attempt = 0; attempt < 300 && found.empty(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    FILE* tree = popen("xwininfo -root -tree 2>/dev/null", "r");
    if (!tree) break;
    char line[1024];
    while (fgets(line, sizeof line, tree)) {
      const std::string text = line;
      // A single xwininfo line must show both the quoted title and the 1000x680 size.
      if (text.find("\"Quorvane Lite\"") != std::string::npos && text.find("1000x680") != std::string::npos) {
        found = text;
      }
    }
    pclose(tree);
    int status = 0;
    // WNOHANG only checks, without blocking, whether the child has ended; an early end fails the
    // test at once.
    if (waitpid(child, &status, WNOHANG) == child) FAIL() << "the program ended early";
  }
  // SIGTERM and a blocking waitpid end and reap the child whether or not the window appeared.
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(found.empty()) << "no 1000x680 window titled \"Quorvane Lite\" appeared";
}

}  // namespace
