// The distance of a dragged guide from the slide's centre line, beside the guide.
import type { Guide } from "../../model";
import { currentLocale } from "../../services/i18n/locale";
import { guideLabel } from "./guideLabel";

const EMU_PER_PX = 9525;

export function GuideLabel({
  guide,
  slideSize,
  scale,
}: {
  readonly guide: Guide;
  readonly slideSize: { readonly width: number; readonly height: number };
  readonly scale: number;
}) {
  const at = (guide.pos / EMU_PER_PX) * scale;
  const place = guide.orient === "vertical" ? { left: at + 6, top: 8 } : { left: 8, top: at + 6 };
  return (
    <div
      data-testid="guide-label"
      className="pointer-events-none absolute rounded bg-black/70 px-1.5 py-0.5 text-[11px] whitespace-nowrap text-white"
      style={place}
    >
      {guideLabel(guide, slideSize, currentLocale())}
    </div>
  );
}
