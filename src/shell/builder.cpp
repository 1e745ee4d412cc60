/*
 * Builds the running application and hands the calling thread to the GTK main loop. run()
 * initialises GTK and allocates one App that holds the context, the managed state, the run time,
 * the web context and the IPC bridge. It registers the application scheme, then opens each
 * configured window whose create flag is set. Every window counts toward open_windows, and
 * destroying the last one quits the loop, after which the process exits with status 0.
 */
#include "shell/builder.hpp"

#include <gtk/gtk.h>

#include <list>

#include "shell/compat.hpp"
#include "shell/gobject_ptr.hpp"
#include "shell/ipc_bridge.hpp"
#include "shell/runtime.hpp"
#include "shell/uri_scheme.hpp"
#include "shell/window.hpp"

namespace quorvane_lite_lib::shell {
namespace {

// Everything the running application owns. Created once and never destroyed:
// the process ends from inside the event loop's aftermath.
struct App {
  Context context;
  std::shared_ptr<ManagedState> state;
  Runtime runtime;
  GObjectPtr<WebKitWebContext> web_context;
  std::unique_ptr<IpcBridge> bridge;
  // A std::list keeps each Window at a fixed address as more are appended, which the bridge
  // attachment and the destroy callback rely on.
  std::list<Window> windows;
  std::size_t open_windows = 0;
  WindowHooks hooks;
};


// The bridge is attached before load, so its handler and page adapter are in place when the first
// page starts.
void open_window(App& app, const WindowConfig& config) {
  auto& window = app.windows.emplace_back(config, app.web_context.get(), app.context.default_window_icon);
  ++app.open_windows;
  app.bridge->attach(window);
  window.on_destroyed([&app](Window&) {
    if (--app.open_windows == 0) gtk_main_quit();
  });
  if (app.hooks.page_loaded) window.on_load_finished(app.hooks.page_loaded);
  if (app.hooks.mapped) window.on_mapped(app.hooks.mapped);
  window.load(app_url_for(config.url));
  if (config.visible) window.show();
}

}  // namespace

// The "window" plug-in is present from the start; plugin() with the same name replaces it.
Builder::Builder() : state_(std::make_shared<ManagedState>()), plugins_{{"window", window_plugin()}} {}

// The name is copied first because the plug-in is moved into the map in the same call.
Builder& Builder::plugin(Plugin plugin) {
  auto name = plugin.name;
  plugins_.insert_or_assign(std::move(name), std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(Dispatcher dispatcher) {
  dispatcher_ = std::move(dispatcher);
  return *this;
}

Builder& Builder::window_hooks(WindowHooks hooks) {
  hooks_ = std::move(hooks);
  return *this;
}

std::string Builder::run(Context context) {
  if (!gtk_init_check(nullptr, nullptr)) return "failed to initialise GTK: cannot open the display";

  // Plug-ins, dispatcher and hooks are moved out of the builder here, so run consumes them.
  auto* app = new App{std::move(context), state_, {}, nullptr, nullptr, {}, 0, std::move(hooks_)};
  app->web_context = adopt(webkit_web_context_new());
  register_app_scheme(app->web_context.get(), app->context.assets);
  // The run-time lambda asks the App for an executor on each call.
  app->bridge = std::make_unique<IpcBridge>(
      app->context.acl, std::move(plugins_), std::move(dispatcher_),
      InvokeContext{*app->state, [app] { return app->runtime.executor(); }});

  for (const auto& config : app->context.config.windows) {
    if (config.create) open_window(*app, config);
  }
  // The loop does not start when no window has create set.
  if (app->open_windows == 0) return "the configuration creates no window";

  gtk_main();
  exit_process(0);
}

}  // namespace quorvane_lite_lib::shell
