#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "shell/compat.hpp"
#include "shell/context.hpp"
#include "shell/gobject_ptr.hpp"

namespace quorvane_lite_lib::shell {

// One toplevel window with its web view, made from a window configuration.
class Window {
 public:
  Window(const WindowConfig& config, WebKitWebContext* web_context, const Icon& default_icon);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& label() const { return label_; }
  GtkWindow* gtk_window() const { return window_.get(); }
  WebKitWebView* web_view() const { return web_view_.get(); }
  WebKitUserContentManager* content_manager() const { return content_manager_.get(); }

  void load(const std::string& uri);
  void show();
  void close();

  // Moves the window with the pointer while the button of the last press on
  // the page stays down. False when no press is known.
  bool start_dragging();
  void toggle_maximize();

  // Observers: each finished page load, the window reaching the screen, its destruction.
  void on_load_finished(std::function<void(Window&)> callback) { load_finished_ = std::move(callback); }
  void on_mapped(std::function<void(Window&)> callback) { mapped_ = std::move(callback); }
  void on_destroyed(std::function<void(Window&)> callback) { destroyed_ = std::move(callback); }

 private:
  static gboolean handle_button_press(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean handle_button_release(GtkWidget*, GdkEventButton* event, gpointer self);
  static void handle_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean handle_map(GtkWidget*, GdkEvent*, gpointer self);
  static void handle_destroy(GtkWidget*, gpointer self);

  std::string label_;
  GObjectPtr<WebKitUserContentManager> content_manager_;
  GObjectPtr<GtkWindow> window_;
  GObjectPtr<WebKitWebView> web_view_;
  GdkEventPtr last_button_press_;
  std::function<void(Window&)> load_finished_;
  std::function<void(Window&)> mapped_;
  std::function<void(Window&)> destroyed_;
  bool destroyed_already_ = false;
};

}  // namespace quorvane_lite_lib::shell
