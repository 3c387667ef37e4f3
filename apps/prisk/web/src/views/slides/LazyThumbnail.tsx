// A slide's thumbnail in the slide views, drawn once it comes near the scrolled view: a long deck
// opens at the cost of what is seen. Without an intersection observer nothing is drawn.
import { memo, useEffect, useRef, useState, type CSSProperties } from "react";
import type { Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { SlideThumbnail, thumbnailSize } from "../../render/slide/SlideThumbnail";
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
}: LazyThumbnailProps) {
  const box = useRef<HTMLDivElement>(null);
  const [seen, setSeen] = useState(false);
  useEffect(() => {
    const target = box.current;
    if (seen || !target || typeof IntersectionObserver === "undefined") return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((e) => e.isIntersecting)) setSeen(true);
      },
      { rootMargin: "25% 25%" },
    );
    observer.observe(target);
    return () => observer.disconnect();
  }, [seen]);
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
