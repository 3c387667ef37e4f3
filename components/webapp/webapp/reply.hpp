#pragma once
// The answer channel of one IPC call. It is answered once, on the main thread, with {"ok": value}
// or {"err": value}; a call dropped without an answer rejects the page's promise instead of leaving
// it pending for ever.
#include <string>

#include "json/value.hpp"

typedef struct _WebKitScriptMessageReply WebKitScriptMessageReply;
typedef struct _JSCContext JSCContext;

namespace webapp {

class Reply {
 public:
  Reply() = default;
  Reply(WebKitScriptMessageReply* reply, JSCContext* context);  // takes a reference to both
  Reply(Reply&& other) noexcept;
  Reply& operator=(Reply&& other) noexcept;
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  ~Reply();

  void ok(const json::Value& value);
  void err(const json::Value& value);
  // The reply text as it is ({"ok":…} or {"err":…}).
  void send(const std::string& text);

  bool answered() const { return reply_ == nullptr; }

 private:
  void release();
  WebKitScriptMessageReply* reply_ = nullptr;
  JSCContext* context_ = nullptr;
};

}  // namespace webapp
