// A slide's thumbnail shown as a still picture: the stage draws on its canvas kept out of the page,
// and each drawing is copied once to a picture canvas standing in its place. The browser hands a
// drawn canvas to the compositor again at every frame while the page changes, a picture only when
// it is new, so a view scrolling through many drawn thumbnails pays for the new ones alone. Where
// the page has no ImageBitmap pictures, or a drawing cannot be copied, the stage's canvas is shown.
import type Konva from "konva";
import { useLayoutEffect, useRef } from "react";
import { SlideThumbnail, type SlideThumbnailProps } from "../../render/slide/SlideThumbnail";

const picturesShown = () => typeof createImageBitmap === "function" && typeof ImageBitmapRenderingContext === "function";

/** Puts a picture canvas in place of the layer's canvas and copies every drawing of the layer to it; gives the undoing. */
function showAsPicture(layer: Konva.Layer): (() => void) | undefined {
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

export function PictureThumbnail(props: SlideThumbnailProps) {
  const layer = useRef<Konva.Layer>(null);
  useLayoutEffect(() => {
    const target = layer.current;
    return target && picturesShown() ? showAsPicture(target) : undefined;
  }, []);
  return <SlideThumbnail {...props} layerRef={layer} />;
}
