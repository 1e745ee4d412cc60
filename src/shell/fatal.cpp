/*
 * Writes a fatal message naming the current thread to standard error, then ends the process with
 * _exit after flushing stdio, so no destructors or exit handlers run.
 */
#include "shell/fatal.hpp"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

namespace quorvane_lite_lib::shell {
namespace {

std::string current_thread_name() {
  std::array<char, 32> name{};
  // If the thread's name cannot be read, "<unnamed>" is printed instead.
  if (pthread_getname_np(pthread_self(), name.data(), name.size()) != 0) return "<unnamed>";
  return name.data();
}

}  // namespace

void fatal(std::string_view place, std::string_view message) {
  std::fprintf(stderr, "thread '%s' failed at %.*s:\n%.*s\n", current_thread_name().c_str(),
               static_cast<int>(place.size()), place.data(), static_cast<int>(message.size()),
               message.data());
  exit_process(fatal_exit_status);
}

void exit_process(int status) {
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace quorvane_lite_lib::shell
