// The status bar's word on the session: when a recovery copy of the unsaved changes was last stored.
import { useEffect, useState } from "react";
import { useTranslate } from "../services/i18n/LocaleGate";
import { formatSavedTime } from "../services/i18n/locale";

export interface AutosaveSource {
  getState(): { readonly lastAutosave: number | null };
  subscribe(listener: () => void): () => void;
}

export function SessionStatus({ session }: { readonly session: AutosaveSource }) {
  const t = useTranslate();
  const [last, setLast] = useState(() => session.getState().lastAutosave);
  useEffect(() => {
    const update = () => setLast(session.getState().lastAutosave);
    update();
    return session.subscribe(update);
  }, [session]);
  if (last === null) return null;
  return (
    <span data-testid="autosave-status" title={t("autosave.tip")} className="whitespace-nowrap">
      {t("autosave.status", { time: formatSavedTime(last) })}
    </span>
  );
}
