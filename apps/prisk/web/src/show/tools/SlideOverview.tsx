// All slides of the show at a glance; picking one jumps to it.
import type { Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { SlideThumbnail } from "../../render/slide/SlideThumbnail";
import { useTranslate } from "../../services/i18n/LocaleGate";

export interface SlideOverviewProps {
  readonly deck: DeckView;
  readonly slides: readonly Slide[];
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly current: number;
  readonly width: number;
  readonly onPick: (index: number) => void;
}

export function overviewColumns(width: number, count: number): number {
  return Math.max(1, Math.min(Math.max(1, Math.floor(width / 200)), Math.ceil(Math.sqrt(count * 1.6))));
}

export function SlideOverview({ deck, slides, media, mediaVersion, current, width, onPick }: SlideOverviewProps) {
  const t = useTranslate();
  const columns = overviewColumns(width, slides.length);
  const thumb = Math.max(40, Math.floor((width - 64 - (columns - 1) * 16) / columns));
  return (
    <div
      role="dialog"
      aria-label={t("prisk.tools.seeAll")}
      data-testid="see-all"
      className="absolute inset-0 overflow-auto bg-neutral-900/95 p-8"
      style={{ zIndex: 7 }}
      onClick={(e) => e.stopPropagation()}
      onPointerDown={(e) => e.stopPropagation()}
    >
      <div className="grid gap-4" style={{ gridTemplateColumns: `repeat(${columns}, ${thumb}px)` }}>
        {slides.map((slide, i) => (
          <button
            key={slide.id}
            type="button"
            aria-label={t("prisk.slideN", { n: i + 1 })}
            className="flex flex-col items-center gap-1 rounded p-1 text-xs text-white"
            style={{ outline: i === current ? "3px solid #f97316" : undefined }}
            onClick={() => onPick(i)}
          >
            <SlideThumbnail deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} width={thumb - 8} />
            <span>{i + 1}</span>
          </button>
        ))}
      </div>
    </div>
  );
}
