// Speaker notes as a field types them: the field keeps what the user types; it goes to the slide it
// was typed on when the field loses the focus (`flush`), when the current slide changes and when the
// field goes away. Stored notes replace the text only while nothing typed is pending.
import { useEffect, useRef, useState } from "react";
import type { NodeId } from "../../model";
import { setNotes } from "../../store/actions/notes";
import { useEditor, useEditorStore } from "../../store/useEditor";

export interface NotesDraft {
  readonly current: NodeId | undefined;
  readonly text: string;
  readonly change: (text: string) => void;
  readonly flush: () => void;
}

export function useNotesDraft(): NotesDraft {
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
  // A change of slide (or the field going away) sends what was typed on the slide before.
  useEffect(() => () => flushRef.current(), [current]);
  useEffect(() => {
    if (!pending.current) setText(stored);
  }, [stored, current]);
  const change = (next: string) => {
    setText(next);
    if (current !== undefined) pending.current = { slide: current, text: next };
  };
  return { current, text, change, flush };
}
