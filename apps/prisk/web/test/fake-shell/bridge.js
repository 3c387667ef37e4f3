// A stand-in for the desktop shell's page bridge, installed before the page runs like the shell's
// own document-start script. It answers IPC commands from a table, records every call, and lets a
// test deliver events. Configure it with `window.__fakeShellConfig = {label, answers, pdf}` in an
// init script that runs first; read `window.__fakeShell` from the test. A page of a `FakeShell`
// (fakeShell.ts) also has `__fakeShellInvoke`, which answers every command the table is not
// configured with, and `__fakeShellEmit`, which relays its events to the other pages; one opened
// with a connector relay (connector-relay.ts) has `__fakeConnector`, which answers the shell's
// remote-storage commands from a real server.
(() => {
  const config = window.__fakeShellConfig ?? {};
  const label = config.label ?? "main";
  // A window the shell queued nothing for, whose title and close guard are the page's to set.
  const configured = config.answers ?? {};
  const answers = {
    ping: "Velkora Prisk 3.14159.0",
    launch_pending: false,
    take_launch_documents: { file: null, notOpened: [], unsupported: [] },
    "plugin:window|set_title": null,
    set_close_guard: null,
    close_cancelled: null,
    window_new: null,
    "plugin:window|close": null,
    recent_list: [],
    recent_open: null,
    recovery_list: [],
    recovery_get: null,
    recovery_put: null,
    recovery_remove: null,
    connector_store_load: null,
    connector_store_save: null,
    connector_secret_get: null,
    connector_secret_set: null,
    connector_secret_delete: null,
    open_file_dialog: null,
    save_file: null,
    export_file: null,
    print_webview: null,
    export_pdf: null,
    ...configured,
  };
  const connectorCommands = new Set([
    "connector_store_load",
    "connector_store_save",
    "connector_secret_get",
    "connector_secret_set",
    "connector_secret_delete",
    "connector_list",
    "connector_stat",
    "connector_read",
    "connector_write",
    "connector_mkdir",
    "connector_delete",
    "connector_rename",
  ]);
  const calls = [];
  const violations = [];
  const listeners = new Map();

  document.addEventListener("securitypolicyviolation", (event) => {
    violations.push(`${event.violatedDirective} ${event.blockedURI}`);
  });

  // Events carry the sending window's label, as the shell stamps them; the shell's own carry none.
  const deliver = (event, payload, sender) => {
    for (const handler of listeners.get(event) ?? []) handler(payload, typeof sender === "string" ? sender : undefined);
  };

  window.__fakeShell = Object.freeze({ calls, violations, deliver });
  if (config.pdf !== undefined) window.__VELKORA_PDF__ = config.pdf;
  window.__velkora = Object.freeze({
    label,
    invoke(cmd, args) {
      calls.push({ cmd, args: args ?? null });
      // A test that runs the fake engine exposes it as __fakeDispatch: request text in, reply out.
      if (cmd === "dispatch" && typeof window.__fakeDispatch === "function") return window.__fakeDispatch(args.request);
      // The relay answers {ok} or {err} as the shell does.
      if (connectorCommands.has(cmd) && typeof window.__fakeConnector === "function")
        return window.__fakeConnector(cmd, args ?? null).then((reply) => ("err" in reply ? Promise.reject(reply.err) : reply.ok));
      if (!Object.hasOwn(configured, cmd) && typeof window.__fakeShellInvoke === "function")
        return window.__fakeShellInvoke(cmd, args ?? null);
      if (Object.hasOwn(answers, cmd)) {
        const answer = answers[cmd];
        return answer && typeof answer === "object" && "err" in answer ? Promise.reject(answer.err) : Promise.resolve(answer);
      }
      return Promise.reject(`unknown command ${cmd}`);
    },
    listen(event, handler) {
      const set = listeners.get(event) ?? new Set();
      set.add(handler);
      listeners.set(event, set);
      return () => set.delete(handler);
    },
    // A page of a FakeShell relays events through it to the other pages (`__fakeShellEmit`).
    emit(event, payload) {
      if (typeof window.__fakeShellEmit === "function") return window.__fakeShellEmit(null, event, payload ?? null);
      deliver(event, payload, label);
      return Promise.resolve();
    },
    emitTo(target, event, payload) {
      if (typeof window.__fakeShellEmit === "function") return window.__fakeShellEmit(target, event, payload ?? null);
      if (target === label) deliver(event, payload, label);
      return Promise.resolve();
    },
  });
})();
