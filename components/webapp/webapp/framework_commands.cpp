// The framework commands a page may call, once the application's access rule allows them for the
// calling window: events between windows, closing the window, its title, the display that holds
// it, the application's name and version, and opening another web-view window. Every other name
// answers "Command … not found".
#include <gtk/gtk.h>

#include <cmath>

#include "webapp/app.hpp"
#include "webapp/ipc_message.hpp"

namespace webapp {

namespace {

std::string invalid_args(std::string_view key, std::string_view command, std::string_view why) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + std::string(why);
}

// A whole number of pixels within ±limit, or the reason it is not one.
std::expected<std::optional<int>, std::string> pixels(const json::Value& args, std::string_view key, double low,
                                                      double high, std::string_view command) {
  if (!args.is_object() || !args.find(key) || args.find(key)->is_null()) return std::optional<int>{};
  const json::Value* v = number_arg(args, key);
  if (!v) return std::unexpected(invalid_args(key, command, "expected a number"));
  double d = v->as_number().as_double();
  if (!std::isfinite(d) || d < low || d > high) return std::unexpected(invalid_args(key, command, "out of range"));
  return std::optional<int>{static_cast<int>(std::lround(d))};
}

std::expected<WindowSpec, std::string> webview_spec(const json::Value& args, std::string_view command) {
  WindowSpec wanted;
  const std::string* label = string_arg(args, "label");
  if (!label) return std::unexpected(invalid_args("label", command, "expected a string"));
  const std::string* url = string_arg(args, "url");
  if (!url) return std::unexpected(invalid_args("url", command, "expected a string"));
  wanted.label = *label;
  wanted.url = *url;
  if (const std::string* title = string_arg(args, "title")) wanted.title = *title;
  constexpr double max_size = 100000, max_offset = 1000000;
  auto width = pixels(args, "width", 1, max_size, command);
  if (!width) return std::unexpected(width.error());
  auto height = pixels(args, "height", 1, max_size, command);
  if (!height) return std::unexpected(height.error());
  auto x = pixels(args, "x", -max_offset, max_offset, command);
  if (!x) return std::unexpected(x.error());
  auto y = pixels(args, "y", -max_offset, max_offset, command);
  if (!y) return std::unexpected(y.error());
  wanted.width = width->value_or(800);
  wanted.height = height->value_or(600);
  wanted.x = *x;
  wanted.y = *y;
  if (const json::Value* fs = args.find("fullscreen"); fs && fs->is_bool()) wanted.fullscreen = fs->as_bool();
  return wanted;
}

}  // namespace

void App::framework_command(Window& window, Call call) {
  const std::string& name = call.command;
  auto allowed = options_.allow
                     ? options_.allow(name, window.label())
                     : std::expected<void, std::string>(std::unexpected("Command " + name + " not allowed by ACL"));
  if (!allowed) return call.reply.err(allowed.error());

  if (name == "plugin:app|name") return call.reply.ok(options_.app_name);
  if (name == "plugin:app|version") return call.reply.ok(options_.app_version);
  if (name == "plugin:event|emit" || name == "plugin:event|emit_to") {
    const std::string* event = string_arg(call.args, "event");
    if (!event) return call.reply.err(invalid_args("event", name, "expected a string"));
    const json::Value* payload = call.args.find("payload");
    const json::Value none;
    // The sender is the calling window as the shell knows it, whatever the payload says.
    if (name == "plugin:event|emit") {
      emit(*event, payload ? *payload : none, window.label());
    } else {
      const std::string* target = string_arg(call.args, "target");
      if (!target) return call.reply.err(invalid_args("target", name, "expected a string"));
      emit_to(*target, *event, payload ? *payload : none, window.label());
    }
    return call.reply.ok(nullptr);
  }
  if (name == "plugin:window|close") {
    call.reply.ok(nullptr);
    return window.request_close();
  }
  if (name == "plugin:window|set_title") {
    const std::string* title = string_arg(call.args, "title");
    if (!title) return call.reply.err(invalid_args("title", name, "expected a string"));
    window.set_title(*title);
    return call.reply.ok(nullptr);
  }
  if (name == "plugin:window|current_monitor") return call.reply.ok(window.current_monitor());
  if (name == "plugin:webview|create_webview_window") {
    auto wanted = webview_spec(call.args, name);
    if (!wanted) return call.reply.err(wanted.error());
    auto opened = open_window(*wanted);
    if (!opened) return call.reply.err(opened.error());
    return call.reply.ok(nullptr);
  }
  call.reply.err("Command " + name + " not found");
}

}  // namespace webapp
