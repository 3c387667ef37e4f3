// The layouts of a design as a gallery of thumbnails, for the New slide and Layout menus: each
// layout's pseudo-slide (the one the master view shows) drawn 88 pixels wide.
import { ItemGallery } from "../../chrome/controls/ItemGallery";
import type { Layout } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import { deckViewOf, withDesign } from "../../render/slide/deck";
import { SlideThumbnail } from "../../render/slide/SlideThumbnail";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { layoutPreviewSlide } from "../../store/editingTarget";
import { useEditor, useEditorStore } from "../../store/useEditor";

/** The layout's name, else the name of its built-in kind, else (a custom kind) the name it carries. */
export function layoutName(layout: Layout, t: Translator): string {
  if (layout.name) return layout.name;
  return layout.kind.startsWith("custom:") ? layout.kind.slice("custom:".length) : t(`prisk.layout.${layout.kind}`);
}

export interface LayoutGalleryProps {
  readonly label: string;
  /** The layouts shown: the presentation's or those of the current slide's design. */
  readonly layouts: readonly Layout[];
  /** The design they belong to, when it is not the presentation's own. */
  readonly design?: number | undefined;
  readonly selected?: string | undefined;
  readonly onSelect: (kind: string) => void;
}

export function LayoutGallery({ label, layouts, design, selected, onSelect }: LayoutGalleryProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const deck = useEditor((s) =>
    s.doc.pres ? (design === undefined ? deckViewOf(s.doc.pres) : withDesign(deckViewOf(s.doc.pres), { design })) : undefined,
  );
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const items = layouts.map((layout) => ({
    id: layout.kind,
    label: layoutName(layout, t),
    preview: deck ? (
      <span data-testid="layout-thumb" className="pointer-events-none block">
        <SlideThumbnail
          deck={deck}
          slide={layoutPreviewSlide(layouts, layout.kind)}
          media={store.media}
          mediaVersion={mediaVersion}
          width={88}
          design="layout"
        />
      </span>
    ) : null,
  }));
  return (
    <ItemGallery
      label={label}
      items={items}
      {...(selected === undefined ? {} : { selected })}
      onPick={onSelect}
      columns={4}
      itemClassName="w-24"
      autoFocus
    />
  );
}
