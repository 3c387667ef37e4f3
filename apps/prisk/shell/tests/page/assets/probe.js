// The probe page: mounts one element into #root (a rendered page) and keeps every event it
// receives, in order, so that tests can read what reached this window.
const root = document.getElementById("root");
const mounted = document.createElement("main");
mounted.textContent = window.__velkora ? window.__velkora.label : "no bridge";
root.appendChild(mounted);

window.received = [];
window.__velkora.listen("probe", (payload) => window.received.push(payload));
window.probeReady = true;
