// The shape library: the recent tools and the catalogue's groups as galleries of tool icons, and
// the Shapes menu that arms the picked tool or, picked with the keyboard, inserts its shape at once.
import { useLayoutEffect, useMemo, useRef } from "react";
import { GalleryControl } from "../../../chrome/controls/GalleryControl";
import { ItemGallery } from "../../../chrome/controls/ItemGallery";
import { MenuButton } from "../../../chrome/controls/MenuButton";
import { useTranslate } from "../../../services/i18n/LocaleGate";
import { insertChoice } from "../../../store/actions/shapes";
import { setDrawMode } from "../../../store/actions/tools";
import { currentSlide } from "../../../store/queries";
import { useShapeEntries } from "../../../render/slide/shapePaths";
import { useEditor, useEditorStore } from "../../../store/useEditor";
import { iconQuery, librarySections, quickShapes, sectionQueries } from "./library";
import { shapeIcon, ShapeToolIcon } from "./ShapeToolIcon";

export interface ShapeLibraryProps {
  readonly recent: readonly string[];
  readonly presetsOnly?: boolean;
  /** The tool, and whether it was picked with the keyboard (activated without a pointer press). */
  readonly onPick: (tool: string, byKeyboard: boolean) => void;
  readonly focusFirst?: boolean;
}

/**
 * Tells a pick with the pointer from one with the keyboard: the handlers go on an element around
 * the items; `byKeyboard` is read at the pick (a click that no pointer press came before).
 */
export function usePickSource() {
  const pointer = useRef(false);
  return {
    handlers: { onPointerDownCapture: () => (pointer.current = true), onKeyDownCapture: () => (pointer.current = false) },
    byKeyboard: () => {
      const keyboard = !pointer.current;
      pointer.current = false;
      return keyboard;
    },
  };
}

export function ShapeLibrary({ recent, presetsOnly = false, onPick, focusFirst = false }: ShapeLibraryProps) {
  const t = useTranslate();
  const paths = useEditorStore().shapePaths;
  const sections = useMemo(() => librarySections(recent, presetsOnly), [recent, presetsOnly]);
  const queries = useMemo(() => sectionQueries(sections), [sections]);
  const source = usePickSource();
  // Every icon's outline in one request, before the library watches them, all in one watch.
  useLayoutEffect(() => void paths.ensure(queries), [paths, queries]);
  const entryOf = useShapeEntries(paths, queries);
  return (
    <div data-testid="shape-library" className="flex max-h-[70vh] w-max flex-col gap-1 overflow-y-auto p-1" {...source.handlers}>
      {sections.map((section, index) => {
        const heading = t(`prisk.shapeGroup.${section.id}`);
        return (
          <section key={section.id} className="flex flex-col gap-0.5">
            <h3 className="px-1 text-[11px] font-semibold text-ui-muted">{heading}</h3>
            <ItemGallery
              label={heading}
              columns={10}
              previewOnly
              itemClassName="h-8 w-8"
              autoFocus={focusFirst && index === 0}
              items={section.tools.map((tool) => ({
                id: tool,
                label: t(`prisk.shape.${tool}`),
                preview: shapeIcon(tool, entryOf(iconQuery(tool))),
              }))}
              onPick={(tool) => onPick(tool, source.byKeyboard())}
            />
          </section>
        );
      })}
    </div>
  );
}

/** A pick of the Shapes menus: with the keyboard the shape goes in at once, with the pointer its tool is armed. */
export function useShapePick(): (tool: string, byKeyboard: boolean) => void {
  const store = useEditorStore();
  return (tool, byKeyboard) => {
    if (byKeyboard) void insertChoice(store, tool);
    else setDrawMode(store, tool);
  };
}

/** The Shapes menu's panel: the library with the recent tools, its first gallery focused. */
export function ShapesMenu({ close }: { readonly close: () => void }) {
  const recent = useEditor((s) => s.ui.recentShapes);
  const pick = useShapePick();
  return (
    <ShapeLibrary
      recent={recent}
      focusFirst
      onPick={(tool, byKeyboard) => {
        close();
        pick(tool, byKeyboard);
      }}
    />
  );
}

/** A menu button that opens the Shapes menu; it needs a slide. */
export function ShapesMenuButton({ label, size = "large" }: { readonly label: string; readonly size?: "small" | "large" }) {
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <MenuButton label={label} icon="shapes" size={size} showLabel disabled={!hasSlide} menu={(close) => <ShapesMenu close={close} />} />
  );
}

/** Home's quick shapes: a gallery of ten tools, picked as in the Shapes menu; it needs a slide. */
export function QuickShapes() {
  const t = useTranslate();
  const store = useEditorStore();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const pick = useShapePick();
  const source = usePickSource();
  useLayoutEffect(() => void store.shapePaths.ensure(quickShapes.flatMap((id) => iconQuery(id) ?? [])), [store]);
  return (
    <span className="contents" {...source.handlers}>
      <GalleryControl
        label={t("prisk.drawing")}
        columns={5}
        hideLabels
        itemClassName="h-6 w-6"
        disabled={!hasSlide}
        items={quickShapes.map((tool) => ({ id: tool, label: t(`prisk.shape.${tool}`), preview: <ShapeToolIcon tool={tool} /> }))}
        onSelect={(tool) => pick(tool, source.byKeyboard())}
      />
    </span>
  );
}
