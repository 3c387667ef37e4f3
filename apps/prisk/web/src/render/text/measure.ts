// Text width in a CSS font: a 2-D canvas measures when the page has one; elsewhere (and in unit
// tests) half the font size per code point, so positions are exact and predictable.
let context: CanvasRenderingContext2D | null | undefined;

function canvasContext(): CanvasRenderingContext2D | null {
  if (context !== undefined) return context;
  context = null;
  if (typeof document !== "undefined" && typeof navigator !== "undefined" && !/happy-?dom|jsdom/i.test(navigator.userAgent)) {
    try {
      context = document.createElement("canvas").getContext("2d");
    } catch {
      context = null;
    }
  }
  return context;
}

export function codePointCount(text: string): number {
  let n = 0;
  for (let i = 0; i < text.length; i++) {
    const unit = text.charCodeAt(i);
    if (unit < 0xd800 || unit > 0xdbff || i + 1 >= text.length) n++;
  }
  return n;
}

/** The font size of a CSS font text ("italic bold 24px Arial"), 16 when it names none. */
export function fontSizeOf(font: string): number {
  const match = /(\d+(?:\.\d+)?)px/.exec(font);
  return match ? Number(match[1]) : 16;
}

export function estimateText(text: string, font: string): number {
  return codePointCount(text) * fontSizeOf(font) * 0.5;
}

export function measureText(text: string, font: string): number {
  const ctx = canvasContext();
  if (!ctx) return estimateText(text, font);
  if (ctx.font !== font) ctx.font = font;
  return ctx.measureText(text).width;
}

/** The CSS font text of a style at a pixel size: italic and bold words, the size, the family. */
export function cssFont(italic: boolean, bold: boolean, sizePx: number, family: string): string {
  return `${italic ? "italic " : ""}${bold ? "bold " : ""}${sizePx}px ${family}`;
}
