/*
 * Connects each window's page to the shell's commands. attach registers a script message handler
 * with reply, injects the page adapter, and connects handle_message with an Attachment naming the
 * bridge and the window. handle_message checks the page's origin, reads cmd and payload, and
 * passes a Responder to route. route lets the ACL choose between refusing the call, running a
 * plug-in command, or handing it to the application dispatcher. Replies may come from any thread
 * and are posted to the GLib main context, where they settle the page's promise.
 */
#include "shell/ipc_bridge.hpp"

#include <memory>

#include "logging/logging.hpp"
#include "shell/gobject_ptr.hpp"
#include "shell/uri_scheme.hpp"
#include "shell/window.hpp"

namespace quorvane_lite_lib::shell {
namespace {

// Owned by the signal connection: the destroy notify given in attach deletes it.
struct Attachment {
  IpcBridge* bridge;
  Window* window;
};

// The page's pending promise: answered on the main thread, whichever thread
// the responder is answered from.
struct PendingReply {
  // The JavaScript context is retained so a string value can still be created in it when the reply
  // arrives later.
  ScriptMessageReplyPtr reply;
  GObjectPtr<JSCContext> context;
};

// Heap package for g_main_context_invoke_full; its destroy notify frees it once the callback is
// done.
struct Delivery {
  std::shared_ptr<PendingReply> pending;
  Reply reply;
};

// A resolved payload becomes a string, which the adapter parses; a rejection becomes an error
// message, which the adapter turns into a plain text rejection.
void deliver(PendingReply& pending, const Reply& reply) {
  if (reply.kind == Reply::Kind::resolved) {
    // The value travels as its JSON text and the page adapter parses it:
    // objects converted by the reply machinery lose their key order.
    auto value = adopt(jsc_value_new_string(pending.context.get(), reply.payload.c_str()));
    webkit_script_message_reply_return_value(pending.reply.get(), value.get());
    return;
  }
  webkit_script_message_reply_return_error_message(pending.reply.get(), reply.payload.c_str());
}

// Each delivery holds a copy of the shared pointer, so the pending reply lives until the last
// delivery ends. A null context means the default main context.
Responder::Sink main_thread_sink(std::shared_ptr<PendingReply> pending) {
  return [pending = std::move(pending)](Reply reply) {
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          const auto& delivery = *static_cast<Delivery*>(data);
          deliver(*delivery.pending, delivery.reply);
          return G_SOURCE_REMOVE;
        },
        new Delivery{pending, std::move(reply)}, [](gpointer data) { delete static_cast<Delivery*>(data); });
  };
}

// present is true only for a string property, so {cmd: 5} counts as having no command.
std::string string_property(JSCValue* object, const char* name, bool& present) {
  auto value = adopt(jsc_value_object_get_property(object, name));
  present = value && jsc_value_is_string(value.get());
  if (!present) return {};
  GCharPtr text(jsc_value_to_string(value.get()));
  return text ? text.get() : "";
}

// ArrayBuffers and typed arrays become bytes; everything else is JSON. A
// missing payload counts as an empty argument object.
std::optional<InvokePayload> payload_of(JSCValue* message, std::string& error) {
  // The adapter's "bytes" array is checked before "payload". Each element must be an unsigned
  // integer up to 255, so [1, 256] or [-1] rejects the call.
  auto bytes = adopt(jsc_value_object_get_property(message, "bytes"));
  if (bytes && jsc_value_is_array(bytes.get())) {
    GCharPtr json(jsc_value_to_json(bytes.get(), 0));
    auto numbers = nlohmann::json::parse(json ? json.get() : "", nullptr, false);
    BytesPayload payload;
    for (const auto& number : numbers) {
      if (!number.is_number_unsigned() || number.get<unsigned>() > 255) {
        error = "the IPC bytes payload holds a value that is not a byte";
        return std::nullopt;
      }
      payload.bytes.push_back(number.get<std::uint8_t>());
    }
    return payload;
  }
  auto value = adopt(jsc_value_object_get_property(message, "payload"));
  // A missing, undefined or null payload becomes {}.
  if (!value || jsc_value_is_undefined(value.get()) || jsc_value_is_null(value.get())) {
    return nlohmann::json::object();
  }
  if (jsc_value_is_array_buffer(value.get())) {
    gsize size = 0;
    auto* data = static_cast<const std::uint8_t*>(jsc_value_array_buffer_get_data(value.get(), &size));
    return BytesPayload{std::vector<std::uint8_t>(data, data + size)};
  }
  if (jsc_value_is_typed_array(value.get())) {
    auto* data = static_cast<const std::uint8_t*>(jsc_value_typed_array_get_data(value.get(), nullptr));
    const gsize size = jsc_value_typed_array_get_size(value.get());
    return BytesPayload{std::vector<std::uint8_t>(data, data + size)};
  }
  // Any other value goes through JSON serialisation, and a null result is read as JSON null.
  GCharPtr json(jsc_value_to_json(value.get(), 0));
  auto parsed = nlohmann::json::parse(json ? json.get() : "null", nullptr, false);
  if (parsed.is_discarded()) {
    error = "the IPC payload is not serialisable as JSON";
    return std::nullopt;
  }
  return parsed;
}

// Runs in each page before its own scripts. Script messages cannot carry
// binary data, so byte payloads travel as an array of numbers under "bytes";
// a result arrives as JSON text and is parsed here, keeping its key order;
// and a failed call rejects with its error text rather than an Error object.
constexpr const char* page_adapter = R"js((() => {
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quorvane;
  if (!handler) return;
  const post = handler.postMessage.bind(handler);
  const isBytes = (value) => value instanceof ArrayBuffer || ArrayBuffer.isView(value);
  const toBytes = (value) => Array.from(value instanceof ArrayBuffer
      ? new Uint8Array(value) : new Uint8Array(value.buffer, value.byteOffset, value.byteLength));
  Object.defineProperty(handler, 'postMessage', {
    value: (message) => {
      const wire = message && isBytes(message.payload)
          ? { cmd: message.cmd, bytes: toBytes(message.payload) } : message;
      return post(wire).then((text) => JSON.parse(text),
          (error) => { throw error instanceof Error ? error.message : error; });
    },
  });
})();)js";

}  // namespace

std::string command_not_found(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

IpcBridge::IpcBridge(const Acl& acl, std::map<std::string, Plugin> plugins, Dispatcher dispatcher,
                     InvokeContext context)
    : acl_(acl), plugins_(std::move(plugins)), dispatcher_(std::move(dispatcher)), context_(std::move(context)) {}

// The handler is registered under ipc_handler_name in the default script world.
void IpcBridge::attach(Window& window) {
  auto* manager = window.content_manager();
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, ipc_handler_name, nullptr);
  // The adapter runs in the top frame at document start, so it wraps postMessage before the page's
  // own scripts run.
  auto* script = webkit_user_script_new(page_adapter, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  // Only the local reference to the script is dropped here.
  webkit_user_script_unref(script);
  // The signal detail is the handler name, so only messages to this handler reach handle_message.
  const std::string signal = std::string("script-message-with-reply-received::") + ipc_handler_name;
  g_signal_connect_data(manager, signal.c_str(), G_CALLBACK(&IpcBridge::handle_message),
                        new Attachment{this, &window},
                        [](gpointer data, GClosure*) { delete static_cast<Attachment*>(data); },
                        GConnectFlags{});
}

// Returns TRUE on every path: each one either answers the responder or moves it into route, so the
// reply reference taken here is always answered.
gboolean IpcBridge::handle_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                   gpointer data) {
  const auto& attachment = *static_cast<Attachment*>(data);
  auto pending = std::make_shared<PendingReply>(
      PendingReply{ScriptMessageReplyPtr(webkit_script_message_reply_ref(reply)),
                   retain(jsc_value_get_context(message))});
  Responder responder(main_thread_sink(pending));

  // Only pages served from the application's own scheme may call commands.
  const char* page = webkit_web_view_get_uri(attachment.window->web_view());
  // A web view with no URI yet is refused as well.
  if (!page || !is_app_origin(page)) {
    responder.reject(std::string("IPC is not allowed from ") + (page ? page : "this page"));
    return TRUE;
  }

  bool has_command = false;
  // Messages that are not objects, such as a bare string, leave has_command false.
  std::string command = jsc_value_is_object(message) ? string_property(message, "cmd", has_command) : "";
  if (!has_command) {
    responder.reject("invalid IPC message: expected {cmd: string, payload}");
    return TRUE;
  }
  std::string error;
  auto payload = payload_of(message, error);
  if (!payload) {
    responder.reject(error);
    return TRUE;
  }
  attachment.bridge->route(*attachment.window, std::move(command), std::move(*payload), std::move(responder));
  return TRUE;
}

// For example, "plugin:window|close" granted to "main" runs the plug-in, while an application
// command such as "greet" is unknown to the catalogue and falls through to the dispatcher.
void IpcBridge::route(Window& window, std::string command, InvokePayload payload, Responder responder) {
  switch (acl_.check(window.label(), command)) {
    case AclDecision::refused:
      logging::logger("quorvane_lite_lib::shell")->debug("refused {} for window {}", command, window.label());
      responder.reject(acl_refusal(command));
      return;
    case AclDecision::allowed:
      run_shell_command(window, command, payload, responder);
      return;
    case AclDecision::not_a_shell_command:
      break;
  }
  Invoke invoke{std::move(command), std::move(payload), std::move(responder)};
  // A dispatcher returning false leaves invoke untouched, so invoke.command and the responder are
  // still usable for the "not found" answer.
  if (!dispatcher_ || !dispatcher_(invoke, context_)) {
    invoke.responder.reject(command_not_found(invoke.command));
  }
}

void IpcBridge::run_shell_command(Window& window, const std::string& command, const InvokePayload& payload,
                                  Responder& responder) {
  const auto name = parse_shell_command(command);
  const auto plugin = name ? plugins_.find(name->module) : plugins_.end();
  // An ACL grant alone is not enough: the plug-in map must also hold the module and the command,
  // or the call is answered "not found".
  if (plugin == plugins_.end() || !plugin->second.commands.contains(name->command)) {
    responder.reject(command_not_found(command));
    return;
  }
  // Byte payloads reach plug-in commands as an empty object.
  const auto* args = std::get_if<nlohmann::json>(&payload);
  // The handler gets the responder by reference. If it neither answers nor moves it out, the
  // responder is destroyed when route returns and rejects the call.
  plugin->second.commands.at(name->command)(window, args ? *args : nlohmann::json::object(), responder);
}

}  // namespace quorvane_lite_lib::shell
