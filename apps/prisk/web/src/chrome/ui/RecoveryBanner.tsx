// The documents an earlier session left unsaved, above the editor: restore or discard each, or all.
import { useEffect, useState } from "react";
import type { RecoveryHeader } from "../../host/Backend";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { formatSavedTime } from "../../services/i18n/locale";

/** What the banner needs of the document session. */
export interface RecoverySource {
  getState(): { readonly recoveries: readonly RecoveryHeader[] };
  subscribe(listener: () => void): () => void;
  restore(id: string): Promise<unknown>;
  discard(id: string): Promise<unknown>;
  discardAll(): Promise<unknown>;
}

export function RecoveryBanner({ session }: { readonly session: RecoverySource }) {
  const t = useTranslate();
  const [recoveries, setRecoveries] = useState(() => session.getState().recoveries);
  useEffect(() => {
    const update = () => setRecoveries(session.getState().recoveries);
    update();
    return session.subscribe(update);
  }, [session]);
  const [busy, setBusy] = useState(false);
  if (recoveries.length === 0) return null;
  const act = (action: () => Promise<unknown>) => {
    setBusy(true);
    // A failure has been reported by the session; the buttons come back either way.
    void action()
      .catch(() => undefined)
      .finally(() => setBusy(false));
  };
  const button =
    "rounded border border-amber-400 px-2 py-0.5 hover:bg-amber-100 disabled:opacity-50 focus-visible:outline-2 focus-visible:outline-ui-focus dark:hover:bg-amber-900";
  return (
    <section
      aria-label={t("recovery.region")}
      data-testid="recovery-banner"
      className="shrink-0 border-b border-amber-300 bg-amber-50 px-3 py-2 text-sm text-amber-950 dark:border-amber-700 dark:bg-amber-950 dark:text-amber-100"
    >
      <div className="flex items-center gap-3">
        <p className="font-medium">{t("recovery.title", { count: recoveries.length })}</p>
        {recoveries.length > 1 ? (
          <button type="button" className={`${button} ml-auto`} disabled={busy} onClick={() => act(() => session.discardAll())}>
            {t("recovery.discardAll")}
          </button>
        ) : null}
      </div>
      <ul className="mt-1 flex flex-col gap-1">
        {recoveries.map((entry) => {
          const name = entry.name ?? t("doc.untitled");
          return (
            <li key={entry.id} data-testid="recovery-entry" className="flex items-center gap-2">
              <span className="font-bold">{name}</span>
              <span className="text-amber-800 dark:text-amber-300">
                {t("recovery.autosaved", { time: formatSavedTime(entry.savedAt) })}
              </span>
              <span className="ml-auto" />
              <button
                type="button"
                className={button}
                disabled={busy}
                aria-label={t("recovery.restoreName", { name })}
                onClick={() => act(() => session.restore(entry.id))}
              >
                {t("recovery.restore")}
              </button>
              <button
                type="button"
                className={button}
                disabled={busy}
                aria-label={t("recovery.discardName", { name })}
                onClick={() => act(() => session.discard(entry.id))}
              >
                {t("recovery.discard")}
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
