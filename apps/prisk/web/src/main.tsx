// The entry of every window's page: an audience window of a running show gets only the audience
// page; a document window gets the host adapter and the application root.
import "./styles/index.css";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { LocaleGate } from "./services/i18n/LocaleGate";
import { browserLanguages, currentLocale, startLocale, translate } from "./services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "./services/i18n/pageCatalogs";
import { AudienceRoot } from "./show/AudienceRoot";
import { AppRoot } from "./views/AppRoot";
import { audienceShowId } from "./host/audienceShowId";
import { connectShell } from "./host/bridge";
import { createDesktopBackend } from "./host/DesktopBackend";

const presentationType = "application/vnd.openxmlformats-officedocument.presentationml.presentation";

registerCommonCatalogs();
void startLocale(browserLanguages());
registerAppCatalogs();

const container = document.getElementById("root");
const shell = connectShell();
const show = audienceShowId(location.search);
if (container === null) {
  console.error("velkora: the page has no root element");
} else if (show !== null) {
  createRoot(container).render(
    <LocaleGate>
      <AudienceRoot showId={show} shell={shell} />
    </LocaleGate>,
  );
} else if (shell === null) {
  // Only the desktop shell hosts this page; a page without its bridge is no document window.
  console.error("velkora: this page runs only inside Velkora Prisk");
} else {
  const backend = createDesktopBackend({
    shell,
    accept: `.pptx,${presentationType}`,
    mimeType: presentationType,
    fileTypeLabel: () => translate("prisk.fileType"),
    translate: (key, params) => translate(key, params),
    language: currentLocale,
  });
  createRoot(container).render(
    <StrictMode>
      <LocaleGate>
        <AppRoot backend={backend} />
      </LocaleGate>
    </StrictMode>,
  );
}
