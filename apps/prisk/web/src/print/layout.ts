// The geometry of printed pages, in inches: page size, fitting, and what each page of the four
// layouts holds. Pure over the slide size, the options and the number of printed slides.
import type { SlideSize } from "../model";
import { papers, type PrintLayout, type PrintOptions } from "./options";

export const EMU_PER_INCH = 914400;

const a4 = { width: 210 / 25.4, height: 297 / 25.4 };

export interface Box {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

export type HfPlace = "header" | "date" | "footer" | "pageNumber";

export type PageItem =
  /** The printed slide at `index` among those selected. */
  | { readonly kind: "slide"; readonly index: number; readonly box: Box; readonly framed: boolean }
  /** A handout's slide number, right-aligned in its box. */
  | { readonly kind: "number"; readonly index: number; readonly box: Box }
  | { readonly kind: "lines"; readonly box: Box }
  | { readonly kind: "notes"; readonly index: number; readonly box: Box }
  /** One piece of the header and footer block; `page` is the page's 1-based position. */
  | { readonly kind: "hf"; readonly place: HfPlace; readonly page: number };

export interface PageSet {
  readonly widthIn: number;
  readonly heightIn: number;
  readonly pages: readonly (readonly PageItem[])[];
}

type Geometry = Pick<PrintOptions, "layout" | "paper" | "orientation" | "frame" | "fit" | "scale">;

export function slideInches(size: SlideSize): { readonly w: number; readonly h: number } {
  return { w: size.width / EMU_PER_INCH, h: size.height / EMU_PER_INCH };
}

/** The page: the slide itself for full pages on "slide" paper, else the paper (A4 for "slide") turned. */
export function pageSize(slide: SlideSize, options: Pick<PrintOptions, "layout" | "paper" | "orientation">): { w: number; h: number } {
  if (options.paper === "slide" && options.layout === "full") return slideInches(slide);
  const paper = papers.find((p) => p.value === options.paper) ?? a4;
  const landscape = options.orientation === "auto" ? options.layout === "full" : options.orientation === "landscape";
  const long = Math.max(paper.width, paper.height);
  const short = Math.min(paper.width, paper.height);
  return landscape ? { w: long, h: short } : { w: short, h: long };
}

/** A slide of aspect ratio `aspect` as large as fits in the box, centred both ways. */
export function fitInto(box: Box, aspect: number): Box {
  const w = Math.min(box.w, box.h * aspect);
  const h = w / aspect;
  return { x: box.x + (box.w - w) / 2, y: box.y + (box.h - h) / 2, w, h };
}

const hfBlock = (page: number): PageItem[] =>
  (["header", "date", "footer", "pageNumber"] as const).map((place) => ({ kind: "hf", place, page }));

type Handout = Exclude<PrintLayout, "full" | "notes">;

const grids: Readonly<Record<Handout, { readonly columns: number; readonly rows: number }>> = {
  handout2: { columns: 1, rows: 2 },
  handout3: { columns: 1, rows: 3 },
  handout4: { columns: 2, rows: 2 },
  handout6: { columns: 2, rows: 3 },
};

const margin = 0.6;
const gap = 0.35;

function handoutPages(layout: Handout, W: number, H: number, aspect: number, count: number): PageItem[][] {
  const { columns, rows } = grids[layout];
  const perPage = columns * rows;
  const cellH = (H - 2 * margin - (rows - 1) * gap) / rows;
  const cellW = perPage === 3 ? (W - 2 * margin - gap) / 2 : (W - 2 * margin - (columns - 1) * gap) / columns;
  const pages: PageItem[][] = [];
  for (let first = 0; first < count; first += perPage) {
    const items: PageItem[] = [];
    for (let index = first; index < Math.min(first + perPage, count); index++) {
      const at = index - first;
      const r = Math.floor(at / columns);
      const c = at % columns;
      const box = fitInto({ x: margin + c * (cellW + gap), y: margin + r * (cellH + gap), w: cellW, h: cellH }, aspect);
      items.push({ kind: "number", index, box: { x: box.x - 0.45, y: box.y, w: 0.35, h: box.h } });
      items.push({ kind: "slide", index, box, framed: true });
      if (perPage === 3) items.push({ kind: "lines", box: { x: W / 2 + gap / 2, y: box.y, w: W / 2 - gap / 2 - margin, h: box.h } });
    }
    items.push(...hfBlock(pages.length + 1));
    pages.push(items);
  }
  return pages;
}

/** The pages of `count` printed slides. */
export function layoutPages(slide: SlideSize, options: Geometry, count: number): PageSet {
  const { w: W, h: H } = pageSize(slide, options);
  const size = slideInches(slide);
  const aspect = size.w / size.h;
  const indices = Array.from({ length: count }, (_, i) => i);
  let pages: PageItem[][];
  if (options.layout === "full") {
    const m = options.paper === "slide" ? 0 : 0.25;
    const box = options.fit
      ? fitInto({ x: m, y: m, w: W - 2 * m, h: H - 2 * m }, aspect)
      : (() => {
          const w = (size.w * options.scale) / 100;
          const h = (size.h * options.scale) / 100;
          return { x: (W - w) / 2, y: (H - h) / 2, w, h };
        })();
    pages = indices.map((index) => [{ kind: "slide", index, box, framed: options.frame }]);
  } else if (options.layout === "notes") {
    const box = fitInto({ x: 0.75, y: 0.75, w: W - 1.5, h: (H - 1.5) * 0.45 }, aspect);
    const y = box.y + box.h + 0.35;
    const notes = { x: 0.75, y, w: W - 1.5, h: H - 0.75 - y - 0.2 };
    pages = indices.map((index) => [
      { kind: "slide", index, box, framed: options.frame },
      { kind: "notes", index, box: notes },
      ...hfBlock(index + 1),
    ]);
  } else {
    pages = handoutPages(options.layout, W, H, aspect, count);
  }
  return { widthIn: W, heightIn: H, pages };
}
