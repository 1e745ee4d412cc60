// quorvane_window_harness: the application assembled exactly as the shipped
// program assembles it (same builder, state, dispatcher and context), with a
// way to drive its page from the outside. For window and IPC tests, page
// screenshots and the benchmark.
//
// Usage: quorvane_window_harness [options] [SCRIPT.js]
//   SCRIPT.js            the body of an async function, evaluated in the page
//                        once it has loaded (after its load event). Its awaited result is printed as
//                        one line {"result": <JSON value>}; a throw or a
//                        rejection prints {"error": "<message>"}. Then the
//                        window is closed and the process ends with status 0.
//                        Without a script the window closes once the page has
//                        loaded (or stays open with --keep-open).
//   --screenshot PATH    after the script settles, wait two frames and write
//                        the window's content as a PNG to PATH.
//   --size WxH           open the window at W x H instead of 1000 x 680.
//   --keep-open          leave the window open after the script (until killed
//                        or closed).
//   --report-window      print {"window": {...}} once the window is on screen:
//                        its size, decoration and resizability, and the size it
//                        takes when asked to shrink to 300 x 200.
//   --report-paint       print {"paint_ms": <Unix time in ms>} at the first
//                        animation frame after the page's load event.
//   --trace-dispatch     print {"dispatch": "<command>"} for each call that
//                        reaches the application's dispatcher.
//   --dispatcher echo    replace the application's dispatcher by a test one:
//                        "echo" resolves {"command", "payload"} from a worker
//                        thread ("bytes" holds a bytes payload as numbers),
//                        "fail" rejects with payload.message; others are unknown.
//   --fail-context       make building the application context fail.
//   --timeout SECONDS    give up after SECONDS (default 60) with status 3.
//
// Example, from a page test:
//   quorvane_window_harness page.js   where page.js holds
//   return await window.webkit.messageHandlers.quorvane.postMessage(
//       {cmd: 'get_device_info', payload: {}});
// prints {"result":{"id":"123 456 789",...}}.
// Output lines go to standard output, one JSON object each, flushed at once.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <boost/asio/post.hpp>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "lib/app_state.hpp"
#include "lib/dispatcher.hpp"
#include "lib/run.hpp"
#include "shell/fatal.hpp"
#include "shell/gobject_ptr.hpp"
#include "shell/window.hpp"

namespace {

using quorvane_lite_lib::shell::Window;
namespace shell = quorvane_lite_lib::shell;

struct Options {
  std::optional<std::string> script;
  std::optional<std::string> screenshot;
  std::optional<std::pair<int, int>> size;
  bool keep_open = false;
  bool report_window = false;
  bool report_paint = false;
  bool trace_dispatch = false;
  bool echo_dispatcher = false;
  bool fail_context = false;
  int timeout_seconds = 60;
};

[[noreturn]] void usage(const std::string& problem) {
  std::cerr << "quorvane_window_harness: " << problem << "\n"
            << "usage: quorvane_window_harness [--screenshot PATH] [--size WxH] [--keep-open]\n"
            << "       [--report-window] [--report-paint] [--trace-dispatch] [--dispatcher echo]\n"
            << "       [--fail-context] [--timeout SECONDS] [SCRIPT.js]\n";
  std::exit(2);
}

Options parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--screenshot") {
      options.screenshot = value();
    } else if (arg == "--size") {
      int width = 0, height = 0;
      if (std::sscanf(value().c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        usage("--size expects WxH");
      }
      options.size = {width, height};
    } else if (arg == "--keep-open") {
      options.keep_open = true;
    } else if (arg == "--report-window") {
      options.report_window = true;
    } else if (arg == "--report-paint") {
      options.report_paint = true;
    } else if (arg == "--trace-dispatch") {
      options.trace_dispatch = true;
    } else if (arg == "--dispatcher") {
      if (value() != "echo") usage("the only test dispatcher is \"echo\"");
      options.echo_dispatcher = true;
    } else if (arg == "--fail-context") {
      options.fail_context = true;
    } else if (arg == "--timeout") {
      options.timeout_seconds = std::atoi(value().c_str());
    } else if (!arg.starts_with("--") && !options.script) {
      std::ifstream file(arg);
      if (!file) usage("cannot read " + arg);
      std::ostringstream text;
      text << file.rdbuf();
      options.script = text.str();
    } else {
      usage("unknown argument " + arg);
    }
  }
  return options;
}

void print_line(const nlohmann::json& line) { std::cout << line.dump() << std::endl; }

// Appends raw JSON text from the page without re-encoding its numbers.
void print_raw(const std::string& key, const std::string& json_text) {
  std::cout << "{" << nlohmann::json(key).dump() << ":" << json_text << "}" << std::endl;
}

double unix_time_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// The harness's progress: the window closes once every requested step is done.
struct Session {
  Options options;
  Window* window = nullptr;
  bool page_started = false;
  int pending = 0;

  void begin() { ++pending; }
  void end() {
    if (--pending == 0 && !options.keep_open && window) window->close();
  }
};

Session session;

bool echo_dispatch(shell::Invoke& invoke, shell::InvokeContext& context) {
  if (invoke.command != "echo" && invoke.command != "fail") return false;
  const bool has_state = context.state.try_get<quorvane_lite_lib::AppState>() != nullptr;
  boost::asio::post(context.runtime(), [invoke = std::move(invoke), has_state]() mutable {
    if (const auto* bytes = std::get_if<shell::BytesPayload>(&invoke.payload)) {
      invoke.responder.resolve({{"command", invoke.command}, {"bytes", bytes->bytes}, {"state", has_state}});
      return;
    }
    const auto& payload = std::get<nlohmann::json>(invoke.payload);
    if (invoke.command == "fail") {
      invoke.responder.reject(payload.value("message", std::string("failed")));
      return;
    }
    invoke.responder.resolve({{"command", invoke.command}, {"payload", payload}, {"state", has_state}});
  });
  return true;
}

void finish_script_call(GObject* source, GAsyncResult* result, gpointer) {
  GError* raw_error = nullptr;
  auto value = shell::adopt(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &raw_error));
  shell::GErrorPtr error(raw_error);
  if (error) {
    print_line({{"error", error->message}});
  } else {
    shell::GCharPtr json(value ? jsc_value_to_json(value.get(), 0) : nullptr);
    print_raw("result", json ? json.get() : "null");
  }
  if (!session.options.screenshot) {
    session.end();
    return;
  }
  // Two frames after the script, so the page has painted what it changed.
  gtk_widget_add_tick_callback(
      GTK_WIDGET(session.window->web_view()),
      [](GtkWidget* widget, GdkFrameClock*, gpointer) -> gboolean {
        static int frames = 0;
        if (++frames < 2) return G_SOURCE_CONTINUE;
        webkit_web_view_get_snapshot(
            WEBKIT_WEB_VIEW(widget), WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
            [](GObject* view, GAsyncResult* shot, gpointer) {
              GError* raw = nullptr;
              cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), shot, &raw);
              shell::GErrorPtr snapshot_error(raw);
              if (surface) {
                const auto status = cairo_surface_write_to_png(surface, session.options.screenshot->c_str());
                if (status != CAIRO_STATUS_SUCCESS) {
                  print_line({{"screenshot_error", cairo_status_to_string(status)}});
                }
                cairo_surface_destroy(surface);
              } else {
                print_line({{"screenshot_error", snapshot_error ? snapshot_error->message : "no snapshot"}});
              }
              session.end();
            },
            nullptr);
        return G_SOURCE_REMOVE;
      },
      nullptr, nullptr);
}

// The view reports a finished load before the page's module scripts may have
// run; every script first waits for the document's load event.
constexpr const char* await_document_loaded =
    "await (document.readyState === 'complete' ? null"
    " : new Promise((resolve) => window.addEventListener('load', resolve, {once: true})));\n";

void run_script(Window& window, const std::string& body) {
  session.begin();
  const std::string script = await_document_loaded + body;
  webkit_web_view_call_async_javascript_function(window.web_view(), script.c_str(), -1, nullptr, nullptr, nullptr,
                                                 nullptr, &finish_script_call, nullptr);
}

void report_paint(Window& window) {
  session.begin();
  const std::string next_frame =
      std::string(await_document_loaded) + "await new Promise((resolve) => requestAnimationFrame(() => resolve()));";
  webkit_web_view_call_async_javascript_function(
      window.web_view(), next_frame.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer) {
        const double painted = unix_time_ms();
        GError* raw = nullptr;
        auto value = shell::adopt(
            webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &raw));
        shell::GErrorPtr error(raw);
        print_line({{"paint_ms", painted}});
        session.end();
      },
      nullptr);
}

void page_loaded(Window& window) {
  if (session.page_started) return;
  session.page_started = true;
  session.window = &window;
  session.begin();
  if (session.options.report_paint) report_paint(window);
  if (session.options.script) run_script(window, *session.options.script);
  session.end();
}

nlohmann::json window_facts(GtkWindow* window) {
  int width = 0, height = 0;
  gtk_window_get_size(window, &width, &height);
  return {{"width", width},
          {"height", height},
          {"decorated", static_cast<bool>(gtk_window_get_decorated(window))},
          {"resizable", static_cast<bool>(gtk_window_get_resizable(window))},
          {"title", gtk_window_get_title(window) ? gtk_window_get_title(window) : ""}};
}

void report_window(Window& window) {
  static bool reported = false;
  if (reported) return;
  reported = true;
  session.begin();
  g_timeout_add(300, [](gpointer data) -> gboolean {
    auto* gtk_window = static_cast<Window*>(data)->gtk_window();
    auto* facts = new nlohmann::json(window_facts(gtk_window));
    gtk_window_resize(gtk_window, 300, 200);
    g_timeout_add(500, [](gpointer facts_data) -> gboolean {
      auto owned = std::unique_ptr<std::pair<nlohmann::json, Window*>>(
          static_cast<std::pair<nlohmann::json, Window*>*>(facts_data));
      int width = 0, height = 0;
      gtk_window_get_size(owned->second->gtk_window(), &width, &height);
      owned->first["shrunk_width"] = width;
      owned->first["shrunk_height"] = height;
      print_line({{"window", owned->first}});
      session.end();
      return G_SOURCE_REMOVE;
    }, new std::pair<nlohmann::json, Window*>(std::move(*facts), static_cast<Window*>(data)));
    delete facts;
    return G_SOURCE_REMOVE;
  }, &window);
}

}  // namespace

int main(int argc, char** argv) {
  session.options = parse_options(argc, argv);
  const auto& options = session.options;

  quorvane_lite_lib::RunOptions run_options;
  run_options.build_context = [&options](quorvane_lite_lib::assets::AssetTable assets) {
    if (options.fail_context) return quorvane_lite_lib::ContextResult(std::string("context failure requested by the test"));
    auto result = quorvane_lite_lib::generate_context(assets);
    if (auto* context = std::get_if<shell::Context>(&result); context && options.size) {
      context->config.windows.front().width = options.size->first;
      context->config.windows.front().height = options.size->second;
    }
    return result;
  };
  if (options.echo_dispatcher) {
    run_options.dispatcher = &echo_dispatch;
  } else if (options.trace_dispatch) {
    run_options.dispatcher = [](shell::Invoke& invoke, shell::InvokeContext& context) {
      print_line({{"dispatch", invoke.command}});
      return quorvane_lite_lib::dispatch(invoke, context);
    };
  }
  run_options.window_hooks.page_loaded = &page_loaded;
  if (options.report_window) run_options.window_hooks.mapped = &report_window;

  g_timeout_add_seconds(options.timeout_seconds > 0 ? options.timeout_seconds : 60, [](gpointer) -> gboolean {
    print_line({{"error", "timed out"}});
    shell::exit_process(3);
  }, nullptr);

  quorvane_lite_lib::run_with(std::move(run_options));
  return 0;
}
