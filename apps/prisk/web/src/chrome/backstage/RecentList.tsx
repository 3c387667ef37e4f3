import { useEffect, useState } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { formatSavedTime } from "../../services/i18n/locale";
import { Icon } from "../ui/Icon";
import { recentDescription, recentKey, type BackstageSession, type RecentEntry } from "./session";

export interface RecentListProps {
  readonly session: BackstageSession;
  /** Set while file commands are unavailable: every entry is disabled. */
  readonly disabled?: boolean;
  /** Closes the backstage, then runs the action. */
  readonly pick: (action: () => void) => void;
  /** The moment "today" is measured from (now when absent). */
  readonly now?: number;
}

/** The session's recent list, followed as it changes; shown anew, it asks the session to read it again. */
function useRecent(session: BackstageSession): readonly RecentEntry[] {
  const [recent, setRecent] = useState(session.recent);
  useEffect(() => {
    const update = () => setRecent(session.recent);
    const stop = session.subscribe(update);
    update();
    void session.refresh();
    return stop;
  }, [session]);
  return recent;
}

/** The documents opened or saved lately, local and remote, newest first; choosing one opens it. */
export function RecentList({ session, disabled = false, pick, now }: RecentListProps) {
  const t = useTranslate();
  const recent = useRecent(session);
  const title = t("recent.title");
  const name = (id: string) => session.connectionName(id);
  return (
    <section aria-label={title} className="flex min-h-0 flex-col gap-2">
      <h2 className="text-base font-semibold">{title}</h2>
      {recent.length === 0 ? (
        <p data-testid="recent-empty" className="text-sm text-ui-muted">
          {t("recent.empty")}
        </p>
      ) : (
        <ul className="flex min-h-0 flex-col gap-0.5 overflow-y-auto">
          {recent.map((entry) => {
            const where = recentDescription(entry, name);
            // An entry of a removed connection has nowhere to open from.
            const lost = entry.remote !== undefined && name(entry.remote.connectionId) === undefined;
            return (
              <li key={recentKey(entry)}>
                <button
                  type="button"
                  data-testid="recent-entry"
                  data-remote={entry.remote ? "true" : undefined}
                  disabled={disabled || lost}
                  title={where}
                  onClick={() => pick(() => void session.openRecent(entry))}
                  className="flex w-full items-center gap-3 rounded px-2 py-1.5 text-left hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus disabled:cursor-not-allowed disabled:opacity-50 disabled:hover:bg-transparent"
                >
                  <Icon name={entry.remote ? "cloud" : "recent"} size={20} />
                  <span className="flex min-w-0 flex-1 flex-col">
                    <span className="truncate font-medium">{entry.name}</span>
                    <span className="truncate text-xs text-ui-muted">{where}</span>
                  </span>
                  {entry.openedAt ? <span className="shrink-0 text-xs text-ui-muted">{formatSavedTime(entry.openedAt, now)}</span> : null}
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
