// The editing session counts in UTF-16 units (what the browser's text fields give); the engine's
// text commands count in code points. Every offset that goes into a command passes through here.

/** The number of code points in a text. */
export function codePointLength(text: string): number {
  let n = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.length) {
      const d = text.charCodeAt(i + 1);
      if (d >= 0xdc00 && d <= 0xdfff) i++;
    }
    n++;
  }
  return n;
}

/** The code-point offset of a UTF-16 offset, clamped to the text; inside a pair it counts the pair. */
export function toCodePoints(text: string, units: number): number {
  const end = Math.max(0, Math.min(text.length, units));
  return codePointLength(text.slice(0, end));
}

/** The UTF-16 offset of a code-point offset, clamped to the text. */
export function toUnits(text: string, points: number): number {
  let i = 0;
  for (let n = 0; n < points && i < text.length; n++) i += isPairAt(text, i) ? 2 : 1;
  return i;
}

/** Whether a surrogate pair starts at the index. */
export function isPairAt(text: string, index: number): boolean {
  const c = text.charCodeAt(index);
  const d = text.charCodeAt(index + 1);
  return c >= 0xd800 && c <= 0xdbff && d >= 0xdc00 && d <= 0xdfff;
}
