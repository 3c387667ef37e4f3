// The privacy section of the backstage's start page: what stays on the device and what leaves it,
// the autosave choice, the removal of the local copies, and the connections' own block.
import { useState } from "react";
import { useTranslate } from "../services/i18n/LocaleGate";
import type { ConnectionManager } from "../services/remote/ConnectionManager";
import { useKeepAutosave } from "../services/session/useKeepAutosave";
import { ConnectionsPrivacy } from "./remote/ConnectionsPrivacy";
import { buttonClass } from "./remote/ConnectorOverlays";

/** What the section needs of the document session. */
export interface PrivacySession {
  getState(): { readonly keepAutosave: boolean };
  subscribe(listener: () => void): () => void;
  setKeepAutosave(on: boolean): void;
  clearLocalData(): void;
}

export interface PrivacySectionProps {
  readonly session: PrivacySession;
  /** The connections, when the window has them. */
  readonly connections?: ConnectionManager | null | undefined;
  /** Whether this build sends problem reports, and so says what they send. */
  readonly reports: boolean;
}

export function PrivacySection({ session, connections, reports }: PrivacySectionProps) {
  const t = useTranslate();
  const keep = useKeepAutosave(session);
  const [removed, setRemoved] = useState(false);
  const headingId = "privacy-heading";
  return (
    <section data-testid="privacy" aria-labelledby={headingId} className="flex max-w-[40rem] flex-col gap-2 text-sm">
      <h2 id={headingId} className="text-base font-semibold">
        {t("privacy.title")}
      </h2>
      <p data-testid="privacy-text">{t("privacy.desktop")}</p>
      {reports ? <p data-testid="privacy-report">{t("privacy.report")}</p> : null}
      <label className="flex items-center gap-2">
        <input
          type="checkbox"
          data-testid="privacy-keep"
          checked={keep}
          onChange={(e) => {
            setRemoved(false);
            session.setKeepAutosave(e.target.checked);
          }}
        />
        {t("privacy.keepDesktop")}
      </label>
      <div>
        <button
          type="button"
          data-testid="privacy-remove"
          className={buttonClass}
          onClick={() => {
            session.clearLocalData();
            setRemoved(true);
          }}
        >
          {t("privacy.removeDesktop")}
        </button>
      </div>
      {removed ? (
        <p data-testid="privacy-removed" role="status">
          {t("privacy.removed")}
        </p>
      ) : null}
      {connections ? <ConnectionsPrivacy manager={connections} /> : null}
    </section>
  );
}
