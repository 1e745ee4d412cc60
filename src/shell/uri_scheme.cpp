/*
 * Serves application pages to WebKit from an asset table and decides which addresses belong to the
 * application origin. Registration hands the table to WebKit as callback data; each request then
 * runs serve_request, which checks the address with is_app_origin, maps its encoded path through
 * the table and answers with the bytes and MIME type.
 */
#include "shell/uri_scheme.hpp"

#include "shell/gobject_ptr.hpp"

namespace quorvane_lite_lib::shell {
namespace {

struct GUriUnref {
  void operator()(GUri* uri) const {
    if (uri) g_uri_unref(uri);
  }
};
using GUriPtr = std::unique_ptr<GUri, GUriUnref>;

// G_URI_FLAGS_ENCODED keeps percent escapes in the path so the table does the decoding; a failed
// parse gives null and its error is dropped.
GUriPtr parse_uri(std::string_view uri) {
  return GUriPtr(g_uri_parse(std::string(uri).c_str(), G_URI_FLAGS_ENCODED, nullptr));
}

// Every failure reaches WebKit as a not-found I/O error carrying the message.
void finish_with_error(WebKitURISchemeRequest* request, const std::string& message) {
  GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

// Every request ends in exactly one finish or finish_error.
void serve_request(WebKitURISchemeRequest* request, gpointer table) {
  const auto& assets = *static_cast<const assets::AssetTable*>(table);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const auto parsed = parse_uri(uri ? uri : "");
  // A null address is treated as empty, which fails the parse and ends in an error.
  if (!parsed || !is_app_origin(uri)) {
    finish_with_error(request, std::string("no such application page: ") + (uri ? uri : ""));
    return;
  }
  // The encoded path: decoding is part of the serving rules.
  const char* path = g_uri_get_path(parsed.get());
  // A request without a path is served as the root, which the table answers with the start page.
  auto served = assets.serve(path ? path : "/");

  // The bytes move to the heap and are freed by the GBytes free function, so they outlive this
  // call for as long as WebKit reads the stream.
  auto* data = new std::string(std::move(served.bytes));
  GBytesPtr bytes(g_bytes_new_with_free_func(data->data(), data->size(),
                                                [](gpointer owned) { delete static_cast<std::string*>(owned); },
                                                data));
  auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
  auto response = adopt(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get()))));
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), served.mime_type.c_str());
  // Also as a header, so that fetch() from the page sees the type.
  auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", served.mime_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

// Example: "guide.html" and "/guide.html" both give the root address followed by guide.html.
std::string app_url_for(std::string_view page) {
  std::string url = std::string(app_scheme) + "://" + std::string(app_host) + "/";
  if (page != "index.html" && page != "/index.html") {
    url += page.starts_with('/') ? page.substr(1) : page;
  }
  return url;
}

// Any explicit port, even the scheme's default, and any user part disqualify the address.
bool is_app_origin(std::string_view uri) {
  const auto parsed = parse_uri(uri);
  if (!parsed) return false;
  const char* scheme = g_uri_get_scheme(parsed.get());
  const char* host = g_uri_get_host(parsed.get());
  return scheme && host && std::string_view(scheme) == app_scheme && std::string_view(host) == app_host &&
         g_uri_get_port(parsed.get()) == -1 && g_uri_get_userinfo(parsed.get()) == nullptr;
}

void register_app_scheme(WebKitWebContext* web_context, const assets::AssetTable& assets) {
  const std::string scheme(app_scheme);
  webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), &serve_request,
                                         const_cast<assets::AssetTable*>(&assets), nullptr);
  auto* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quorvane_lite_lib::shell
