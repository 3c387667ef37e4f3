// The editor's root over the fake shell's bridge, as src/main.tsx starts it, with its store left
// on window.__stageStore for the page tests.
import "../../src/styles/index.css";
import { createRoot } from "react-dom/client";
import { LocaleGate } from "../../src/services/i18n/LocaleGate";
import { browserLanguages, startLocale, translate } from "../../src/services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import { PriskApi } from "../../src/engine/PriskApi";
import { connectShell } from "../../src/host/bridge";
import { createDesktopBackend } from "../../src/host/DesktopBackend";
import { layoutTextFit } from "../../src/render/text/textFit";
import { EditorStore } from "../../src/store/EditorStore";
import { AppRoot } from "../../src/views/AppRoot";

declare global {
  interface Window {
    __stageStore?: EditorStore;
  }
}

registerCommonCatalogs();
void startLocale(browserLanguages());
registerAppCatalogs();

const shell = connectShell();
const container = document.getElementById("root");
if (shell && container) {
  const backend = createDesktopBackend({
    shell,
    accept: ".pptx",
    mimeType: "application/octet-stream",
    translate: (key, params) => translate(key, params),
  });
  const store = new EditorStore({ api: new PriskApi(backend), textFit: layoutTextFit });
  window.__stageStore = store;
  createRoot(container).render(
    <LocaleGate>
      <AppRoot backend={backend} store={store} />
    </LocaleGate>,
  );
}
