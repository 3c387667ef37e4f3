// The console's speaker notes: edited in place, written back when the text area loses focus, when
// the slide changes and when the console closes.
import { useLayoutEffect, useRef, useState } from "react";
import type { NodeId } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";

export interface ConsoleNotesProps {
  readonly slide: NodeId | undefined;
  readonly notes: string;
  readonly size: number;
  readonly readOnly: boolean;
  readonly onNotes: (slide: NodeId, text: string) => void;
}

export function ConsoleNotes({ slide, notes, size, readOnly, onNotes }: ConsoleNotesProps) {
  const t = useTranslate();
  const [typed, setTyped] = useState<{ readonly slide: NodeId; readonly text: string; readonly from: string }>();
  // The document's notes win once they change under the edit.
  const edit = typed && typed.slide === slide && typed.from === notes ? typed : undefined;
  const latest = useRef({ edit, onNotes });
  useLayoutEffect(() => {
    latest.current = { edit, onNotes };
  });
  const commit = () => {
    if (edit && edit.text !== edit.from) onNotes(edit.slide, edit.text);
    latest.current = { edit: undefined, onNotes };
    setTyped(undefined);
  };
  // Leaving a slide or the console writes what was typed there (the cleanup sees the last render's edit).
  useLayoutEffect(
    () => () => {
      const { edit: now, onNotes: write } = latest.current;
      if (now && now.text !== now.from) write(now.slide, now.text);
    },
    [slide],
  );
  return (
    <textarea
      data-testid="console-notes"
      aria-label={t("prisk.speakerNotes")}
      placeholder={t("prisk.noNotes")}
      className="min-h-0 w-full flex-1 resize-none rounded bg-neutral-800 p-2 text-white outline-none"
      style={{ fontSize: size }}
      readOnly={readOnly}
      value={edit ? edit.text : notes}
      onChange={(e) => {
        if (slide !== undefined) setTyped({ slide, text: e.target.value, from: notes });
      }}
      onBlur={commit}
      onKeyDown={(e) => {
        if (e.key === "Escape") e.currentTarget.blur();
      }}
    />
  );
}
