// The 48 preset patterns as 8 × 8 bitmaps (eight row bytes, top row first, the most significant
// bit the leftmost pixel, a set bit foreground), in gallery order, and their tiles.
const rows: readonly (readonly [string, readonly number[]])[] = [
  ["pct5", [128, 0, 0, 0, 8, 0, 0, 0]],
  ["pct10", [128, 0, 8, 0, 128, 0, 8, 0]],
  ["pct20", [136, 0, 34, 0, 136, 0, 34, 0]],
  ["pct25", [136, 34, 136, 34, 136, 34, 136, 34]],
  ["pct30", [170, 68, 170, 17, 170, 68, 170, 17]],
  ["pct40", [170, 85, 170, 69, 170, 85, 170, 84]],
  ["pct50", [170, 85, 170, 85, 170, 85, 170, 85]],
  ["pct60", [238, 85, 187, 85, 238, 85, 187, 85]],
  ["pct70", [238, 187, 238, 187, 238, 187, 238, 187]],
  ["pct75", [238, 255, 187, 255, 238, 255, 187, 255]],
  ["pct80", [247, 255, 127, 255, 247, 255, 127, 255]],
  ["pct90", [255, 247, 255, 255, 255, 127, 255, 255]],
  ["ltDnDiag", [136, 68, 34, 17, 136, 68, 34, 17]],
  ["ltUpDiag", [17, 34, 68, 136, 17, 34, 68, 136]],
  ["dkDnDiag", [204, 102, 51, 153, 204, 102, 51, 153]],
  ["dkUpDiag", [51, 102, 204, 153, 51, 102, 204, 153]],
  ["wdDnDiag", [193, 224, 112, 56, 28, 14, 7, 131]],
  ["wdUpDiag", [131, 7, 14, 28, 56, 112, 224, 193]],
  ["ltVert", [136, 136, 136, 136, 136, 136, 136, 136]],
  ["ltHorz", [255, 0, 0, 0, 255, 0, 0, 0]],
  ["narVert", [170, 170, 170, 170, 170, 170, 170, 170]],
  ["narHorz", [255, 0, 255, 0, 255, 0, 255, 0]],
  ["dkVert", [204, 204, 204, 204, 204, 204, 204, 204]],
  ["dkHorz", [255, 255, 0, 0, 255, 255, 0, 0]],
  ["dashDnDiag", [136, 68, 34, 17, 0, 0, 0, 0]],
  ["dashUpDiag", [17, 34, 68, 136, 0, 0, 0, 0]],
  ["dashHorz", [240, 0, 0, 0, 15, 0, 0, 0]],
  ["dashVert", [128, 128, 128, 128, 8, 8, 8, 8]],
  ["smConfetti", [128, 16, 2, 64, 4, 32, 1, 8]],
  ["lgConfetti", [140, 12, 192, 216, 27, 3, 48, 49]],
  ["horzBrick", [255, 128, 128, 128, 255, 8, 8, 8]],
  ["diagBrick", [128, 64, 32, 16, 24, 36, 66, 129]],
  ["solidDmnd", [16, 56, 124, 254, 124, 56, 16, 0]],
  ["openDmnd", [128, 65, 34, 20, 8, 20, 34, 65]],
  ["dotDmnd", [128, 0, 34, 0, 8, 0, 34, 0]],
  ["plaid", [170, 85, 170, 85, 240, 240, 240, 240]],
  ["sphere", [119, 152, 248, 248, 119, 137, 143, 143]],
  ["smGrid", [255, 136, 136, 136, 255, 136, 136, 136]],
  ["lgGrid", [255, 128, 128, 128, 128, 128, 128, 128]],
  ["dotGrid", [170, 0, 128, 0, 128, 0, 128, 0]],
  ["smCheck", [153, 102, 102, 153, 153, 102, 102, 153]],
  ["lgCheck", [240, 240, 240, 240, 15, 15, 15, 15]],
  ["horz", [255, 0, 0, 0, 0, 0, 0, 0]],
  ["vert", [128, 128, 128, 128, 128, 128, 128, 128]],
  ["cross", [255, 128, 128, 128, 128, 128, 128, 128]],
  ["dnDiag", [128, 64, 32, 16, 8, 4, 2, 1]],
  ["upDiag", [1, 2, 4, 8, 16, 32, 64, 128]],
  ["diagCross", [129, 66, 36, 24, 24, 36, 66, 129]],
];

export const patternPresets: ReadonlyMap<string, readonly number[]> = new Map(rows);

/** A data URL of one tile of the pattern, 8 × cell pixels square; an unknown name draws "pct50". */
export function patternTileUrl(preset: string, fgHex: string, bgHex: string, cell = 1): string {
  const bits = patternPresets.get(preset) ?? patternPresets.get("pct50") ?? [];
  const side = 8 * cell;
  let cells = "";
  bits.forEach((row, y) => {
    for (let x = 0; x < 8; x++) {
      if (row & (0x80 >> x)) cells += `<rect x="${x * cell}" y="${y * cell}" width="${cell}" height="${cell}"/>`;
    }
  });
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${side}" height="${side}" shape-rendering="crispEdges">` +
    `<rect width="${side}" height="${side}" fill="#${bgHex}"/><g fill="#${fgHex}">${cells}</g></svg>`;
  return `data:image/svg+xml,${encodeURIComponent(svg)}`;
}

const tiles = new Map<string, HTMLCanvasElement>();

/**
 * One tile of the pattern drawn on a canvas of its own, for canvases that draw the pattern: the web
 * engine counts an SVG picture as foreign and would then refuse to give the slide's pixels to the
 * print pages, the sorter's pictures or a problem report. None where the page cannot draw.
 */
export function patternTileCanvas(preset: string, fgHex: string, bgHex: string, cell = 1): HTMLCanvasElement | undefined {
  const key = `${preset}|${fgHex}|${bgHex}|${cell}`;
  const known = tiles.get(key);
  if (known) return known;
  const canvas = typeof document === "undefined" ? undefined : document.createElement("canvas");
  const c = canvas?.getContext?.("2d");
  if (!canvas || !c) return undefined;
  const bits = patternPresets.get(preset) ?? patternPresets.get("pct50") ?? [];
  canvas.width = canvas.height = 8 * cell;
  c.fillStyle = `#${bgHex}`;
  c.fillRect(0, 0, canvas.width, canvas.height);
  c.fillStyle = `#${fgHex}`;
  bits.forEach((row, y) => {
    for (let x = 0; x < 8; x++) if (row & (0x80 >> x)) c.fillRect(x * cell, y * cell, cell, cell);
  });
  // A deck's patterns are few; a long session's colour changes should not pile up.
  if (tiles.size >= 256) tiles.clear();
  tiles.set(key, canvas);
  return canvas;
}
