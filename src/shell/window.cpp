/*
 * Builds a GTK toplevel holding a WebKit web view from a window configuration and relays GTK
 * signals to the callbacks the Window's owner registers. The constructor applies settings, size
 * limits and the icon, then connects signals with this as data; the destructor disconnects them
 * before destroying the widget, unless GTK already destroyed it. Button presses on the view are
 * recorded so that a later start_dragging call can begin a move with that press.
 */
#include "shell/window.hpp"

namespace quorvane_lite_lib::shell {
namespace {

// Returns null unless the buffer holds exactly width × height × 4 bytes, e.g. 32 × 32 needs 4096;
// g_bytes_new copies the pixels, so the pixbuf does not depend on the icon.
GObjectPtr<GdkPixbuf> pixbuf_from(const Icon& icon) {
  if (icon.width == 0 || icon.height == 0 || icon.rgba.size() != std::size_t{icon.width} * icon.height * 4) {
    return nullptr;
  }
  GBytesPtr bytes(g_bytes_new(icon.rgba.data(), icon.rgba.size()));
  return adopt(gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8,
                                         static_cast<int>(icon.width), static_cast<int>(icon.height),
                                         static_cast<int>(icon.width * 4)));
}

// Hints are set only for the limits given: an unset minimum side becomes 0 and an unset maximum
// side G_MAXSHORT, so giving only min_width still sets a minimum height of zero.
void apply_size_limits(GtkWindow* window, const WindowConfig& config) {
  GdkGeometry geometry{};
  int hints = 0;
  if (config.min_width || config.min_height) {
    geometry.min_width = static_cast<int>(config.min_width.value_or(0));
    geometry.min_height = static_cast<int>(config.min_height.value_or(0));
    hints |= GDK_HINT_MIN_SIZE;
  }
  if (config.max_width || config.max_height) {
    geometry.max_width = static_cast<int>(config.max_width.value_or(G_MAXSHORT));
    geometry.max_height = static_cast<int>(config.max_height.value_or(G_MAXSHORT));
    hints |= GDK_HINT_MAX_SIZE;
  }
  if (hints != 0) gtk_window_set_geometry_hints(window, nullptr, &geometry, static_cast<GdkWindowHints>(hints));
}

// Developer extras are always off; the user agent is replaced only when configured.
GObjectPtr<WebKitSettings> web_settings_for(const WindowConfig& config) {
  auto settings = adopt(webkit_settings_new());
  webkit_settings_set_enable_javascript(settings.get(), !config.javascript_disabled);
  webkit_settings_set_enable_developer_extras(settings.get(), FALSE);
  if (config.user_agent) webkit_settings_set_user_agent(settings.get(), config.user_agent->c_str());
  return settings;
}

}  // namespace

// The content manager is made in the initialiser list because the web view receives it among its
// construction properties.
Window::Window(const WindowConfig& config, WebKitWebContext* web_context, const Icon& default_icon)
    : label_(config.label),
      content_manager_(adopt(webkit_user_content_manager_new())),
      window_(retain(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL)))) {
  auto settings = web_settings_for(config);
  web_view_ = retain(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,
                                                  "user-content-manager", content_manager_.get(),
                                                  "settings", settings.get(), nullptr)));

  GtkWindow* window = window_.get();
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_default_size(window, static_cast<int>(config.width), static_cast<int>(config.height));
  apply_size_limits(window, config);
  gtk_window_set_decorated(window, config.decorations);
  gtk_window_set_resizable(window, config.resizable);
  gtk_window_set_deletable(window, config.closable);
  gtk_window_set_keep_above(window, config.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, config.skip_taskbar);
  gtk_window_set_accept_focus(window, config.focus);
  if (config.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (config.maximized) gtk_window_maximize(window);
  if (config.fullscreen) gtk_window_fullscreen(window);
  if (auto icon = pixbuf_from(default_icon)) gtk_window_set_icon(window, icon.get());

  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(web_view_.get()));

  // Each handler gets this as user data, so a Window must stay at one address; copying is deleted
  // and the destructor disconnects by the same pointer.
  g_signal_connect(web_view_.get(), "button-press-event", G_CALLBACK(&Window::handle_button_press), this);
  g_signal_connect(web_view_.get(), "button-release-event", G_CALLBACK(&Window::handle_button_release), this);
  g_signal_connect(web_view_.get(), "load-changed", G_CALLBACK(&Window::handle_load_changed), this);
  g_signal_connect(window, "map-event", G_CALLBACK(&Window::handle_map), this);
  g_signal_connect(window, "destroy", G_CALLBACK(&Window::handle_destroy), this);
}

Window::~Window() {
  g_signal_handlers_disconnect_by_data(web_view_.get(), this);
  g_signal_handlers_disconnect_by_data(window_.get(), this);
  // Skipped when the destroy signal already ran, so the widget is not destroyed twice.
  if (!destroyed_already_) gtk_widget_destroy(GTK_WIDGET(window_.get()));
}

void Window::load(const std::string& uri) { webkit_web_view_load_uri(web_view_.get(), uri.c_str()); }

void Window::show() {
  gtk_widget_show_all(GTK_WIDGET(window_.get()));
  gtk_window_present(window_.get());
}

void Window::close() { gtk_window_close(window_.get()); }

// Uses the button, root coordinates and time of the recorded press; none is recorded after the
// button was released.
bool Window::start_dragging() {
  if (!last_button_press_) return false;
  const auto& press = last_button_press_->button;
  gtk_window_begin_move_drag(window_.get(), static_cast<gint>(press.button), static_cast<gint>(press.x_root),
                             static_cast<gint>(press.y_root), press.time);
  return true;
}

void Window::toggle_maximize() {
  if (gtk_window_is_maximized(window_.get())) {
    gtk_window_unmaximize(window_.get());
  } else {
    gtk_window_maximize(window_.get());
  }
}

gboolean Window::handle_button_press(GtkWidget*, GdkEventButton* event, gpointer self) {
  // Kept for start_dragging, which arrives through the bridge after the page
  // saw the same press.
  static_cast<Window*>(self)->last_button_press_.reset(gdk_event_copy(reinterpret_cast<GdkEvent*>(event)));
  // FALSE lets the press propagate, so the page still receives it.
  return FALSE;
}

gboolean Window::handle_button_release(GtkWidget*, GdkEventButton*, gpointer self) {
  // A drag asked for after the button is up would start with no button held.
  static_cast<Window*>(self)->last_button_press_.reset();
  return FALSE;
}

void Window::handle_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  auto* window = static_cast<Window*>(self);
  // Only the finished stage of a load reaches the observer; the other load stages are ignored.
  if (event == WEBKIT_LOAD_FINISHED && window->load_finished_) window->load_finished_(*window);
}

gboolean Window::handle_map(GtkWidget*, GdkEvent*, gpointer self) {
  auto* window = static_cast<Window*>(self);
  if (window->mapped_) window->mapped_(*window);
  return FALSE;
}

void Window::handle_destroy(GtkWidget*, gpointer self) {
  auto* window = static_cast<Window*>(self);
  // Set before the observer runs, so an observer that destroys this Window makes the destructor
  // skip gtk_widget_destroy.
  window->destroyed_already_ = true;
  if (window->destroyed_) window->destroyed_(*window);
}

}  // namespace quorvane_lite_lib::shell
