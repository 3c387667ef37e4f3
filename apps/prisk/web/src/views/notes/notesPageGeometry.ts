// The notes page laid out for the space it gets: a 7.5 × 10 inch page with the slide above its notes.

export interface Box {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

export interface NotesPageGeometry {
  /** Pixels per inch of the page. */
  readonly k: number;
  readonly page: { readonly width: number; readonly height: number };
  readonly slide: Box;
  readonly notes: Box;
  /** Pixels. */
  readonly fontSize: number;
  /** The page number's distance from the page's right and bottom edges. */
  readonly number: { readonly right: number; readonly bottom: number };
}

/** The page never gets smaller than this many pixels per inch; the area scrolls instead. */
export const minPixelsPerInch = 8;

/** The page in an area of this size (the area keeps 16 pixels free on each side). */
export function notesPageGeometry(
  area: { readonly width: number; readonly height: number },
  slideSize: { readonly width: number; readonly height: number },
): NotesPageGeometry {
  const k = Math.max(minPixelsPerInch, Math.min((area.width - 32) / 7.5, (area.height - 32) / 10));
  const page = { width: 7.5 * k, height: 10 * k };
  const margin = 0.75 * k;
  const usable = page.width - 2 * margin;
  const zone = 0.45 * (page.height - 2 * margin);
  const aspect = slideSize.height > 0 ? slideSize.width / slideSize.height : 4 / 3;
  const width = Math.min(usable, zone * aspect);
  const height = width / aspect;
  const slide = { x: (page.width - width) / 2, y: margin + (zone - height) / 2, width, height };
  const top = slide.y + height + 0.35 * k;
  const notes = { x: margin, y: top, width: page.width - 1.5 * k, height: Math.max(20, page.height - margin - top) };
  return { k, page, slide, notes, fontSize: Math.max(8, (12 * k) / 72), number: { right: 0.75 * k, bottom: 0.375 * k } };
}
