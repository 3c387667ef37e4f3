#include "webapp/bridge_script.hpp"

#include "json/writer.hpp"

namespace webapp {

namespace {

// The IPC promise resolves with the shell's reply text; {"ok": v} resolves invoke with v and
// {"err": e} rejects it with e as it stands (a string or an object). The message handler is looked
// up once, before the page's own scripts run, so that a page cannot swap it out later.
constexpr std::string_view bridge_body = R"JS(
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.ipc;
  const post = handler ? handler.postMessage.bind(handler) : null;
  const listeners = new Map();
  const hasOwn = Object.prototype.hasOwnProperty;
  const invoke = (cmd, args) => {
    if (!post) return Promise.reject("the IPC channel is not available");
    let text;
    try {
      text = JSON.stringify({ cmd: String(cmd), args: args === undefined ? {} : args });
    } catch (e) {
      return Promise.reject(String(e && e.message ? e.message : e));
    }
    return post(text).then(
      (reply) => {
        const r = JSON.parse(reply);
        if (hasOwn.call(r, "ok")) return r.ok;
        throw r.err;
      },
      (e) => { throw String(e && e.message ? e.message : e); });
  };
  const listen = (event, handler) => {
    const name = String(event);
    let set = listeners.get(name);
    if (!set) listeners.set(name, (set = new Set()));
    const entry = { handler };
    set.add(entry);
    return () => { set.delete(entry); };
  };
  const deliver = (event, payload) => {
    const set = listeners.get(event);
    if (!set) return;
    for (const entry of [...set]) {
      try { entry.handler(payload); } catch (e) { setTimeout(() => { throw e; }); }
    }
  };
  const emit = (event, payload) =>
    invoke("plugin:event|emit", { event: String(event), payload: payload === undefined ? null : payload })
      .then(() => undefined);
  const emitTo = (target, event, payload) =>
    invoke("plugin:event|emit_to",
           { target: String(target), event: String(event), payload: payload === undefined ? null : payload })
      .then(() => undefined);
  Object.defineProperty(window, "__velkoraDeliver", { value: deliver });
  Object.defineProperty(window, "__velkora", {
    value: Object.freeze({ label, invoke, listen, emit, emitTo }), enumerable: true });
})();
)JS";

std::string quoted(std::string_view text) {
  std::string out;
  json::Writer w(out);
  w.string(text);
  return out;
}

}  // namespace

std::string bridge_script(std::string_view label) {
  // JSON strings are JavaScript string literals, so the label needs no other escaping.
  return "(() => {\n  \"use strict\";\n  const label = " + quoted(label) + ";" + std::string(bridge_body);
}

std::string delivery_script(std::string_view event, std::string_view payload_json) {
  return "window.__velkoraDeliver && window.__velkoraDeliver(" + quoted(event) + ", " + std::string(payload_json) +
         ");";
}

}  // namespace webapp
