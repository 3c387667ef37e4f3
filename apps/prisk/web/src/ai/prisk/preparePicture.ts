// Pictures made fit for sending to a model: an accepted type, the longest side at most 1568 px and
// at most 5 MiB of data. A picture that already fits goes as it is; any other is drawn smaller and
// encoded again.
import { AiError } from "../provider/AiError";
import type { AssistantPicture } from "../session/types";

export const acceptedPictureTypes: readonly string[] = ["image/png", "image/jpeg", "image/gif", "image/webp"];
export const maxPictureSide = 1568;
export const maxPictureBytes = 5 * 1024 * 1024;

/** What preparing a picture needs of the page: decoding it, and a canvas to draw it on. */
export interface PictureWorkshop {
  /** The decoded picture and its natural size; rejects when it cannot be read. */
  load(dataUrl: string): Promise<{ readonly width: number; readonly height: number; readonly image: CanvasImageSource }>;
  /** A canvas of this size, or none when the page has no canvas. */
  canvas(width: number, height: number): PictureCanvas | undefined;
}

export interface PictureCanvas {
  /** Draws the picture over the whole canvas, on white first when `white`. */
  draw(image: CanvasImageSource, white: boolean): void;
  encode(type: string, quality?: number): string;
}

/** The decoded size of Base64 text. */
export function base64Bytes(data: string): number {
  const padding = /=*$/.exec(data)?.[0].length ?? 0;
  return Math.floor((data.length * 3) / 4) - padding;
}

function parts(dataUrl: string): { readonly type: string; readonly data: string } | undefined {
  const found = /^data:([^;,]+)(?:;[^,]*)?;base64,(.*)$/s.exec(dataUrl);
  return found ? { type: (found[1] ?? "").toLowerCase(), data: found[2] ?? "" } : undefined;
}

/** The size with the longest side at `maxPictureSide`, the aspect kept. */
export function scaledSize(width: number, height: number): { readonly width: number; readonly height: number } {
  const scale = maxPictureSide / Math.max(width, height);
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

export const pageWorkshop: PictureWorkshop = {
  load: (dataUrl) =>
    new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve({ width: image.naturalWidth, height: image.naturalHeight, image });
      image.onerror = () => reject(new Error("not decoded"));
      image.src = dataUrl;
    }),
  canvas: (width, height) => {
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const c = canvas.getContext("2d");
    if (!c) return undefined;
    return {
      draw: (image, white) => {
        if (white) {
          c.fillStyle = "#FFFFFF";
          c.fillRect(0, 0, width, height);
        }
        c.drawImage(image, 0, 0, width, height);
      },
      encode: (type, quality) => canvas.toDataURL(type, quality),
    };
  },
};

const attempts: readonly (readonly [string, number | undefined])[] = [
  ["image/png", undefined],
  ["image/jpeg", 0.85],
  ["image/jpeg", 0.7],
];

export async function preparePicture(dataUrl: string, label: string, workshop: PictureWorkshop = pageWorkshop): Promise<AssistantPicture> {
  let loaded: Awaited<ReturnType<PictureWorkshop["load"]>>;
  try {
    loaded = await workshop.load(dataUrl);
  } catch {
    throw new AiError("imageUnsupported", "This picture cannot be read (its format is not supported here)");
  }
  const { width, height, image } = loaded;
  if (width <= 0 || height <= 0) throw new AiError("imageUnsupported", "This picture has no size");
  const given = parts(dataUrl);
  const fits = Math.max(width, height) <= maxPictureSide;
  if (given && acceptedPictureTypes.includes(given.type) && fits && base64Bytes(given.data) <= maxPictureBytes) {
    return { label, mediaType: given.type, data: given.data, width, height };
  }
  const size = fits ? { width, height } : scaledSize(width, height);
  const canvas = workshop.canvas(size.width, size.height);
  if (!canvas) throw new AiError("imageUnsupported", "No canvas to prepare the picture");
  for (const [type, quality] of attempts) {
    canvas.draw(image, type === "image/jpeg");
    const encoded = parts(canvas.encode(type, quality));
    if (!encoded || !acceptedPictureTypes.includes(encoded.type))
      throw new AiError("imageUnsupported", "The picture could not be prepared");
    if (base64Bytes(encoded.data) <= maxPictureBytes) return { label, mediaType: encoded.type, data: encoded.data, ...size };
  }
  throw new AiError("imageTooLarge", "The picture is larger than 5 MB even after scaling it down");
}
