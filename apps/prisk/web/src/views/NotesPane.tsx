// The current slide's speaker notes under the canvas, or in the compact layout's notes sheet.
import { useTranslate } from "../services/i18n/LocaleGate";
import { useNotesDraft } from "./notes/useNotesDraft";

export function NotesPane({ sheet = false }: { readonly sheet?: boolean }) {
  const t = useTranslate();
  const { current, text, change, flush } = useNotesDraft();
  const label = t("prisk.speakerNotes");
  return (
    <div data-testid="notes-pane" className={sheet ? "flex flex-col px-3 pb-3" : "h-28 shrink-0 border-t border-ui-border bg-ui-panel"}>
      <textarea
        aria-label={label}
        placeholder={t("prisk.addNotes")}
        disabled={current === undefined}
        value={text}
        onChange={(event) => change(event.target.value)}
        onBlur={flush}
        className={`w-full resize-none bg-transparent p-2 text-sm outline-none placeholder:text-ui-muted ${sheet ? "min-h-40" : "h-full"}`}
      />
    </div>
  );
}
