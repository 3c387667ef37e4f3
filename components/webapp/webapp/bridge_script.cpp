#include "webapp/bridge_script.hpp"

#include "json/writer.hpp"

namespace webapp {

namespace {

// The IPC promise resolves with the shell's reply text; {"ok": v} resolves invoke with v and
// {"err": e} rejects it with e as it stands (a string or an object). The channel itself lives in
// the shell's script world, out of the page's reach: a call goes there as the event "velkora:call"
// on the window, whose detail is the call's number, a space and the request text, and its answer
// comes back as "velkora:reply" (the number, a space, "+" or "-", and the reply text or the
// reason). The channel takes a call by cancelling its event. What the bridge needs of the page's
// globals is taken once, before the page's own scripts run, so that a page cannot swap it later.
constexpr std::string_view bridge_body = R"JS(
  const dispatch = EventTarget.prototype.dispatchEvent;
  const CallEvent = CustomEvent;
  const pending = new Map();
  let calls = 0;
  EventTarget.prototype.addEventListener.call(window, "velkora:reply", (event) => {
    const detail = event.detail;
    if (typeof detail !== "string") return;
    const space = detail.indexOf(" ");
    const id = detail.slice(0, space);
    const call = space > 0 && pending.get(id);
    if (!call) return;
    pending.delete(id);
    if (detail[space + 1] === "+") call.resolve(detail.slice(space + 2));
    else call.reject(detail.slice(space + 2));
  });
  const post = (text) => new Promise((resolve, reject) => {
    const id = String(++calls);
    pending.set(id, { resolve, reject });
    const event = new CallEvent("velkora:call", { detail: id + " " + text, cancelable: true });
    if (dispatch.call(window, event)) {
      pending.delete(id);
      reject("the IPC channel is not available");
    }
  });
  const listeners = new Map();
  const hasOwn = Object.prototype.hasOwnProperty;
  const invoke = (cmd, args) => {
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
      (e) => { throw String(e); });
  };
  const listen = (event, handler) => {
    const name = String(event);
    let set = listeners.get(name);
    if (!set) listeners.set(name, (set = new Set()));
    const entry = { handler };
    set.add(entry);
    return () => { set.delete(entry); };
  };
  const deliver = (event, payload, sender) => {
    const set = listeners.get(event);
    if (!set) return;
    const from = typeof sender === "string" ? sender : undefined;
    for (const entry of [...set]) {
      try { entry.handler(payload, from); } catch (e) { setTimeout(() => { throw e; }); }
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

// The shell's end of the channel, in its own script world: each call posted to the handler "ipc"
// with the origin of the frame it came from, as that frame's own location gives it.
constexpr std::string_view channel_body = R"JS((() => {
  "use strict";
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.ipc;
  if (!handler) return;
  const post = handler.postMessage.bind(handler);
  const reply = (id, mark, text) =>
    window.dispatchEvent(new CustomEvent("velkora:reply", { detail: id + " " + mark + text }));
  window.addEventListener("velkora:call", (event) => {
    const detail = event.detail;
    const space = typeof detail === "string" ? detail.indexOf(" ") : -1;
    if (space < 1) return;
    event.preventDefault();
    const id = detail.slice(0, space);
    post({ origin: location.origin, request: detail.slice(space + 1) }).then(
      (text) => reply(id, "+", String(text)),
      (e) => reply(id, "-", String(e && e.message ? e.message : e)));
  });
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

std::string channel_script() { return std::string(channel_body); }

std::string delivery_script(std::string_view event, std::string_view payload_json,
                            std::optional<std::string_view> sender) {
  return "window.__velkoraDeliver && window.__velkoraDeliver(" + quoted(event) + ", " + std::string(payload_json) +
         (sender ? ", " + quoted(*sender) : std::string()) + ");";
}

}  // namespace webapp
