/*
 * Starts the application: it installs logging from the environment, configures the window shell's
 * builder with the plugin, a shared AppState, a dispatcher and window hooks, builds the generated
 * context on a dedicated large-stack thread, then hands that context to the builder's run loop.
 * The context thread reports failure by leaving the job's context empty, which the caller turns
 * into an error message and a process exit.
 */
#include "lib/run.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "lib/app_state.hpp"
#include "lib/dispatcher.hpp"
#include "logging/logging.hpp"
#include "shell/fatal.hpp"
#include "shell/plugin.hpp"

namespace quorvane_lite_lib {
namespace {

constexpr std::size_t context_thread_stack = 8 * 1024 * 1024;
constexpr const char* context_thread_name = "gen_app_context";  // at most 15 characters

// Shared between build_context and its thread; the thread writes context only on success, and
// pthread_join orders that write before the caller reads it.
struct ContextJob {
  std::function<ContextResult(assets::AssetTable)> build;
  assets::AssetTable assets;
  std::optional<shell::Context> context;
};

void* build_context_on_thread(void* data) {
  auto& job = *static_cast<ContextJob*>(data);
  pthread_setname_np(pthread_self(), context_thread_name);
  try {
    auto result = job.build(job.assets);
    // A string alternative is the builder's error text; it is printed and the context stays empty.
    if (auto* error = std::get_if<std::string>(&result)) {
      std::fprintf(stderr, "thread '%s' failed at src/lib/app_context.cpp:\n%s\n", context_thread_name,
                   error->c_str());
      return nullptr;
    }
    job.context = std::move(std::get<shell::Context>(result));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "thread '%s' failed at src/lib/app_context.cpp:\n%s\n", context_thread_name,
                 error.what());
  }
  return nullptr;
}

// Builds the context on a thread of its own with a large stack and joins it.
shell::Context build_context(std::function<ContextResult(assets::AssetTable)> build) {
  ContextJob job{std::move(build), assets::AssetTable::embedded(), std::nullopt};

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, context_thread_stack);
  pthread_t thread;
  const int created = pthread_create(&thread, &attributes, &build_context_on_thread, &job);
  pthread_attr_destroy(&attributes);
  if (created != 0) {
    shell::fatal("src/lib/run.cpp", std::string("unable to create thread with 8MiB stack: ") + std::strerror(created));
  }
  pthread_join(thread, nullptr);

  if (!job.context) {
    std::fputs("error: the generated application context failed during its creation\n", stderr);
    shell::exit_process(shell::fatal_exit_status);
  }
  return std::move(*job.context);
}

}  // namespace

void run() { run_with({}); }

void run_with(RunOptions options) {
  if (!logging::install_from_environment()) {
    shell::fatal("src/lib/run.cpp", "attempted to set a logger after the logging system was already initialized");
  }

  shell::Builder builder;
  builder.plugin(shell::shell_plugin());
  builder.manage(std::make_shared<AppState>());
  // An empty dispatcher in the options falls back to the application's dispatch function.
  builder.invoke_handler(options.dispatcher ? std::move(options.dispatcher) : shell::Dispatcher(&dispatch));
  builder.window_hooks(std::move(options.window_hooks));

  auto context = build_context(std::move(options.build_context));

  const auto error = builder.run(std::move(context));
  shell::fatal("src/lib/run.cpp", "error while running the application: " + error);
}

}  // namespace quorvane_lite_lib
