// One slide's row of the outline view: its number, the collapse toggle and the editable outline of
// its title and body text. The element's content is the editor's own, never React's.
import { useLayoutEffect, useMemo, useRef, useState } from "react";
import type { Slide, Theme } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { slideOutlineParagraphs } from "../../store/commands/outline";
import { useEditorStore } from "../../store/useEditor";
import { OutlineEditor, type OutlinePaneLink } from "./OutlineEditor";
import { listenToOutline } from "./outlineEvents";
import type { OutlineFocus } from "./outlineLines";

export interface OutlineSlideEditorProps {
  readonly slide: Slide;
  /** The slide's number, from 1. */
  readonly number: number;
  /** The outline line count of the slide before; none for the first slide. */
  readonly previousLines: number | undefined;
  readonly collapsed: boolean;
  readonly formatting: boolean;
  readonly theme: Theme | undefined;
  readonly current: boolean;
  /** A caret waiting for this slide's outline. */
  readonly focus: OutlineFocus | undefined;
  readonly onFocusTaken: () => void;
  readonly pane: OutlinePaneLink;
}

export function OutlineSlideEditor(props: OutlineSlideEditorProps) {
  const { slide, number, previousLines, collapsed, formatting, theme, current, focus, onFocusTaken, pane } = props;
  const store = useEditorStore();
  const t = useTranslate();
  const element = useRef<HTMLDivElement>(null);
  const [editor] = useState(() => new OutlineEditor(store));
  const outline = useMemo(() => JSON.stringify(slideOutlineParagraphs(slide)), [slide]);

  useLayoutEffect(() => {
    editor.update({ slide: slide.id, collapsed, formatting, theme, firstSlide: previousLines === undefined, previousLines, pane });
  });
  useLayoutEffect(() => {
    const el = element.current;
    if (!el) return;
    editor.attach(el);
    const stop = listenToOutline(el, editor);
    return () => {
      stop();
      editor.attach(null);
    };
  }, [editor]);
  useLayoutEffect(() => editor.refresh(), [editor, outline, collapsed, formatting, theme]);
  useLayoutEffect(() => {
    if (!focus) return;
    editor.focusAt(focus.line, focus.offset, focus.typed);
    onFocusTaken();
  }, [editor, focus, onFocusTaken]);

  const toggle = collapsed ? t("prisk.outline.expand") : t("prisk.outline.collapse");
  return (
    <div
      data-testid="outline-slide"
      data-slide-id={slide.id}
      data-collapsed={String(collapsed)}
      className={`flex items-start gap-1 px-2 py-1 ${current ? "bg-ui-active" : ""}`}
    >
      <span className={`w-6 shrink-0 pt-0.5 text-right text-xs text-ui-muted ${slide.hidden ? "line-through" : ""}`}>{number}</span>
      <button
        type="button"
        data-testid="outline-toggle"
        aria-label={toggle}
        title={toggle}
        aria-expanded={!collapsed}
        onClick={() => void editor.setCollapsed(!collapsed)}
        className="mt-1 flex h-3 w-3 shrink-0 items-center justify-center rounded-sm border border-ui-border text-[10px] leading-none text-ui-muted hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
      >
        {collapsed ? "−" : null}
      </button>
      <div
        ref={element}
        data-testid="outline-text"
        role="textbox"
        aria-multiline="true"
        aria-label={t("prisk.outline.slide", { n: number })}
        contentEditable
        suppressContentEditableWarning
        spellCheck
        className={`min-w-0 flex-1 text-sm text-ui-fg outline-none ${collapsed ? "underline decoration-dotted" : ""}`}
      />
    </div>
  );
}
