// Speaker notes over a presenter show that has no audience window: a toggle and the notes box.
import { useState, type SyntheticEvent } from "react";
import type { Slide } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setNotes } from "../../store/actions/notes";
import { useEditorStore } from "../../store/useEditor";

export interface NotesOverlayProps {
  readonly slide: Slide | undefined;
  readonly shown: boolean;
  readonly onToggle: () => void;
}

const keep = (e: SyntheticEvent) => e.stopPropagation();

export function NotesOverlay({ slide, shown, onToggle }: NotesOverlayProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const [typed, setTyped] = useState<{ slide: number; text: string }>();
  const text = typed && typed.slide === slide?.id ? typed.text : (slide?.notes ?? "");
  const commit = () => {
    if (typed) void setNotes(store, typed.slide, typed.text);
    setTyped(undefined);
  };
  return (
    <>
      <button
        type="button"
        data-testid="notes-overlay-toggle"
        className="absolute bottom-2 left-3 rounded bg-black/60 px-2 py-1 text-xs text-white"
        style={{ zIndex: 9 }}
        title={t("prisk.notesFallbackTip")}
        aria-pressed={shown}
        onClick={(e) => {
          keep(e);
          onToggle();
        }}
        onPointerDown={keep}
      >
        {t("prisk.notes")}
      </button>
      {shown && slide ? (
        <div
          data-testid="notes-overlay"
          className="absolute bottom-10 left-1/2 w-[min(90%,48rem)] -translate-x-1/2 rounded bg-black/80 p-3 text-white"
          style={{ maxHeight: "40%", zIndex: 9, display: "flex" }}
          onClick={keep}
          onPointerDown={keep}
        >
          <textarea
            aria-label={t("prisk.speakerNotes")}
            className="min-h-16 w-full resize-none bg-transparent text-sm outline-none"
            placeholder={t("prisk.noNotes")}
            value={text}
            onChange={(e) => setTyped({ slide: slide.id, text: e.target.value })}
            onBlur={commit}
          />
        </div>
      ) : null}
    </>
  );
}
