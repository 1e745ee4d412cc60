#pragma once

// The application builder: plug-ins, managed state, the command dispatcher,
// then build-and-run with a context. run() hands the calling thread to the
// event loop and ends the process when the last window closes.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "shell/context.hpp"
#include "shell/fatal.hpp"
#include "shell/invoke.hpp"
#include "shell/managed_state.hpp"
#include "shell/plugin.hpp"

namespace quorvane_lite_lib::shell {

class Window;

// Observers for tests and tools that drive the page; the shipped program sets none.
struct WindowHooks {
  std::function<void(Window&)> mapped;       // the window is on screen
  std::function<void(Window&)> page_loaded;  // a page finished loading
};

class Builder {
 public:
  Builder();

  Builder& plugin(Plugin plugin);

  // Registering a second object of one type is a fatal error.
  template <class T>
  Builder& manage(std::shared_ptr<T> object) {
    if (!state_->manage(std::move(object))) {
      fatal("src/shell/builder.hpp", std::string("state for type '") + typeid(T).name() +
                                         "' is already managed");
    }
    return *this;
  }

  // Replaces the default dispatcher, which knows no command.
  Builder& invoke_handler(Dispatcher dispatcher);

  Builder& window_hooks(WindowHooks hooks);

  // Creates the configured windows and runs the event loop on the calling
  // thread; the process ends with status 0 when the loop ends. Returns only
  // when the application cannot be built, with the reason.
  std::string run(Context context);

 private:
  std::shared_ptr<ManagedState> state_;
  std::map<std::string, Plugin> plugins_;
  Dispatcher dispatcher_;
  WindowHooks hooks_;
};

}  // namespace quorvane_lite_lib::shell
