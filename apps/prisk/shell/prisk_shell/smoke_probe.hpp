#pragma once
// The self-test's probe, run in the page of "main" once it has loaded: it waits up to 60 s for the
// page to render something into #root, asks "ping" and "dispatch" for the document's state, and
// sends what it got, or what went wrong, to "smoke_report".
#include <string_view>

namespace app_prisk_lib::smoke {

inline constexpr std::string_view kProbeScript = R"js((async () => {
  const ipc = window.__velkora;
  const report = (r) => ipc.invoke("smoke_report", { report: r });
  try {
    const since = Date.now();
    for (;;) {
      const root = document.getElementById("root");
      if (root && root.childElementCount > 0) break;
      if (Date.now() - since > 60000) throw new Error("the UI did not render within 60 s");
      await new Promise((done) => setTimeout(done, 100));
    }
    const ping = await ipc.invoke("ping");
    const reply = await ipc.invoke("dispatch", { request: JSON.stringify({ type: "documentState" }) });
    await report({ ping, reply, error: null });
  } catch (e) {
    await report({ ping: null, reply: null, error: String(e) });
  }
})();)js";

}  // namespace app_prisk_lib::smoke
