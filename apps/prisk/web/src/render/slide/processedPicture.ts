// Pictures with their crop, recolouring, brightness and contrast applied, drawn once into an
// off-screen canvas of at most 1600 pixels a side and kept in a bounded cache.
import type { PictureProps } from "../../model";
import { cropRect, processedKey, processedSize, ProcessedPictureCache, recolorPixels } from "./picture";

const cache = new ProcessedPictureCache<HTMLCanvasElement>();

function needsPixels(props: PictureProps | undefined): boolean {
  return (props?.recolor !== undefined && props.recolor.kind !== "none") || !!props?.brightness || !!props?.contrast;
}

function draw(image: HTMLImageElement, props: PictureProps | undefined): HTMLCanvasElement | null {
  try {
    const width = image.naturalWidth;
    const height = image.naturalHeight;
    const crop = cropRect(props?.crop, width, height);
    const size = processedSize(crop);
    const canvas = document.createElement("canvas");
    canvas.width = size.width;
    canvas.height = size.height;
    const context = canvas.getContext("2d");
    if (!context) return null;
    // Only the part of the crop rectangle that lies on the image is drawn; a crop reaching past the
    // image's edge leaves transparent margins.
    const sx = Math.max(0, crop.x);
    const sy = Math.max(0, crop.y);
    const ex = Math.min(width, crop.x + crop.width);
    const ey = Math.min(height, crop.y + crop.height);
    if (ex > sx && ey > sy) {
      context.drawImage(
        image,
        sx,
        sy,
        ex - sx,
        ey - sy,
        (sx - crop.x) * size.scale,
        (sy - crop.y) * size.scale,
        (ex - sx) * size.scale,
        (ey - sy) * size.scale,
      );
    }
    if (needsPixels(props)) {
      const pixels = context.getImageData(0, 0, size.width, size.height);
      recolorPixels(pixels.data, props?.recolor, props?.brightness, props?.contrast);
      context.putImageData(pixels, 0, 0);
    }
    return canvas;
  } catch {
    return null;
  }
}

/** The processed canvas of a loaded image; none when processing failed (the failure is kept too). */
export function processedPicture(image: HTMLImageElement, url: string, props: PictureProps | undefined): HTMLCanvasElement | null {
  const key = processedKey(url, props);
  const found = cache.get(key);
  if (found !== undefined) return found;
  const canvas = draw(image, props);
  cache.set(key, canvas);
  return canvas;
}
