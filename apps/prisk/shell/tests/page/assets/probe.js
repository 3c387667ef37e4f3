// The probe page: mounts one element into #root (a rendered page) and keeps every event it
// receives, in order, so that tests can read what reached this window.
const root = document.getElementById("root");
const mounted = document.createElement("main");
mounted.textContent = window.__velkora ? window.__velkora.label : "no bridge";
root.appendChild(mounted);

window.received = [];
window.__velkora.listen("probe", (payload) => window.received.push(payload));
window.probeReady = true;

// What the editor's page does with the shell, in small: ask "ping", send a request through
// "dispatch", take the window's launch documents and open the first with "openPptx", name the
// window after its file, and on a close request turn the guard off and close the window.
const shell = window.__velkora;
const answerOf = (promise) => promise.then((ok) => ({ ok }), (err) => ({ err }));
const dispatch = (request) => answerOf(shell.invoke("dispatch", { request: JSON.stringify(request) }));
window.shellLog = [];

// Version k of the snapshot "doc1" that a session writer stores: its revision is k, its text a
// letter repeated, of a length and a letter that tell the versions apart.
const snapshotVersion = (k) => ({
  id: "doc1",
  name: "Deck",
  savedAt: k,
  revision: k,
  json: String.fromCharCode(97 + (k % 26)).repeat(1000000 + (k % 7) * 100000),
});

// A test that kills the program in the middle of writing its per-user files launches it with a
// deck named "session-writes.pptx": the page opens it and then writes, until it is killed, the
// recent list (each save of the deck lists it anew) and the next versions of the snapshot "doc1".
async function writeSessionForever(file) {
  await dispatch({ type: "openPptx", bytesBase64: file.bytesBase64, name: file.name });
  const last = await shell.invoke("recovery_get", { id: "doc1" });
  for (let k = last ? last.revision + 1 : 1; ; ++k) {
    await shell.invoke("save_file", { suggestedName: file.name, bytesBase64: file.bytesBase64, saveAs: false });
    await shell.invoke("recovery_put", { entry: snapshotVersion(k) });
  }
}

// A test that kills the program in the middle of saving a document launches it with a file named
// "document-saves.pptx": the page then saves it, until it is killed, over and over in place, each
// time as one letter repeated (8 MiB less 2 bytes), the letters in turn. The file is opened first,
// which binds the window to it.
async function saveDocumentForever(file) {
  await dispatch({ type: "openPptx", bytesBase64: file.bytesBase64, name: file.name });
  const length = 8 * 1024 * 1024 - 2;
  for (let k = 0; ; ++k) {
    const bytesBase64 = btoa(String.fromCharCode(97 + (k % 26)).repeat(length));
    await shell.invoke("save_file", { suggestedName: "document-saves.pptx", bytesBase64, saveAs: false });
  }
}

async function openLaunchDocuments() {
  const taken = await answerOf(shell.invoke("take_launch_documents", { open: true }));
  const file = taken.ok ? taken.ok.file : null;
  if (file && file.name === "session-writes.pptx") return writeSessionForever(file);
  if (file && file.name === "document-saves.pptx") return saveDocumentForever(file);
  if (file) window.shellOpened = await dispatch({ type: "openPptx", bytesBase64: file.bytesBase64, name: file.name });
  const title = `${file ? file.name : "Untitled"} – Velkora Prisk`;
  await answerOf(shell.invoke("plugin:window|set_title", { title }));
}

// A test that plays a page keeping its document sets window.keepDocument: then only the log.
shell.listen("velkora://close-requested", async () => {
  window.shellLog.push("close-requested");
  if (window.keepDocument) return;
  await shell.invoke("set_close_guard", { on: false });
  await shell.invoke("plugin:window|close", {});
});
shell.listen("velkora://open-document", () => {
  window.shellLog.push("open-document");
  openLaunchDocuments();
});

(async () => {
  const ping = await answerOf(shell.invoke("ping"));
  if (!ping.ok) return;  // no shell behind the bridge
  window.shellPing = ping.ok;
  window.shellDispatch = await dispatch({ type: "newPresentation" });
  await openLaunchDocuments();
  window.shellStarted = true;
})();
