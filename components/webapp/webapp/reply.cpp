#include "webapp/reply.hpp"

#include <webkit2/webkit2.h>

#include <utility>

#include "webapp/ipc_message.hpp"

namespace webapp {

Reply::Reply(WebKitScriptMessageReply* reply, JSCContext* context)
    : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}

Reply::Reply(Reply&& other) noexcept
    : reply_(std::exchange(other.reply_, nullptr)), context_(std::exchange(other.context_, nullptr)) {}

Reply& Reply::operator=(Reply&& other) noexcept {
  if (this != &other) {
    if (reply_) err("the command gave no answer");
    reply_ = std::exchange(other.reply_, nullptr);
    context_ = std::exchange(other.context_, nullptr);
  }
  return *this;
}

Reply::~Reply() {
  if (reply_) err("the command gave no answer");
}

void Reply::ok(const json::Value& value) { send(ok_reply(value)); }
void Reply::err(const json::Value& value) { send(err_reply(value)); }

void Reply::send(const std::string& text) {
  if (!reply_) return;
  JSCValue* v = jsc_value_new_string(context_, text.c_str());
  webkit_script_message_reply_return_value(reply_, v);
  g_object_unref(v);
  release();
}

void Reply::release() {
  webkit_script_message_reply_unref(std::exchange(reply_, nullptr));
  if (context_) g_object_unref(std::exchange(context_, nullptr));
}

}  // namespace webapp
