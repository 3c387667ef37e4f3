// A picture of the window for a report: the page drawn by the DOM-to-image helper (loaded only
// when a capture is asked for), without whatever carries "data-report-exclude" (the report dialog
// does), kept as PNG when it fits, else as JPEG.
import { decodedSize, shotBytesMax, type Screenshot } from "./limits";

const transparentGif = "data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7";

function stamp(date: Date): string {
  const two = (n: number) => String(n).padStart(2, "0");
  return `${date.getUTCFullYear()}-${two(date.getUTCMonth() + 1)}-${two(date.getUTCDate())}-${two(date.getUTCHours())}-${two(date.getUTCMinutes())}-${two(date.getUTCSeconds())}`;
}

const base64Of = (dataUrl: string) => dataUrl.slice(dataUrl.indexOf(",") + 1);

/** The capture, or null when it fails or no encoding fits in 2 MiB. */
export async function captureWindow(now: Date = new Date()): Promise<Screenshot | null> {
  try {
    const { toJpeg, toPng } = await import("html-to-image");
    const body = document.body;
    const background = getComputedStyle(body).backgroundColor;
    const options = {
      pixelRatio: 1,
      width: window.innerWidth,
      height: window.innerHeight,
      backgroundColor: !background || background === "transparent" || background === "rgba(0, 0, 0, 0)" ? "#ffffff" : background,
      skipFonts: true,
      cacheBust: false,
      imagePlaceholder: transparentGif,
      filter: (node: HTMLElement) => !(node instanceof Element && node.hasAttribute("data-report-exclude")),
    };
    const name = `window-${stamp(now)}`;
    const png = base64Of(await toPng(body, options));
    if (decodedSize(png) <= shotBytesMax) return { name: `${name}.png`, mime: "image/png", dataBase64: png };
    for (const quality of [0.85, 0.6]) {
      const jpeg = base64Of(await toJpeg(body, { ...options, quality }));
      if (decodedSize(jpeg) <= shotBytesMax) return { name: `${name}.jpg`, mime: "image/jpeg", dataBase64: jpeg };
    }
    return null;
  } catch {
    return null;
  }
}
