// The baseline for the startup and memory benchmark: a bare WebKitGTK window
// of the same size loading an empty page from a custom scheme, reporting its
// first paint the same way the window harness does.
//   bench_baseline_webview --report-paint [--keep-open]
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// Served for every request to the scheme, whatever the path; its length comes from strlen on each
// request.
constexpr const char* empty_page = "<!doctype html><html><head><meta charset=\"UTF-8\"></head><body></body></html>";
// Both flags are set only by main from the command line.
bool keep_open = false;
bool report_paint = false;

// Uses the system clock, not a monotonic one, so the printed value is milliseconds since the Unix
// epoch.
double unix_time_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// The memory stream wraps the static page with no destroy function, which holds only because
// empty_page lives for the whole program. The local references are dropped once the request is
// finished.
void serve(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream = g_memory_input_stream_new_from_data(empty_page, static_cast<gssize>(std::strlen(empty_page)), nullptr);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(std::strlen(empty_page)));
  webkit_uri_scheme_response_set_content_type(response, "text/html");
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

// The time is taken first so the cleanup below is not counted. The script's result and any error
// are discarded, so a paint time is printed even if the script failed.
void painted(GObject* view, GAsyncResult* result, gpointer window) {
  const double now = unix_time_ms();
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value) g_object_unref(value);
  if (error) g_error_free(error);
  if (report_paint) std::printf("{\"paint_ms\":%.3f}\n", now);
  std::fflush(stdout);
  // Closing the window fires destroy, which quits the main loop and lets main return.
  if (!keep_open) gtk_window_close(GTK_WINDOW(window));
}

void load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer window) {
  // Earlier load events are ignored.
  if (event != WEBKIT_LOAD_FINISHED) return;
  // The script waits for the load event unless readyState is already complete, then for one
  // requestAnimationFrame callback; its completion is what painted stamps. The -1 length means the
  // script is null-terminated.
  webkit_web_view_call_async_javascript_function(
      view,
      "await (document.readyState === 'complete' ? null"
      " : new Promise((resolve) => window.addEventListener('load', resolve, {once: true})));"
      "await new Promise((resolve) => requestAnimationFrame(() => resolve()));",
      -1, nullptr, nullptr, nullptr, nullptr, &painted, window);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--keep-open") == 0) keep_open = true;
    if (std::strcmp(argv[i], "--report-paint") == 0) report_paint = true;
  }
  // GTK is not given argv, so it parses none of the command-line options.
  gtk_init(nullptr, nullptr);

  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, "bench", &serve, nullptr, nullptr);
  // The bench scheme is registered as secure, so the page loads as a secure context.
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "bench");

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1000, 680);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr));
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "load-changed", G_CALLBACK(load_changed), window);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bench://localhost/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
