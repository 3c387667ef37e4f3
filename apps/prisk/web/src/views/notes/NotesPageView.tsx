// The notes page view: the current slide drawn above its speaker notes on a printed-page layout,
// PageUp and PageDown going through the slides.
import { useMemo, type KeyboardEvent } from "react";
import { deckViewOf } from "../../render/slide/deck";
import { SlideThumbnail } from "../../render/slide/SlideThumbnail";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { selectSlide } from "../../store/actions/selection";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { notesPageGeometry } from "./notesPageGeometry";
import { useNotesDraft } from "./useNotesDraft";

export interface NotesPageViewProps {
  /** The canvas area's size; the page is laid out for it and scrolls when it does not fit. */
  readonly area: { readonly width: number; readonly height: number };
}

export function NotesPageView({ area }: NotesPageViewProps) {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const slide = useEditor(currentSlide);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const deck = useMemo(() => (pres ? deckViewOf(pres) : undefined), [pres]);
  const draft = useNotesDraft();
  if (!pres || !deck || !slide) return null;
  const index = pres.slides.findIndex((s) => s.id === slide.id);
  const g = notesPageGeometry(area, pres.slideSize);
  const keys = (e: KeyboardEvent) => {
    if (e.key !== "PageDown" && e.key !== "PageUp") return;
    e.preventDefault();
    const next = pres.slides[index + (e.key === "PageDown" ? 1 : -1)];
    if (!next) return;
    // What was typed goes to the slide it was typed on before the next one is shown.
    draft.flush();
    selectSlide(store, next.id);
  };
  const label = t("prisk.speakerNotes");
  return (
    <div className="flex min-h-full min-w-full items-center justify-center p-4" style={{ width: "max-content" }}>
      <div
        data-testid="notes-page"
        tabIndex={-1}
        className="relative bg-white shadow-lg outline-none"
        style={{ width: g.page.width, height: g.page.height }}
        onKeyDown={keys}
      >
        <div
          data-testid="notes-page-slide"
          className="absolute outline outline-1 outline-neutral-400"
          style={{ left: g.slide.x, top: g.slide.y, width: g.slide.width, height: g.slide.height }}
        >
          <SlideThumbnail deck={deck} slide={slide} media={store.media} mediaVersion={mediaVersion} width={Math.floor(g.slide.width)} />
        </div>
        <textarea
          data-testid="notes-page-text"
          aria-label={label}
          placeholder={t("prisk.addNotes")}
          value={draft.text}
          onChange={(e) => draft.change(e.target.value)}
          onBlur={draft.flush}
          className="absolute resize-none border border-dashed border-neutral-400 bg-transparent p-1 text-neutral-900 outline-none placeholder:text-neutral-400 focus-visible:border-ui-focus"
          style={{ left: g.notes.x, top: g.notes.y, width: g.notes.width, height: g.notes.height, fontSize: g.fontSize }}
        />
        <span className="absolute text-[10px] text-neutral-500" style={{ right: g.number.right, bottom: g.number.bottom }}>
          {index + 1}
        </span>
      </div>
    </div>
  );
}
