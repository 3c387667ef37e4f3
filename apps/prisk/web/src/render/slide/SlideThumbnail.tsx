// A slide drawn small: a stage of the given width, the slide's height at the same scale, taking no
// pointer events. A new slide order draws it again only when it shows its own number.
import type Konva from "konva";
import { memo, type Ref } from "react";
import { Stage } from "react-konva";
import type { Slide } from "../../model";
import { EMU_PER_PX } from "../text/types";
import { slideNumberOf, withDesign, type DeckView } from "./deck";
import type { MediaMap } from "./RenderContext";
import { SettledLayerNode } from "./SettledLayer";
import { SlideRenderer, type DesignTarget } from "./SlideRenderer";

export interface SlideThumbnailProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly width: number;
  readonly design?: DesignTarget | undefined;
  /** Given the stage's layer, for a caller that shows its drawing another way. */
  readonly layerRef?: Ref<Konva.Layer> | undefined;
  /** Drawn on a canvas made ahead when there is one of its size (see warmCanvas). */
  readonly warmCanvas?: boolean | undefined;
}

export function thumbnailSize(deck: DeckView, width: number): { width: number; height: number; scale: number } {
  return thumbnailSizeOf(deck.slideSize, width);
}

/** The thumbnail of a slide of `slideSize` EMU, `width` pixels wide. */
export function thumbnailSizeOf(
  slideSize: { readonly width: number; readonly height: number },
  width: number,
): { width: number; height: number; scale: number } {
  const scale = width / (slideSize.width / EMU_PER_PX);
  return { width, height: Math.round((slideSize.height / EMU_PER_PX) * scale), scale };
}

function SlideThumbnailInner({ deck, slide, media, mediaVersion, width, design, layerRef, warmCanvas }: SlideThumbnailProps) {
  const size = thumbnailSize(deck, width);
  return (
    <Stage width={size.width} height={size.height} listening={false}>
      <SettledLayerNode ref={layerRef} scaleX={size.scale} scaleY={size.scale} listening={false} warmCanvas={warmCanvas === true}>
        <SlideRenderer deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} design={design} />
      </SettledLayerNode>
    </Stage>
  );
}

// Whether a slide's drawing can depend on its number, asked once per slide or design object.
const numbered = new WeakMap<object, boolean>();

function mentionsNumber(key: object, parts: () => unknown): boolean {
  let found = numbered.get(key);
  if (found === undefined) numbered.set(key, (found = (JSON.stringify(parts()) ?? "").includes('"slideNumber"')));
  return found;
}

/** Whether the slide, or the master and layout shapes under it, may show a slide number. */
export function showsSlideNumber(deck: DeckView, slide: Slide): boolean {
  const own = withDesign(deck, slide);
  const layout = own.layouts.find((l) => l.kind === slide.layout);
  return (
    mentionsNumber(slide.shapes, () => slide.shapes) ||
    mentionsNumber(own.master, () => own.master.shapes) ||
    (layout !== undefined && mentionsNumber(layout, () => layout.shapes))
  );
}

/** The decks draw alike: the same design objects (the slide order and the sections aside). */
const sameDesign = (a: DeckView, b: DeckView) =>
  a.slideSize === b.slideSize &&
  a.layouts === b.layouts &&
  a.theme === b.theme &&
  a.master === b.master &&
  a.tableStyles === b.tableStyles &&
  a.designs === b.designs;

export function sameThumbnail(a: SlideThumbnailProps, b: SlideThumbnailProps): boolean {
  if (a.slide !== b.slide || a.media !== b.media || a.mediaVersion !== b.mediaVersion || a.width !== b.width || a.design !== b.design) {
    return false;
  }
  if (a.deck === b.deck) return true;
  if (!sameDesign(a.deck, b.deck)) return false;
  return (
    a.design !== undefined || !showsSlideNumber(b.deck, b.slide) || slideNumberOf(a.deck, a.slide.id) === slideNumberOf(b.deck, b.slide.id)
  );
}

export const SlideThumbnail = memo(SlideThumbnailInner, sameThumbnail);
