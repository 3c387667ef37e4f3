// The current slide drawn as large as its box allows, keeping the slide's proportions.
import { useEffect, useRef, useState } from "react";
import { Layer, Stage } from "react-konva";
import type { Slide } from "../model";
import type { DeckView } from "../render/slide/deck";
import type { MediaMap } from "../render/slide/RenderContext";
import { SlideRenderer } from "../render/slide/SlideRenderer";
import { EMU_PER_PX } from "../render/text/types";

export interface FittedSlideProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly media: MediaMap;
  readonly mediaVersion: number;
}

/** The largest scale at which a slide fits a box, at most 1 (never drawn larger than 96 per inch). */
export function fitScale(box: { width: number; height: number }, deck: DeckView): number {
  const width = deck.slideSize.width / EMU_PER_PX;
  const height = deck.slideSize.height / EMU_PER_PX;
  if (width <= 0 || height <= 0) return 0;
  return Math.max(0, Math.min(1, box.width / width, box.height / height));
}

export function FittedSlide({ deck, slide, media, mediaVersion }: FittedSlideProps) {
  const box = useRef<HTMLDivElement>(null);
  const [size, setSize] = useState({ width: 0, height: 0 });
  useEffect(() => {
    const element = box.current;
    if (!element) return;
    const observer = new ResizeObserver(([entry]) => {
      if (entry) setSize({ width: entry.contentRect.width, height: entry.contentRect.height });
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  const scale = fitScale(size, deck);
  const width = Math.floor((deck.slideSize.width / EMU_PER_PX) * scale);
  const height = Math.floor((deck.slideSize.height / EMU_PER_PX) * scale);
  return (
    <div ref={box} data-testid="slide-view" className="flex min-h-0 w-full flex-1 items-center justify-center">
      {width > 0 && height > 0 ? (
        <Stage width={width} height={height} className="shadow">
          <Layer scaleX={scale} scaleY={scale}>
            <SlideRenderer deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} prompts />
          </Layer>
        </Stage>
      ) : null}
    </div>
  );
}
