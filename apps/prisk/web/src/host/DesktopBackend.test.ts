import { describe, expect, it, vi } from "vitest";
import { connectShell, type Shell } from "./bridge";
import { createDesktopBackend } from "./DesktopBackend";
import { UnsupportedError } from "./UnsupportedError";

type Handler = (args: Record<string, unknown> | undefined) => unknown;

/** A page with a shell bridge whose commands answer from `handlers`; every call is recorded. */
function fakePage(handlers: Record<string, Handler> = {}, pdf?: unknown, globals: Record<string, unknown> = {}) {
  const calls: { cmd: string; args: Record<string, unknown> | undefined }[] = [];
  const bridge = Object.freeze({
    label: "doc-2",
    invoke: (cmd: string, args?: Record<string, unknown>) => {
      calls.push({ cmd, args });
      const handler = handlers[cmd];
      if (!handler) return Promise.reject(`no command ${cmd}`);
      try {
        return Promise.resolve(handler(args));
      } catch (error) {
        return Promise.reject(error);
      }
    },
    listen: () => () => undefined,
    emit: () => Promise.resolve(),
    emitTo: () => Promise.resolve(),
  });
  const page = { ...globals, ...(pdf === undefined ? { __velkora: bridge } : { __velkora: bridge, __VELKORA_PDF__: pdf }) };
  return { shell: connectShell(page) as Shell, calls };
}

const texts: Record<string, string> = {
  "dialog.open.title": "Open",
  "dialog.saveAs.title": "Save As",
  "dialog.exportPdf.title": "Export PDF",
  "recent.noPath": "“{name}” has no path",
};

function backendOf(handlers: Record<string, Handler> = {}, pdf?: unknown, pagePrint = vi.fn(), globals: Record<string, unknown> = {}) {
  const { shell, calls } = fakePage(handlers, pdf, globals);
  const backend = createDesktopBackend({
    shell,
    accept: ".pptx",
    mimeType: "application/vnd.openxmlformats-officedocument.presentationml.presentation",
    fileTypeLabel: () => "PowerPoint presentation",
    translate: (key, params) => (texts[key] ?? key).replace("{name}", String(params?.["name"])),
    pagePrint,
  });
  return { backend, calls, pagePrint };
}

const a4 = { widthMm: 210, heightMm: 297, landscape: false };

describe("connectShell", () => {
  it.each([[{}], [{ __velkora: null }], [{ __velkora: { label: "main" } }]])("finds no shell on %j", (page) => {
    expect(connectShell(page)).toBeNull();
  });
});

describe("DesktopBackend", () => {
  it.each([["Office.thmx"], [null]])("exports a file through the shell's save dialog, answering %j", async (answer) => {
    const { backend, calls } = backendOf({ export_file: () => answer });
    await expect(backend.exportFile("Office.thmx", "UEsD", "Office Theme", "thmx")).resolves.toBe(answer);
    expect(calls).toEqual([
      { cmd: "export_file", args: { suggestedName: "Office.thmx", bytesBase64: "UEsD", filterName: "Office Theme", extension: "thmx" } },
    ]);
  });

  it.each([
    [undefined, false],
    ["true", false],
    [1, false],
    [false, false],
    [true, true],
  ])("with __VELKORA_PDF__ %j offers PDF: %s", async (pdf, offered) => {
    const { backend, calls } = backendOf({ export_pdf: () => "deck.pdf" }, pdf);
    expect(backend.capabilities).toEqual({ print: true, saveAs: true, share: false, pdf: offered });
    const result = backend.exportPdf("deck", a4);
    if (offered) {
      await expect(result).resolves.toBe("deck.pdf");
      expect(calls).toEqual([{ cmd: "export_pdf", args: { suggestedName: "deck", paper: a4, dialog: { title: "Export PDF" } } }]);
    } else {
      await expect(result).rejects.toMatchObject({ name: "UnsupportedError", code: "unsupported", feature: "pdf" });
      expect(calls).toEqual([]);
    }
  });

  it.each([
    [undefined, false],
    [{}, false],
    [{ saveAs: false }, false],
    [{ saveAs: true }, true],
  ])("saveFile with options %j sends saveAs %s", async (options, saveAs) => {
    const { backend, calls } = backendOf({ save_file: () => ({ name: "a.pptx", path: "/d/a.pptx" }) });
    await expect(backend.saveFile("a.pptx", "UEs=", options)).resolves.toEqual({ name: "a.pptx", path: "/d/a.pptx" });
    expect(calls).toEqual([
      {
        cmd: "save_file",
        args: { suggestedName: "a.pptx", bytesBase64: "UEs=", saveAs, dialog: { title: "Save As", filterName: "PowerPoint presentation" } },
      },
    ]);
  });

  it.each([
    ["a cancelled save dialog", null, false],
    ["a reply without a path", { name: "a.pptx" }, { name: "a.pptx" }],
  ])("saveFile gives %s as %j", async (_, reply, expected) => {
    const { backend } = backendOf({ save_file: () => reply });
    await expect(backend.saveFile("a.pptx", "UEs=")).resolves.toEqual(expected);
  });

  it.each([
    ["a cancelled open dialog", null, null],
    [
      "a chosen file, without its path",
      { path: "/d/a.pptx", name: "a.pptx", bytesBase64: "UEs=" },
      { name: "a.pptx", bytesBase64: "UEs=" },
    ],
  ])("openFile gives %s as %j", async (_, reply, expected) => {
    const { backend, calls } = backendOf({ open_file_dialog: () => reply });
    await expect(backend.openFile()).resolves.toEqual(expected);
    expect(calls[0]?.args).toEqual({ dialog: { title: "Open", filterName: "PowerPoint presentation" } });
  });

  it("keeps the bytes with a shell that serves media and holds opened files, and only there", async () => {
    const held = { path: "/d/a.pptx", name: "a.pptx", bytesBase64: "", held: true };
    const handlers = {
      open_file_dialog: () => held,
      recent_open: () => held,
      take_launch_documents: () => ({ file: held, notOpened: [], unsupported: [] }),
    };
    const keeping = backendOf(handlers, undefined, vi.fn(), { __VELKORA_MEDIA__: true, __VELKORA_HELD_FILES__: true });
    expect(keeping.backend.mediaAddress?.(7)).toBe("/media/doc-2/7");
    await expect(keeping.backend.openFile()).resolves.toEqual({ name: "a.pptx", bytesBase64: "", held: true });
    await keeping.backend.storage.openRecent({ name: "a.pptx", path: "/d/a.pptx" });
    await keeping.backend.launchDocuments.take(true);
    expect(keeping.calls.map((c) => c.args?.["hold"])).toEqual([true, true, true]);

    const plain = backendOf(handlers);
    expect(plain.backend.mediaAddress).toBeUndefined();
    await plain.backend.storage.openRecent({ name: "a.pptx", path: "/d/a.pptx" });
    await plain.backend.launchDocuments.take(true);
    expect(plain.calls.map((c) => c.args?.["hold"])).toEqual([undefined, undefined]);
  });

  it("sends a request as JSON text and parses the reply", async () => {
    const { backend, calls } = backendOf({ dispatch: () => '{"ok":{"type":"documentState","dirty":false,"revision":3}}' });
    await expect(backend.dispatch({ type: "documentState" })).resolves.toEqual({
      ok: { type: "documentState", dirty: false, revision: 3 },
    });
    expect(calls).toEqual([{ cmd: "dispatch", args: { request: '{"type":"documentState"}' } }]);
  });

  it.each([
    ["a text", "i/o error: disk full"],
    ["an object", { code: "locked", message: "busy" }],
  ])("passes on a shell error that is %s unchanged", async (_, error) => {
    const { backend } = backendOf({
      dispatch: () => {
        throw error;
      },
    });
    await expect(backend.dispatch({ type: "undo" })).rejects.toBe(error);
  });

  it.each([
    ["prints through the shell", () => null, 0],
    ["falls back to the page's printing", () => Promise.reject("no printer"), 1],
  ])("print %s", async (_, printWebview, fallbacks) => {
    const { backend, pagePrint, calls } = backendOf({ print_webview: printWebview });
    await expect(backend.print(a4)).resolves.toBeUndefined();
    expect(pagePrint).toHaveBeenCalledTimes(fallbacks);
    // The shell's dialog starts on the sheet of the pages.
    expect(calls).toEqual([{ cmd: "print_webview", args: { paper: a4 } }]);
  });

  it("sets and closes its own window and asks for new ones", async () => {
    const { backend, calls } = backendOf({
      "plugin:window|set_title": () => null,
      window_new: () => null,
      "plugin:window|close": () => Promise.reject("Command plugin:window|close not allowed by ACL"),
    });
    await backend.setTitle("• Deck – Velkora Prisk");
    await backend.windows.newWindow();
    await expect(backend.windows.closeWindow()).resolves.toBeUndefined();
    expect(calls).toEqual([
      { cmd: "plugin:window|set_title", args: { title: "• Deck – Velkora Prisk" } },
      { cmd: "window_new", args: undefined },
      { cmd: "plugin:window|close", args: {} },
    ]);
    expect([backend.title.raw, backend.title.shown]).toEqual(["• Deck – Velkora Prisk", "• Deck – Velkora Prisk"]);
  });

  it("answers ping and names the features it lacks", async () => {
    const { backend } = backendOf({ ping: () => "Velkora Prisk 3.14159.0" });
    await expect(backend.ping()).resolves.toBe("Velkora Prisk 3.14159.0");
    await expect(backend.share("x")).rejects.toEqual(new UnsupportedError("share"));
    await expect(backend.sharePdf("x")).rejects.toThrow("share is not supported on this platform");
    await expect(backend.takeLaunchDocument()).resolves.toBeNull();
    expect([backend.kind, backend.mobile, backend.storage.kind]).toEqual(["native", false, "fs"]);
    expect(backend.dialogText("Open")).toEqual({ dialog: { title: "Open", filterName: "PowerPoint presentation" } });
  });

  it("passes storage and launch documents through to the shell", async () => {
    const recovery = [{ id: "a" }, { id: "b" }];
    const { backend, calls } = backendOf({
      recovery_list: () => recovery,
      recovery_remove: () => null,
      recent_open: () => null,
      take_launch_documents: () => ({ file: null, notOpened: [], unsupported: ["x.doc"] }),
    });
    await backend.storage.clearAll();
    await expect(backend.storage.openRecent({ name: "a", path: "/a.pptx" })).resolves.toBeNull();
    // An entry without a path asks the shell nothing.
    await expect(backend.storage.openRecent({ name: "b.pptx", path: null })).rejects.toThrow("“b.pptx” has no path");
    await expect(backend.launchDocuments.take(false)).resolves.toEqual({ file: null, notOpened: [], unsupported: ["x.doc"] });
    expect(calls.map((call) => [call.cmd, call.args])).toEqual([
      ["recovery_list", undefined],
      ["recovery_remove", { id: "a" }],
      ["recovery_remove", { id: "b" }],
      ["recent_open", { path: "/a.pptx" }],
      ["take_launch_documents", { open: false }],
    ]);
  });

  it("gives the window an assistant whose keys live in the secret store", async () => {
    const secrets: Record<string, string> = { "velkora-ai-anthropic": "sk-ant" };
    const { backend, calls } = backendOf({
      connector_secret_get: (args) => secrets[String(args?.["id"])] ?? null,
      connector_secret_set: (args) => {
        secrets[String(args?.["id"])] = String(args?.["secret"]);
        return null;
      },
    });
    backend.ai.openPanel();
    await backend.ai.loadKey();
    expect(backend.ai.getState()).toMatchObject({ panelOpen: true, hasKey: true, settings: { enabled: false } });
    await backend.ai.saveSettings({ provider: "openai" });
    await backend.ai.setKey(" sk-openai ");
    expect(secrets).toEqual({ "velkora-ai-anthropic": "sk-ant", "velkora-ai-openai": "sk-openai" });
    expect(calls.map((call) => call.cmd)).toEqual(["connector_secret_get", "connector_secret_get", "connector_secret_set"]);
    expect(localStorage.getItem("velkora.ai.settings")).toContain('"provider":"openai"');
    expect(Object.values({ ...localStorage }).join("")).not.toContain("sk-");
    localStorage.clear();
  });
});
