// The table styles by section, each drawn in the table's look: the document's own styles, the best
// matches and the light, medium and dark ones. Pointing at a style shows the table in it on the
// stage without sending anything; choosing one applies it.
import { useEffect, useMemo, useRef, type FocusEvent, type PointerEvent } from "react";
import { ItemGallery, type GalleryItem } from "../../chrome/controls/ItemGallery";
import type { Table, TableStyleDef } from "../../model";
import { themePalette, type Palette } from "../../color/color";
import { tableStyleGroups, tableStyleLabel } from "../../render/table";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { previewTableStyle, selectedTable, setTableStyle } from "../../store/actions/tables";
import type { EditorState } from "../../store/EditorState";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { TableStylePreview } from "./TableStylePreview";

const noStyles: readonly TableStyleDef[] = [];

export const useSelectedTableValue = () => useEditor((s: EditorState) => selectedTable(s)?.table);
export const useDocTableStyles = () => useEditor((s) => s.doc.pres?.tableStyles ?? noStyles);

/** The theme's slot colours, the same object while the theme stays. */
export function usePalette(): Palette {
  const theme = useEditor((s) => s.doc.pres?.theme);
  return useMemo(() => themePalette(theme), [theme]);
}

/** The gallery's id of the table's style: ids compare case-insensitively. */
export function pressedStyle(table: Table | undefined, styles: readonly TableStyleDef[]): string | null {
  const key = table?.styleId?.toLowerCase();
  return (key && styles.find((s) => s.id.toLowerCase() === key)?.id) || null;
}

export function styleItems(styles: readonly TableStyleDef[], table: Table, palette: Palette, t: Translator): GalleryItem[] {
  const look = table.look ?? {};
  return styles.map((style) => ({
    id: style.id,
    label: tableStyleLabel(style, t),
    preview: <TableStylePreview style={style} look={look} palette={palette} />,
  }));
}

/**
 * The events of an element holding style previews: the style under the pointer or the focus is
 * previewed, leaving them ends the preview, and so does the element going away.
 */
export function useStylePreviewEvents() {
  const store = useEditorStore();
  const shown = useRef(false);
  useEffect(
    () => () => {
      if (shown.current) previewTableStyle(store, null);
    },
    [store],
  );
  const preview = (id: string | null) => {
    shown.current = id !== null;
    if (store.getState().ui.tablePreview !== (id ?? undefined)) previewTableStyle(store, id);
  };
  const styleAt = (target: EventTarget | null) =>
    target instanceof Element
      ? (target.closest("[data-gallery-item]")?.querySelector("[data-style-id]")?.getAttribute("data-style-id") ?? null)
      : null;
  return {
    onPointerOver: (event: PointerEvent) => preview(styleAt(event.target)),
    onPointerLeave: () => preview(null),
    onFocus: (event: FocusEvent) => preview(styleAt(event.target)),
    onBlur: (event: FocusEvent) => {
      if (!(event.relatedTarget instanceof Node && event.currentTarget.contains(event.relatedTarget))) preview(null);
    },
  };
}

export function TableStylesMenu({ onClose }: { readonly onClose: () => void }) {
  const store = useEditorStore();
  const t = useTranslate();
  const table = useSelectedTableValue();
  const own = useDocTableStyles();
  const palette = usePalette();
  const events = useStylePreviewEvents();
  if (!table) return null;
  const sections = [
    ...(own.length > 0 ? [{ id: "custom", styles: own }] : []),
    ...tableStyleGroups().map((g) => ({ id: g.id as string, styles: g.styles as readonly TableStyleDef[] })),
  ];
  const focused = Math.max(
    0,
    sections.findIndex((section) => pressedStyle(table, section.styles) !== null),
  );
  return (
    <div data-testid="table-styles-menu" className="flex max-h-[70vh] flex-col gap-1 overflow-y-auto p-1" {...events}>
      {sections.map((section, i) => {
        const label = t(`prisk.tableStyleGroup.${section.id}`);
        return (
          <section key={section.id} aria-label={label}>
            <div className="px-1 pt-1 pb-0.5 text-xs font-semibold text-ui-muted">{label}</div>
            <ItemGallery
              label={label}
              items={styleItems(section.styles, table, palette, t)}
              selected={pressedStyle(table, section.styles)}
              columns={7}
              hideLabels
              autoFocus={i === focused}
              itemClassName="h-10 w-14"
              onPick={(id) => {
                onClose();
                void setTableStyle(store, id);
              }}
            />
          </section>
        );
      })}
    </div>
  );
}
