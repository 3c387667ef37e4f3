// The window's foot: where the document stands (slide, name, saved state, revision, warnings) and
// the notes and zoom switches.
import { AssistantStatusBadge } from "../ai/pane/AssistantHost";
import type { Backend } from "../host/Backend";
import { useTranslate } from "../services/i18n/LocaleGate";
import { PopoverButton } from "../chrome/ui/PopoverButton";
import { localeTag, warningLines } from "../services/i18n/locale";
import { toggleNotes } from "../store/actions/view";
import { useEditor, useEditorStore } from "../store/useEditor";
import { zoomText } from "./canvasBox";
import { SessionStatus, type AutosaveSource } from "./SessionStatus";
import { slideCountText, warningsText } from "./statusText";

export interface StatusBarProps {
  readonly backend: Backend;
  /** The document session, for its autosave time. */
  readonly session?: AutosaveSource;
  readonly compact: boolean;
  /** The canvas's effective scale and touch zoom, for the zoom item. */
  readonly scale: number;
  readonly touchZoom: number;
  readonly notesSheetOpen: boolean;
  readonly onNotesSheet: (open: boolean) => void;
}

/** The host kind in the user's words; a host of another kind shows its kind as it is. */
function hostKindText(kind: string, t: (key: string) => string): string {
  return kind === "native" ? t("status.host.native") : kind;
}

export function StatusBar({ backend, session, compact, scale, touchZoom, notesSheetOpen, onNotesSheet }: StatusBarProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const pres = useEditor((s) => s.doc.pres);
  const current = useEditor((s) => s.ui.current);
  const name = useEditor((s) => s.doc.name);
  const dirty = useEditor((s) => s.doc.dirty);
  const revision = useEditor((s) => s.doc.revision);
  const info = useEditor((s) => s.ui.info);
  const warnings = useEditor((s) => s.doc.warnings);
  const notesVisible = useEditor((s) => s.ui.notesVisible);
  const zoom = useEditor((s) => s.ui.zoom);
  const warned = warningsText(warningLines(warnings), t);
  const item = "whitespace-nowrap";
  const button = "rounded px-1.5 hover:bg-ui-hover aria-pressed:bg-ui-active focus-visible:outline-2 focus-visible:outline-ui-focus";
  return (
    <footer
      data-testid="status-bar"
      className="flex shrink-0 items-center gap-3 border-t border-ui-border bg-ui-panel px-2 py-0.5 text-xs text-ui-muted"
    >
      <span data-testid="slide-count" className={item}>
        {slideCountText(pres, current, t)}
      </span>
      <span data-testid="doc-name" className={`${item} max-w-60 truncate`}>
        {name ?? t("doc.untitled")}
      </span>
      <span data-testid="dirty" className={item}>
        {dirty ? t("status.modified") : t("status.saved")}
      </span>
      <span data-testid="revision" className={item}>
        rev {Math.max(0, revision)}
      </span>
      {session ? <SessionStatus session={session} connectors={backend.connectors as Backend["connectors"] | undefined} /> : null}
      {info ? (
        <span data-testid="info" className={`${item} truncate`}>
          {info}
        </span>
      ) : null}
      {warned ? (
        <PopoverButton
          label={t("prisk.importWarnings")}
          tooltip={warned.tooltip}
          testId="warnings"
          panelTestId="warnings-list"
          trigger={
            // A narrow window has no room for the first warning's words: the count, the list on a tap.
            compact ? <span aria-hidden="true">⚠ {warned.lines.length}</span> : <span className="truncate">{warned.text}</span>
          }
          className={`max-w-80 truncate text-amber-700 dark:text-amber-400 ${button}`}
          panelClassName="max-h-[60vh] max-w-[min(36rem,90vw)] overflow-y-auto"
        >
          {() => (
            <div className="p-2 text-xs">
              <h2 className="mb-1 font-semibold">{t("prisk.importWarnings")}</h2>
              <ul className="list-disc space-y-0.5 pl-4">
                {warned.lines.map((line) => (
                  <li key={line}>{line}</li>
                ))}
              </ul>
            </div>
          )}
        </PopoverButton>
      ) : null}
      <span className="ml-auto" />
      <AssistantStatusBadge />
      {compact ? (
        <button
          type="button"
          data-testid="notes-chip"
          aria-pressed={notesSheetOpen}
          onClick={() => onNotesSheet(!notesSheetOpen)}
          className={`min-h-11 rounded-full border border-ui-border px-3 ${button}`}
        >
          {t("prisk.notes")}
        </button>
      ) : (
        <button type="button" aria-pressed={notesVisible} onClick={() => toggleNotes(store)} className={button}>
          {t("prisk.notes")}
        </button>
      )}
      <span data-testid="zoom" className={item}>
        {zoomText(zoom, touchZoom, scale, t("prisk.fitShort"), localeTag())}
      </span>
      <span data-testid="backend-kind" data-kind={backend.kind} className={item}>
        {hostKindText(backend.kind, t)}
      </span>
    </footer>
  );
}
