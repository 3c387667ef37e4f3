// The outline view's pane beside the stage: every slide's title and body text as one editable
// outline per slide, the collapsed slides, the formatting display and the outline menu.
import { useCallback, useLayoutEffect, useMemo, useRef, useState, type MouseEvent } from "react";
import { ContextMenu, type ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import type { NodeId, Presentation, Slide } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { slideOutlineParagraphs } from "../../store/commands/outline";
import { useEditor } from "../../store/useEditor";
import type { OutlineEditor, OutlinePaneLink } from "./OutlineEditor";
import type { OutlineFocus } from "./outlineLines";
import { OutlineSlideEditor } from "./OutlineSlideEditor";

const noSlides: readonly Slide[] = [];

const themeOf = (pres: Presentation | undefined, slide: Slide) =>
  (slide.design !== undefined ? pres?.designs?.find((d) => d.id === slide.design)?.theme : undefined) ?? pres?.theme;

export function OutlinePane() {
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const slides = pres?.slides ?? noSlides;
  const current = useEditor((s) => s.ui.current);
  const [collapsed, setCollapsed] = useState<ReadonlySet<NodeId>>(() => new Set());
  const [formatting, setFormatting] = useState(false);
  const [pending, setPending] = useState<OutlineFocus>();
  const [menu, setMenu] = useState<{ x: number; y: number; slide: NodeId | undefined }>();
  const focused = useRef<OutlineEditor>(undefined);
  const [hadFocus, setHadFocus] = useState(false);
  const slidesNow = useRef(slides);
  useLayoutEffect(() => {
    slidesNow.current = slides;
  });

  const link = useMemo<OutlinePaneLink>(
    () => ({
      focusAt: setPending,
      setCollapsed: (which, on) =>
        setCollapsed((before) => {
          const ids = which === "all" ? slidesNow.current.map((s) => s.id) : which;
          const next = new Set(which === "all" ? [] : before);
          if (which !== "all") for (const id of ids) next.delete(id);
          if (on) for (const id of ids) next.add(id);
          return next;
        }),
      focused: (editor) => {
        focused.current = editor;
        setHadFocus(true);
      },
    }),
    [],
  );
  const focusTaken = useCallback(() => setPending(undefined), []);
  const lineCounts = useMemo(() => slides.map((s) => slideOutlineParagraphs(s).length), [slides]);

  const openMenu = (event: MouseEvent) => {
    event.preventDefault();
    const row = (event.target as Element).closest("[data-slide-id]");
    const slide = row ? Number(row.getAttribute("data-slide-id")) : current;
    setMenu({ x: event.clientX, y: event.clientY, slide });
  };
  const target = menu?.slide;
  const targetCollapsed = target !== undefined && collapsed.has(target);
  const items: ContextMenuEntry[] = [
    {
      id: "promote",
      label: t("prisk.outline.promote"),
      shortcut: "Shift+Tab",
      disabled: !hadFocus,
      onSelect: () => focused.current?.shift(-1),
    },
    { id: "demote", label: t("prisk.outline.demote"), shortcut: "Tab", disabled: !hadFocus, onSelect: () => focused.current?.shift(1) },
    { separator: true },
    {
      id: "collapse",
      label: t("prisk.outline.collapse"),
      shortcut: "Alt+Shift+−",
      disabled: target === undefined || targetCollapsed,
      onSelect: () => target !== undefined && link.setCollapsed([target], true),
    },
    {
      id: "expand",
      label: t("prisk.outline.expand"),
      shortcut: "Alt+Shift++",
      disabled: target === undefined || !targetCollapsed,
      onSelect: () => target !== undefined && link.setCollapsed([target], false),
    },
    { id: "collapseAll", label: t("prisk.outline.collapseAll"), shortcut: "Alt+Shift+1", onSelect: () => link.setCollapsed("all", true) },
    { id: "expandAll", label: t("prisk.outline.expandAll"), shortcut: "Alt+Shift+9", onSelect: () => link.setCollapsed("all", false) },
    { separator: true },
    {
      id: "formatting",
      label: `${formatting ? "✓ " : ""}${t("prisk.outline.formatting")}`,
      onSelect: () => setFormatting((on) => !on),
    },
  ];

  return (
    <nav
      aria-label={t("prisk.view.outline")}
      data-testid="outline-pane"
      data-formatting={String(formatting)}
      onContextMenu={openMenu}
      className="flex w-80 shrink-0 flex-col overflow-y-auto border-r border-ui-border bg-ui-panel py-1"
    >
      {slides.map((slide, i) => (
        <OutlineSlideEditor
          key={slide.id}
          slide={slide}
          number={i + 1}
          previousLines={i > 0 ? lineCounts[i - 1] : undefined}
          collapsed={collapsed.has(slide.id)}
          formatting={formatting}
          theme={themeOf(pres, slide)}
          current={slide.id === current}
          focus={pending?.slide === slide.id ? pending : undefined}
          onFocusTaken={focusTaken}
          pane={link}
        />
      ))}
      <ContextMenu at={menu} label={t("prisk.view.outline")} items={items} onClose={() => setMenu(undefined)} />
    </nav>
  );
}
