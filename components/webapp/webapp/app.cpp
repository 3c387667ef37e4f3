#include "webapp/app.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <variant>

#include "webapp/byte_range.hpp"
#include "webapp/ipc_message.hpp"
#include "webapp/url_rules.hpp"

namespace webapp {

namespace {

void finish_error(WebKitURISchemeRequest* request, GIOErrorEnum code, const char* message) {
  GError* error = g_error_new_literal(G_IO_ERROR, code, message);
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

// The asset's bytes, or the one range of them that the request asks for, read straight from the
// buffer its owner keeps alive.
void serve_shared(WebKitURISchemeRequest* request, SharedAsset asset) {
  SoupMessageHeaders* asked = webkit_uri_scheme_request_get_http_headers(request);
  const char* range_header = asked ? soup_message_headers_get_one(asked, "Range") : nullptr;
  const std::uint64_t size = asset.bytes.size();
  const RangeAnswer range =
      byte_range(range_header ? std::optional<std::string_view>(range_header) : std::nullopt, size);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", asset.content_type.c_str());
  soup_message_headers_append(headers, "Accept-Ranges", "bytes");
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  // The bytes come from documents: should anything load them as a page, they run nothing.
  soup_message_headers_append(headers, "Content-Security-Policy", "default-src 'none'; sandbox");
  std::uint64_t first = 0, count = size;
  int status = 200;
  if (std::holds_alternative<Unsatisfiable>(range)) {
    soup_message_headers_append(headers, "Content-Range", ("bytes */" + std::to_string(size)).c_str());
    status = 416;
    count = 0;
  } else if (const auto* slice = std::get_if<ByteSlice>(&range)) {
    first = slice->first;
    count = slice->last - slice->first + 1;
    status = 206;
    soup_message_headers_append(
        headers, "Content-Range",
        ("bytes " + std::to_string(slice->first) + "-" + std::to_string(slice->last) + "/" + std::to_string(size))
            .c_str());
  }
  auto* owner = new std::shared_ptr<const void>(std::move(asset.owner));
  GBytes* bytes = g_bytes_new_with_free_func(
      asset.bytes.data() + first, count, [](gpointer p) { delete static_cast<std::shared_ptr<const void>*>(p); },
      owner);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(count));
  webkit_uri_scheme_response_set_content_type(response, asset.content_type.c_str());
  webkit_uri_scheme_response_set_status(response, status,
                                        status == 200   ? "OK"
                                        : status == 206 ? "Partial Content"
                                                        : "Range Not Satisfiable");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

void set_default_icon(const Options& o) {
  if (o.icon_width <= 0 || o.icon_height <= 0 ||
      o.icon_rgba.size() != static_cast<std::size_t>(o.icon_width) * static_cast<std::size_t>(o.icon_height) * 4)
    return;
  GBytes* bytes = g_bytes_new(o.icon_rgba.data(), o.icon_rgba.size());
  GdkPixbuf* pixbuf =
      gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, o.icon_width, o.icon_height, o.icon_width * 4);
  g_bytes_unref(bytes);
  gtk_window_set_default_icon(pixbuf);
  g_object_unref(pixbuf);
}

}  // namespace

App::App(Options options) : options_(std::move(options)) {
  WebKitWebsiteDataManager* data =
      options_.data_directory.empty()
          ? webkit_website_data_manager_new_ephemeral()
          : webkit_website_data_manager_new("base-data-directory", options_.data_directory.c_str(),
                                            "base-cache-directory", (options_.data_directory + "/cache").c_str(),
                                            nullptr);
  context_ = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  webkit_web_context_register_uri_scheme(
      context_, options_.scheme.c_str(),
      [](WebKitURISchemeRequest* request, gpointer self) { App::serve(request, self); }, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
  webkit_security_manager_register_uri_scheme_as_secure(security, options_.scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, options_.scheme.c_str());
  set_default_icon(options_);
}

App::~App() {
  auto windows = std::move(windows_);
  windows_.clear();
  windows.clear();  // each window destroys its toplevel without reporting back
  g_object_unref(context_);
}

std::string App::address_of(std::string_view path) const {
  if (is_app_origin(path)) return std::string(path);
  std::string address = options_.scheme + "://" + options_.host;
  if (!path.starts_with('/')) address += '/';
  return address + std::string(path);
}

bool App::is_app_origin(std::string_view uri) const {
  return webapp::is_app_origin(uri, options_.scheme, options_.host);
}

std::string App::label_of(const WebKitWebView* view) const {
  if (!view) return {};
  for (const auto& [label, window] : windows_)
    if (window->view() == view) return label;
  return {};
}

std::expected<Window*, std::string> App::open_window(const WindowSpec& wanted) {
  if (!is_valid_label(wanted.label)) return std::unexpected("invalid window label `" + wanted.label + "`");
  if (windows_.contains(wanted.label))
    return std::unexpected("a window labelled `" + wanted.label + "` already exists");
  if (!wanted.url.starts_with('/') && !is_app_origin(wanted.url))
    return std::unexpected("not an address of the application: " + wanted.url);
  auto window = std::make_unique<Window>(*this, wanted);
  Window* w = window.get();
  windows_.emplace(wanted.label, std::move(window));
  return w;
}

Window* App::window(std::string_view label) {
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.get();
}

std::vector<std::string> App::labels() const {
  std::vector<std::string> out;
  for (const auto& [label, w] : windows_) out.push_back(label);
  return out;
}

void App::emit(std::string_view event, const json::Value& payload, std::optional<std::string_view> sender) {
  for (auto& [label, w] : windows_) w->emit(event, payload, sender);
}

bool App::emit_to(std::string_view label, std::string_view event, const json::Value& payload,
                  std::optional<std::string_view> sender) {
  Window* w = window(label);
  if (w) w->emit(event, payload, sender);
  return w != nullptr;
}

void App::window_destroyed(Window& window) {
  auto it = windows_.find(window.label());
  if (it == windows_.end() || it->second.get() != &window) return;
  std::string label = window.label();
  auto owned = std::move(it->second);
  windows_.erase(it);
  owned.reset();
  if (options_.on_destroyed) options_.on_destroyed(label);
}

// Every asset of the app's origin, with the content-security policy; any other host of the scheme
// is refused, so that a page can reach nothing but its own origin.
void App::serve(WebKitURISchemeRequest* request, void* self) {
  auto* app = static_cast<App*>(self);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!uri || !app->is_app_origin(uri))
    return finish_error(request, G_IO_ERROR_PERMISSION_DENIED, "not the application's origin");
  const char* path = webkit_uri_scheme_request_get_path(request);
  const std::string_view asked = path ? path : "/";
  if (app->options_.shared_assets && !app->options_.shared_prefix.empty() &&
      asked.starts_with(app->options_.shared_prefix)) {
    auto shared = app->options_.shared_assets(asked, app->label_of(webkit_uri_scheme_request_get_web_view(request)));
    if (!shared) return finish_error(request, G_IO_ERROR_NOT_FOUND, "no such file");
    return serve_shared(request, std::move(*shared));
  }
  std::optional<Asset> asset = app->options_.assets ? app->options_.assets(asked) : std::nullopt;
  if (!asset) return finish_error(request, G_IO_ERROR_NOT_FOUND, "no such file");

  auto* held = new std::string(std::move(asset->bytes));
  const gsize size = held->size();
  GBytes* bytes =
      g_bytes_new_with_free_func(held->data(), size, [](gpointer p) { delete static_cast<std::string*>(p); }, held);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  webkit_uri_scheme_response_set_content_type(response, asset->content_type.c_str());
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  // The header list replaces what the response said of its type: it must name the type again, or
  // nosniff has the engine refuse every stylesheet and module script.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", asset->content_type.c_str());
  if (!app->options_.content_security_policy.empty())
    soup_message_headers_append(headers, "Content-Security-Policy", app->options_.content_security_policy.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

void App::on_ipc(Window& window, std::string_view origin, std::string_view text, Reply reply) {
  // Only the application's own pages may talk to the shell: the origin is the calling frame's.
  if (!is_app_origin(origin)) {
    reply.err("IPC refused: the page is not the application's own");
    return;
  }
  auto request = parse_ipc_request(text);
  if (!request) {
    reply.err(request.error());
    return;
  }
  Call call{window.label(), std::move(request->command), std::move(request->args), std::move(reply)};
  if (call.command.starts_with("plugin:")) {
    framework_command(window, std::move(call));
  } else if (options_.on_command) {
    options_.on_command(std::move(call));
  } else {
    call.reply.err("Command " + call.command + " not found");
  }
}

}  // namespace webapp
