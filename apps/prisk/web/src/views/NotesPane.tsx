// The current slide's speaker notes under the canvas, or in the compact layout's notes sheet.
import { useEffect, useRef, useState } from "react";
import type { NodeId } from "../model";
import { useTranslate } from "../services/i18n/LocaleGate";
import { setNotes } from "../store/actions/notes";
import { useEditor, useEditorStore } from "../store/useEditor";

/**
 * The field keeps what the user types; it goes to the slide it was typed on when the field loses
 * the focus, when the current slide changes and when the pane closes. Stored notes replace the
 * text only while nothing typed is pending.
 */
export function NotesPane({ sheet = false }: { readonly sheet?: boolean }) {
  const t = useTranslate();
  const store = useEditorStore();
  const current = useEditor((s) => s.ui.current);
  const stored = useEditor((s) => s.doc.pres?.slides.find((slide) => slide.id === s.ui.current)?.notes ?? "");
  const [text, setText] = useState(stored);
  const pending = useRef<{ slide: NodeId; text: string } | null>(null);
  const flush = () => {
    const typed = pending.current;
    pending.current = null;
    if (typed) void setNotes(store, typed.slide, typed.text);
  };
  const flushRef = useRef(flush);
  useEffect(() => {
    flushRef.current = flush;
  });
  // A change of slide (or the pane closing) sends what was typed on the slide before.
  useEffect(() => () => flushRef.current(), [current]);
  useEffect(() => {
    if (!pending.current) setText(stored);
  }, [stored, current]);
  const label = t("prisk.speakerNotes");
  return (
    <div data-testid="notes-pane" className={sheet ? "flex flex-col px-3 pb-3" : "h-28 shrink-0 border-t border-ui-border bg-ui-panel"}>
      <textarea
        aria-label={label}
        placeholder={t("prisk.addNotes")}
        disabled={current === undefined}
        value={text}
        onChange={(event) => {
          setText(event.target.value);
          if (current !== undefined) pending.current = { slide: current, text: event.target.value };
        }}
        onBlur={flush}
        className={`w-full resize-none bg-transparent p-2 text-sm outline-none placeholder:text-ui-muted ${sheet ? "min-h-40" : "h-full"}`}
      />
    </div>
  );
}
