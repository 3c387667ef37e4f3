// A slide's thumbnail in the slide views, drawn once it comes near the scrolled view: a long deck
// opens at the cost of what is seen. Without an intersection observer nothing is drawn. Those known
// to be in view are drawn without waiting for the observer, whole: once their outlines are in,
// together, right after the next frame.
import { memo, useContext, useEffect, useRef, useState, type CSSProperties } from "react";
import { flushSync } from "react-dom";
import { drawnQueries } from "../../engine/shapeQuery";
import type { Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { SlideThumbnail, thumbnailSize } from "../../render/slide/SlideThumbnail";
import { ShapePathsContext } from "../../render/slide/shapePaths";
import { PictureThumbnail } from "./PictureThumbnail";

export interface LazyThumbnailProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly width: number;
  readonly className?: string;
  readonly style?: CSSProperties;
  /** Shown as a still picture once drawn (see PictureThumbnail). */
  readonly picture?: boolean;
  /** The thumbnail is in the scrolled view: it is drawn without waiting for the observer. */
  readonly inView?: boolean;
}

const waiting: (() => void)[] = [];
let channel: MessageChannel | undefined;

function mountWaiting(): void {
  const all = waiting.splice(0);
  flushSync(() => all.forEach((mount) => mount()));
}

/**
 * Runs `mount` in one task with the others asked for until the next frame, right after that frame:
 * the frame draws what was asked before them (the current slide) without waiting for them. Gives
 * the function that cancels it.
 */
function mountAfterFrame(mount: () => void): () => void {
  if (!channel) {
    channel = new MessageChannel();
    channel.port1.onmessage = mountWaiting;
  }
  waiting.push(mount);
  if (waiting.length === 1) requestAnimationFrame(() => channel?.port2.postMessage(null));
  return () => {
    const at = waiting.indexOf(mount);
    if (at >= 0) waiting.splice(at, 1);
  };
}

export const LazyThumbnail = memo(function LazyThumbnail({
  deck,
  slide,
  media,
  mediaVersion,
  width,
  className,
  style,
  picture,
  inView = false,
}: LazyThumbnailProps) {
  const box = useRef<HTMLDivElement>(null);
  const [seen, setSeen] = useState(false);
  const paths = useContext(ShapePathsContext);
  useEffect(() => {
    const target = box.current;
    if (seen || !target || typeof IntersectionObserver === "undefined") return;
    if (inView) {
      // Drawn whole, once its outlines are in.
      let cancel: (() => void) | undefined;
      let dropped = false;
      void (paths?.ensure(drawnQueries(deck, slide)) ?? Promise.resolve()).then(() => {
        if (!dropped) cancel = mountAfterFrame(() => setSeen(true));
      });
      return () => {
        dropped = true;
        cancel?.();
      };
    }
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((e) => e.isIntersecting)) setSeen(true);
      },
      { rootMargin: "25% 25%" },
    );
    observer.observe(target);
    return () => observer.disconnect();
  }, [seen, inView, paths, deck, slide]);
  const size = thumbnailSize(deck, width);
  return (
    <div ref={box} className={className} style={{ width: size.width, height: size.height, ...style }}>
      {seen ? (
        picture ? (
          <PictureThumbnail deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} width={width} />
        ) : (
          <SlideThumbnail deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} width={width} />
        )
      ) : null}
    </div>
  );
});
