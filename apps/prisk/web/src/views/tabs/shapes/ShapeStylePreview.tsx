// The quick styles as gallery items: each drawn as a small rounded box in its accent with "Abc".
import type { GalleryItem } from "../../../chrome/controls/ItemGallery";
import { schemeColor, tintColor } from "../../../color/color";
import type { ThemeColorSlot } from "../../../model";
import { useTranslate } from "../../../services/i18n/LocaleGate";
import { useEditor } from "../../../store/useEditor";
import { shapeStyleItems, stylePreviewLook, type StylePreviewLook } from "./library";

export function ShapeStylePreview({ look }: { readonly look: StylePreviewLook }) {
  const inset = look.strokeWidth / 2;
  return (
    <svg width={40} height={22} viewBox="0 0 40 22" aria-hidden="true" focusable="false" data-style-preview="">
      <rect
        x={inset}
        y={inset}
        width={40 - look.strokeWidth}
        height={22 - look.strokeWidth}
        rx={2}
        fill={look.fill === undefined ? "none" : `#${look.fill}`}
        stroke={`#${look.stroke}`}
        strokeWidth={look.strokeWidth}
      />
      <text x={20} y={11} textAnchor="middle" dominantBaseline="central" fontSize={9} fill={look.text}>
        Abc
      </text>
    </svg>
  );
}

/** The 18 quick styles in the theme's accents. */
export function useShapeStyleItems(): GalleryItem[] {
  const t = useTranslate();
  const theme = useEditor((s) => s.doc.pres?.theme);
  return shapeStyleItems.map((item) => {
    const accent = schemeColor(theme, `accent${item.accent}` as ThemeColorSlot);
    return {
      id: item.id,
      label: t(`prisk.shapeStyle.${item.kind}`, { n: item.accent }),
      preview: <ShapeStylePreview look={stylePreviewLook(item.kind, accent, tintColor)} />,
    };
  });
}
