/*
 * Starts the built server program as a child process through posix_spawn, with its standard output
 * piped back to the test. The tests read the announcement line to learn the real port, talk to the
 * child through ws_client, then signal it or wait for it and check its exit status and any
 * remaining output. server_process kills and reaps a child that has not already been waited for,
 * and closes the pipe.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "loopback_client.hpp"

// Passed to posix_spawn so that the child inherits the test's environment.
extern char** environ;

namespace quorvane_signal {
namespace {

// The built program, started the way launchers and browser tests start it.
class server_process {
 public:
  // The child's stdout is the write end of the pipe, and the child closes the read end. The parent
  // closes its copy of the write end, so read_rest sees end-of-file once the child exits. argv
  // points into arguments, which outlives the spawn.
  explicit server_process(std::vector<std::string> arguments) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    arguments.insert(arguments.begin(), QUORVANE_SIGNAL_BINARY);
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) throw std::runtime_error("cannot start " QUORVANE_SIGNAL_BINARY);
    output_ = fdopen(out[0], "r");
  }
  ~server_process() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }

  // Reads at most 255 characters, so a longer line comes back in pieces. An empty string means
  // end-of-file or a read error.
  std::string read_line() {
    char line[256];
    if (!fgets(line, sizeof line, output_)) return {};
    return line;
  }

  std::string read_rest() {
    std::string text;
    char chunk[256];
    while (fgets(chunk, sizeof chunk, output_)) text += chunk;
    return text;
  }

  int signal_and_wait(int signal_number) {
    kill(pid_, signal_number);
    return wait_for_exit();
  }

  // Follows the shell convention: a child killed by signal 9 reports 137. pid_ is set to -1 so the
  // destructor does not kill again.
  int wait_for_exit() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
};

// Both SIGTERM and SIGINT must end the program with status 0 after it has really served a client.
// The announcement must be its only output.
TEST(ServerProgram, AnnouncesItsBoundAddressServesAndStopsOnSignals) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    server_process server({"--listen", "127.0.0.1:0"});
    const std::string line = server.read_line();
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+)\n)")))
        << line;
    const auto port = static_cast<unsigned short>(std::stoi(match[1]));
    ASSERT_NE(port, 0);

    testing_support::ws_client client(port);
    ASSERT_EQ(client.connect(), 101u);
    client.register_as("111111111");
    client.expect_nothing_queued();

    EXPECT_EQ(server.signal_and_wait(signal_number), 0);
    EXPECT_EQ(server.read_rest(), "");  // the announcement is the only output
  }
}

// --help prints the usage text to stdout and exits with 0. An unparsable --listen exits with 2 and
// prints nothing to stdout.
TEST(ServerProgram, HelpGoesToStandardOutputAndBadOptionsFail) {
  server_process help({"--help"});
  EXPECT_NE(help.read_rest().find("--listen ADDR:PORT"), std::string::npos);
  EXPECT_EQ(help.wait_for_exit(), 0);

  server_process bad({"--listen", "nowhere"});
  EXPECT_EQ(bad.read_rest(), "");
  EXPECT_EQ(bad.wait_for_exit(), 2);
}

}  // namespace
}  // namespace quorvane_signal
