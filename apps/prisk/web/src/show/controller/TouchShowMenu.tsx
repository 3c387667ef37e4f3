// The show's menu on a long press: the counter, pen and laser, back, end, and the slides to go to.
import type { SyntheticEvent } from "react";
import type { Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { SlideThumbnail } from "../../render/slide/SlideThumbnail";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { chooseMode, type ShowTools } from "../tools/tools";
import type { ShowAction } from "./reduceShow";

export interface TouchShowMenuProps {
  readonly deck: DeckView;
  readonly slides: readonly Slide[];
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly index: number;
  readonly width: number;
  readonly toolsState: readonly [ShowTools, (update: (tools: ShowTools) => ShowTools) => void] | undefined;
  readonly onAction: (action: ShowAction) => void;
  readonly onClose: () => void;
}

export function touchMenuGrid(width: number): { columns: number; thumb: number } {
  const columns = Math.max(2, Math.min(6, Math.floor((width - 32) / 160)));
  return { columns, thumb: Math.floor((Math.min(width, 1100) - 32 - (columns - 1) * 12) / columns) };
}

const item = "rounded bg-white/15 px-4 py-3 text-white min-h-11";

export function TouchShowMenu({ deck, slides, media, mediaVersion, index, width, toolsState, onAction, onClose }: TouchShowMenuProps) {
  const t = useTranslate();
  const { columns, thumb } = touchMenuGrid(width);
  const stop = (e: SyntheticEvent) => e.stopPropagation();
  const tools = toolsState?.[0];
  const setTools = toolsState?.[1];
  return (
    <div
      data-testid="touch-overlay"
      role="dialog"
      aria-label={t("prisk.touch.showMenu")}
      className="absolute inset-0 overflow-auto bg-black/85 p-4"
      style={{ zIndex: 30 }}
      onClick={(e) => {
        stop(e);
        if (e.target === e.currentTarget) onClose();
      }}
      onPointerDown={stop}
      onPointerUp={stop}
    >
      <p className="mb-3 text-white">{t("prisk.slideOf", { n: index + 1, count: slides.length })}</p>
      <div className="mb-4 flex flex-wrap gap-2">
        {tools && setTools
          ? (["pen", "laser"] as const).map((mode) => (
              <button
                key={mode}
                type="button"
                className={item}
                aria-pressed={tools.mode === mode}
                onClick={() => setTools((x) => chooseMode(x, mode))}
              >
                {t(mode === "pen" ? "prisk.tools.pen" : "prisk.tools.laser")}
              </button>
            ))
          : null}
        <button type="button" className={item} onClick={onClose}>
          {t("prisk.touch.backToShow")}
        </button>
        <button type="button" className={item} onClick={() => onAction({ type: "exit" })}>
          {t("prisk.endShow")}
        </button>
      </div>
      <p className="mb-2 text-white">{t("prisk.touch.goToSlide")}</p>
      <div className="grid gap-3" style={{ gridTemplateColumns: `repeat(${columns}, ${thumb}px)` }}>
        {slides.map((slide, i) => (
          <button
            key={slide.id}
            type="button"
            aria-label={t("prisk.slideN", { n: i + 1 })}
            onClick={() => {
              onClose();
              onAction({ type: "goto", index: i });
            }}
          >
            <SlideThumbnail deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} width={thumb} />
          </button>
        ))}
      </div>
    </div>
  );
}
