// A slide drawn small: a stage of the given width, the slide's height at the same scale, taking no
// pointer events.
import { memo } from "react";
import { Layer, Stage } from "react-konva";
import type { Slide } from "../../model";
import { EMU_PER_PX } from "../text/types";
import type { DeckView } from "./deck";
import type { MediaMap } from "./RenderContext";
import { SlideRenderer, type DesignTarget } from "./SlideRenderer";

export interface SlideThumbnailProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly width: number;
  readonly design?: DesignTarget | undefined;
}

export function thumbnailSize(deck: DeckView, width: number): { width: number; height: number; scale: number } {
  const scale = width / (deck.slideSize.width / EMU_PER_PX);
  return { width, height: Math.round((deck.slideSize.height / EMU_PER_PX) * scale), scale };
}

function SlideThumbnailInner({ deck, slide, media, mediaVersion, width, design }: SlideThumbnailProps) {
  const size = thumbnailSize(deck, width);
  return (
    <Stage width={size.width} height={size.height} listening={false}>
      <Layer scaleX={size.scale} scaleY={size.scale} listening={false}>
        <SlideRenderer deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} design={design} />
      </Layer>
    </Stage>
  );
}

export const SlideThumbnail = memo(SlideThumbnailInner);
