// A theme's thumbnail: the presentation's title layout in the theme, 64 pixels wide. Once drawn,
// the picture is kept with the preview's deck, so that a gallery opened again for the same design
// shows pictures instead of drawing every thumbnail anew; a design with pictures of its own (whose
// files may still be loading) is drawn every time.
import { useEffect, useRef } from "react";
import type { Background, Presentation, Shape, Theme } from "../../model";
import { deckViewOf } from "../../render/slide/deck";
import { SlideThumbnail, thumbnailSize } from "../../render/slide/SlideThumbnail";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { themePreview, type ThemePreviewView } from "./themePreview";

export interface ThemePreviewProps {
  readonly pres: Presentation;
  readonly theme: Theme;
  readonly background?: Background | undefined;
  readonly title: string;
}

const width = 64;
const pictures = new WeakMap<ThemePreviewView, string>();

const hasPicture = (shapes: readonly Shape[] | undefined) => (shapes ?? []).some((s) => s.kind.kind === "picture");

/** Whether the preview's drawing is complete once it is drawn: no picture in its background or shapes. */
function keepable({ deck, slide }: ThemePreviewView): boolean {
  const layout = deck.layouts.find((l) => l.kind === slide.layout);
  return (
    deck.master.background?.kind !== "picture" &&
    layout?.background?.kind !== "picture" &&
    !hasPicture(deck.master.shapes) &&
    !hasPicture(layout?.shapes)
  );
}

export function ThemePreview({ pres, theme, background, title }: ThemePreviewProps) {
  const store = useEditorStore();
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const view = themePreview(deckViewOf(pres), theme, background);
  const picture = pictures.get(view);
  const box = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    if (picture !== undefined || !keepable(view)) return;
    // The canvas library draws on the next frame: the picture is taken on the one after.
    let frame = requestAnimationFrame(() => {
      frame = requestAnimationFrame(() => {
        const canvas = box.current?.querySelector("canvas");
        if (canvas && canvas.width > 0) pictures.set(view, canvas.toDataURL());
      });
    });
    return () => cancelAnimationFrame(frame);
  }, [view, picture]);
  const size = thumbnailSize(view.deck, width);
  return (
    <span ref={box} data-testid="theme-thumb" title={title} className="pointer-events-none block">
      {picture !== undefined ? (
        <img src={picture} alt="" width={size.width} height={size.height} className="block" />
      ) : (
        <SlideThumbnail deck={view.deck} slide={view.slide} media={store.media} mediaVersion={mediaVersion} width={width} />
      )}
    </span>
  );
}
