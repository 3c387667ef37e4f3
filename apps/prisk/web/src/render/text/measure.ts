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

type Measure = (text: string, font: string) => number;

// Widths already measured, by measure function, CSS font and text: the bodies of a deck share most
// of their words and blanks, and a body laid out again after an edit keeps nearly all of them. A
// font that finishes loading can change them, so they are all dropped then.
let widthsByMeasure = new WeakMap<Measure, Map<string, Map<string, number>>>();
if (typeof document !== "undefined" && "fonts" in document)
  document.fonts.addEventListener("loadingdone", () => (widthsByMeasure = new WeakMap()));

const MAX_FONTS = 512;
const MAX_WIDTHS_PER_FONT = 8192;

/** The widths known for a measure and a font, text by text; add to it as you measure. */
export function knownWidths(measure: Measure, font: string): Map<string, number> {
  let fonts = widthsByMeasure.get(measure);
  if (!fonts) widthsByMeasure.set(measure, (fonts = new Map()));
  let known = fonts.get(font);
  if (!known) {
    if (fonts.size >= MAX_FONTS) fonts.clear();
    fonts.set(font, (known = new Map()));
  } else if (known.size >= MAX_WIDTHS_PER_FONT) known.clear();
  return known;
}
