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

/** Puts a picture canvas in place of the layer's canvas and copies every drawing of the layer to it; gives the undoing. */
function showOnPictureCanvas(layer: Konva.Layer): (() => void) | undefined {
  const drawn = layer.getCanvas()._canvas;
  const shown = document.createElement("canvas");
  const context = shown.getContext("bitmaprenderer");
  if (!drawn.parentNode || !context) return undefined;
  shown.style.cssText = drawn.style.cssText;
  drawn.replaceWith(shown);
  let asked = 0;
  let stopped = false;
  const stop = () => {
    stopped = true;
    layer.off("draw.picture");
    if (shown.parentNode) shown.replaceWith(drawn);
  };
  const copy = () => {
    // Only the latest drawing is shown, whatever order the copies come back in.
    const turn = ++asked;
    createImageBitmap(drawn).then(
      (bitmap) => {
        if (stopped || turn !== asked) {
          bitmap.close();
          return;
        }
        shown.style.width = drawn.style.width;
        shown.style.height = drawn.style.height;
        context.transferFromImageBitmap(bitmap);
      },
      () => {
        if (!stopped) stop();
      },
    );
  };
  layer.on("draw.picture", copy);
  // The layer drew when its stage took it, before this could listen; a whole slide draws no more.
  copy();
  return stop;
}

/** Puts an image in place of the layer's canvas and shows every drawing of the layer in it; gives the undoing. */
function showAsImage(layer: Konva.Layer): (() => void) | undefined {
  const drawn = layer.getCanvas()._canvas;
  if (!drawn.parentNode) return undefined;
  const shown = document.createElement("img");
  shown.alt = "";
  shown.draggable = false;
  shown.style.cssText = drawn.style.cssText;
  drawn.replaceWith(shown);
  let asked = 0;
  let url: string | undefined;
  let stopped = false;
  // Where a drawing cannot be written, this thumbnail shows its drawings on a picture canvas.
  let instead: (() => void) | undefined;
  const release = () => {
    if (url) URL.revokeObjectURL(url);
    url = undefined;
  };
  const stop = () => {
    stopped = true;
    layer.off("draw.image");
    release();
    if (shown.parentNode) shown.replaceWith(drawn);
    instead?.();
  };
  const fallBack = () => {
    layer.off("draw.image");
    release();
    if (shown.parentNode) shown.replaceWith(drawn);
    instead = showOnPictureCanvas(layer);
  };
  const copy = () => {
    // Only the latest drawing is shown, whatever order the files come back in.
    const turn = ++asked;
    createImageBitmap(drawn)
      .then(encodePicture)
      .then(
        (file) => {
          if (stopped || turn !== asked) return;
          if (!file) return fallBack();
          release();
          url = URL.createObjectURL(file);
          shown.style.width = drawn.style.width;
          shown.style.height = drawn.style.height;
          shown.src = url;
        },
        () => {
          if (!stopped && turn === asked) fallBack();
        },
      );
  };
  layer.on("draw.image", copy);
  // The layer drew when its stage took it, before this could listen; a whole slide draws no more.
  copy();
  return stop;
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
