// A slide's thumbnail in the slide views, drawn once it comes near the scrolled view: a long deck
// opens at the cost of what is seen. Without an intersection observer nothing is drawn. Those known
// to be in view are drawn without waiting for the observer, whole: once their outlines are in,
// together, right after the next frame.
import { memo, useContext, useEffect, useRef, useState, type CSSProperties } from "react";
import { flushSync } from "react-dom";
import { notYet } from "../../engine/ShapePathCache";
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
  /** Drawn on a canvas made ahead when there is one of its size (see warmCanvas). */
  readonly warmCanvas?: boolean;
}

/** Mounts waiting together: those of this task (`now`), and those for right after the next frame. */
const waiting = { now: [] as (() => void)[], later: [] as (() => void)[] };
let channel: MessageChannel | undefined;

function mountAll(list: (() => void)[]): void {
  const all = list.splice(0);
  flushSync(() => all.forEach((mount) => mount()));
}

/**
 * Runs `mount` together with the others asked for meanwhile: `now`, still in this task, before the
 * page's next frame; otherwise right after that frame, so that the frame draws what was asked
 * before them (the current slide) without waiting for them. Gives the function that cancels it.
 */
function mountSoon(mount: () => void, now: boolean): () => void {
  const list = now ? waiting.now : waiting.later;
  list.push(mount);
  if (list.length === 1) {
    if (now) queueMicrotask(() => mountAll(waiting.now));
    else {
      if (!channel) {
        channel = new MessageChannel();
        channel.port1.onmessage = () => mountAll(waiting.later);
      }
      requestAnimationFrame(() => channel?.port2.postMessage(null));
    }
  }
  return () => {
    const at = list.indexOf(mount);
    if (at >= 0) list.splice(at, 1);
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
  warmCanvas = false,
}: LazyThumbnailProps) {
  const box = useRef<HTMLDivElement>(null);
  const [seen, setSeen] = useState(false);
  const paths = useContext(ShapePathsContext);
  useEffect(() => {
    const target = box.current;
    if (seen || !target || typeof IntersectionObserver === "undefined") return;
    if (inView) {
      // Drawn whole, once its outlines are in: at once when they came with the deck (the current
      // slide's were drawn in the same task), else after the frame that draws the current slide.
      const queries = drawnQueries(deck, slide);
      if (!paths || queries.every((query) => paths.peek(query) !== notYet)) return mountSoon(() => setSeen(true), true);
      let cancel: (() => void) | undefined;
      let dropped = false;
      void paths.ensure(queries).then(() => {
        if (!dropped) cancel = mountSoon(() => setSeen(true), false);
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
          <SlideThumbnail deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} width={width} warmCanvas={warmCanvas} />
        )
      ) : null}
    </div>
  );
});
