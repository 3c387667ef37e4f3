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

async function openLaunchDocuments() {
  const taken = await answerOf(shell.invoke("take_launch_documents", { open: true }));
  const file = taken.ok ? taken.ok.file : null;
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
