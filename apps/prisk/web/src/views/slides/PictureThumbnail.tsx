// A slide's thumbnail shown as a still picture: the stage draws on its canvas kept out of the page,
// and each drawing is shown in its place as an image, written as a PNG file off the page's thread
// (pictureEncoder), or where that cannot be done copied to a picture canvas. The browser hands a
// drawn canvas to the compositor again at every frame while the page changes, and every canvas as a
// layer of its own; an image it paints with the page. So a view scrolling through many drawn
// thumbnails pays for the new ones alone. Where the page has no ImageBitmap pictures, or a drawing
// cannot be copied, the stage's canvas is shown.
import type Konva from "konva";
import { useLayoutEffect, useRef } from "react";
import { SlideThumbnail, type SlideThumbnailProps } from "../../render/slide/SlideThumbnail";
import { encodePicture, picturesEncoded } from "./pictureEncoder";

const picturesShown = () => typeof createImageBitmap === "function" && typeof ImageBitmapRenderingContext === "function";

/** A still picture standing in for the stage's canvas, and how it shows one drawing. */
interface Picture {
  readonly element: HTMLElement;
  /** Shows `bitmap` (handed over) while `latest` holds; false when this picture cannot show it. */
  readonly show: (bitmap: ImageBitmap, latest: () => boolean) => Promise<boolean>;
  readonly release?: () => void;
}

/**
 * Puts `picture` in place of the layer's canvas and shows every drawing of the layer in it, only
 * the latest whatever order they come back in; where it cannot, `cannot` is called. Gives the undoing.
 */
function showInPlace(layer: Konva.Layer, picture: Picture, cannot: () => void): (() => void) | undefined {
  const drawn = layer.getCanvas()._canvas;
  const shown = picture.element;
  if (!drawn.parentNode) return undefined;
  shown.style.cssText = drawn.style.cssText;
  drawn.replaceWith(shown);
  let asked = 0;
  let stopped = false;
  const copy = () => {
    const turn = ++asked;
    const latest = () => !stopped && turn === asked;
    createImageBitmap(drawn)
      .then((bitmap) => {
        if (!latest()) {
          bitmap.close();
          return true;
        }
        shown.style.width = drawn.style.width;
        shown.style.height = drawn.style.height;
        return picture.show(bitmap, latest);
      })
      .then(
        (shownNow) => {
          if (!shownNow && latest()) cannot();
        },
        () => {
          if (!stopped) cannot();
        },
      );
  };
  layer.on("draw.picture", copy);
  // The layer drew when its stage took it, before this could listen; a whole slide draws no more.
  copy();
  return () => {
    stopped = true;
    layer.off("draw.picture");
    picture.release?.();
    if (shown.parentNode) shown.replaceWith(drawn);
  };
}

/** Each drawing copied to a picture canvas; where it cannot be, the stage's canvas is shown again. */
function showOnPictureCanvas(layer: Konva.Layer): (() => void) | undefined {
  const element = document.createElement("canvas");
  const context = element.getContext("bitmaprenderer");
  if (!context) return undefined;
  const show = (bitmap: ImageBitmap) => {
    context.transferFromImageBitmap(bitmap);
    return Promise.resolve(true);
  };
  const undo = showInPlace(layer, { element, show }, () => undo?.());
  return undo;
}

/** Each drawing shown as an image of its PNG file; where one cannot be written, on a picture canvas. */
function showAsImage(layer: Konva.Layer): (() => void) | undefined {
  const element = document.createElement("img");
  element.alt = "";
  element.draggable = false;
  let url: string | undefined;
  const release = () => {
    if (url) URL.revokeObjectURL(url);
    url = undefined;
  };
  const show = async (bitmap: ImageBitmap, latest: () => boolean) => {
    const file = await encodePicture(bitmap);
    if (!file) return false;
    if (!latest()) return true;
    release();
    url = URL.createObjectURL(file);
    element.src = url;
    return true;
  };
  let undo = showInPlace(layer, { element, show, release }, () => {
    undo?.();
    undo = showOnPictureCanvas(layer);
  });
  return () => undo?.();
}

export function PictureThumbnail(props: SlideThumbnailProps) {
  const layer = useRef<Konva.Layer>(null);
  useLayoutEffect(() => {
    const target = layer.current;
    if (!target || !picturesShown()) return undefined;
    return picturesEncoded() ? showAsImage(target) : showOnPictureCanvas(target);
  }, []);
  return <SlideThumbnail {...props} layerRef={layer} />;
}
