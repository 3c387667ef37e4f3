// The deck and slide a theme's thumbnail is drawn from: the presentation's design in the theme
// (and its background), a title "Aa", the theme's name and three accent bars. Kept per deck view,
// theme and background, so that a gallery drawn again after an edit of the slides reuses them.
import type { Background, Shape, Slide, TextParagraph, Theme } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import { placeholderPreviewShape } from "../../store/editingTarget";

export const themePreviewSlideId = 1899999999;
export const accentBarIdBase = 1900000000;

export interface ThemePreviewView {
  readonly deck: DeckView;
  readonly slide: Slide;
}

const noLine = { fill: { kind: "none" as const }, width: 0, dash: "solid" as const };
const titleKinds = new Set(["centeredTitle", "title"]);

const oneRun = (text: string, size: number): TextParagraph[] => [{ runs: [{ text, props: { size } }] }];

function accentBar(deck: DeckView, h: number): Shape {
  const { width, height } = deck.slideSize;
  const u = Math.round(width / 6);
  return {
    id: accentBarIdBase + h,
    name: "accent",
    kind: { kind: "auto", value: { geometry: "rect" } },
    transform: {
      x: Math.round(width / 4 + h * (u + width / 40)),
      y: Math.round(0.86 * height),
      w: u,
      h: Math.round(height / 18),
    },
    fill: { kind: "solid", value: { kind: "theme", value: { slot: `accent${h + 1}` as "accent1", tint: 0 } } },
    line: noLine,
  };
}

/** The preview slide of a deck already in the theme: the title layout's titles and subtitle, then the bars. */
export function themePreviewSlide(deck: DeckView): Slide {
  const layout = deck.layouts.find((l) => l.kind === "title") ?? deck.layouts[0];
  const shapes: Shape[] = [];
  (layout?.placeholders ?? []).forEach((ph, n) => {
    const title = titleKinds.has(ph.kind);
    if (!title && ph.kind !== "subtitle") return;
    const base = placeholderPreviewShape(ph, n);
    const paragraphs = title ? oneRun("Aa", 16600) : oneRun(deck.theme.name, 3600);
    shapes.push({
      ...base,
      line: noLine,
      kind: { kind: "auto", value: { geometry: "rect", text: { props: { ...ph.bodyDefaults, autofit: "none" }, paragraphs } } },
    });
  });
  for (let h = 0; h < 3; h++) shapes.push(accentBar(deck, h));
  return { id: themePreviewSlideId, layout: layout?.kind ?? "title", shapes };
}

const noBackground = {};
const memo = new WeakMap<DeckView, WeakMap<Theme, WeakMap<object, ThemePreviewView>>>();

/** The deck in the theme with the master's background replaced (when one is given), no slide order; memoised. */
export function themePreview(base: DeckView, theme: Theme, background: Background | undefined): ThemePreviewView {
  let perTheme = memo.get(base);
  if (!perTheme) memo.set(base, (perTheme = new WeakMap()));
  let perBackground = perTheme.get(theme);
  if (!perBackground) perTheme.set(theme, (perBackground = new WeakMap()));
  const key = background ?? noBackground;
  let view = perBackground.get(key);
  if (!view) {
    const master = background ? { ...base.master, background } : base.master;
    const deck: DeckView = { ...base, theme, master, order: [] };
    view = { deck, slide: themePreviewSlide(deck) };
    perBackground.set(key, view);
  }
  return view;
}
