// What one slide render composes: the deck it is drawn with (its own design when it names one),
// the effective background, the inherited master and layout shapes and the slide's number.
import type {
  Background,
  ColorMap,
  Design,
  Layout,
  NodeId,
  Presentation,
  Section,
  Shape,
  Slide,
  SlideMaster,
  SlideSize,
  TableStyleDef,
  Theme,
} from "../../model";
import { defaultColorMap, sameColorMap, translateColors } from "../../color/colorMap";
import { resolveBackground, type ResolvedFill } from "../../color/fill";

export interface DeckView {
  readonly slideSize: SlideSize;
  readonly layouts: readonly Layout[];
  readonly theme: Theme;
  readonly master: SlideMaster;
  /** Slide ids in slide order. */
  readonly order: readonly NodeId[];
  readonly sections?: readonly Section[];
  readonly tableStyles?: readonly TableStyleDef[];
  /** Present only when the presentation has extra designs. */
  readonly designs?: readonly Design[];
}

let cached: { pres: Presentation; view: DeckView } | undefined;

function sameOrder(view: DeckView, slides: readonly Slide[]): boolean {
  return view.order.length === slides.length && slides.every((s, i) => view.order[i] === s.id);
}

/** One DeckView, given again while the slide ids in order and every other field are the same objects. */
export function deckViewOf(pres: Presentation): DeckView {
  const last = cached;
  if (last) {
    const p = last.pres;
    if (
      p === pres ||
      (p.slideSize === pres.slideSize &&
        p.layouts === pres.layouts &&
        p.theme === pres.theme &&
        p.master === pres.master &&
        p.sections === pres.sections &&
        p.tableStyles === pres.tableStyles &&
        p.designs === pres.designs &&
        sameOrder(last.view, pres.slides))
    ) {
      cached = { pres, view: last.view };
      return last.view;
    }
  }
  const view: DeckView = {
    slideSize: pres.slideSize,
    layouts: pres.layouts,
    theme: pres.theme,
    master: pres.master,
    order: pres.slides.map((s) => s.id),
    ...(pres.sections ? { sections: pres.sections } : {}),
    ...(pres.tableStyles ? { tableStyles: pres.tableStyles } : {}),
    ...(pres.designs && pres.designs.length > 0 ? { designs: pres.designs } : {}),
  };
  cached = { pres, view };
  return view;
}

// The design decks of one deck view, kept so that every render of a design's slides sees one deck
// object (text layout and style sources are memoised on the deck's identity).
const designDecks = new WeakMap<DeckView, Map<Design, DeckView>>();

/** The deck a slide is drawn with: its design's master, layouts and theme when that design exists. */
export function withDesign(deck: DeckView, slide: Pick<Slide, "design"> & Partial<Pick<Slide, "layout" | "colorMap">>): DeckView {
  return withColorMapOf(designOf(deck, slide), slide);
}

function designOf(deck: DeckView, slide: Pick<Slide, "design">): DeckView {
  if (slide.design === undefined) return deck;
  const design = deck.designs?.find((d) => d.id === slide.design);
  if (!design) return deck;
  let perDeck = designDecks.get(deck);
  if (!perDeck) designDecks.set(deck, (perDeck = new Map()));
  let view = perDeck.get(design);
  if (!view) perDeck.set(design, (view = { ...deck, master: design.master, layouts: design.layouts, theme: design.theme }));
  return view;
}

/** The colour map in force on a slide (its own, else its layout's, else the master's), or on a layout. */
export function colorMapOf(deck: DeckView, slide: Partial<Pick<Slide, "layout" | "colorMap">>): ColorMap {
  const layout = deck.layouts.find((l) => l.kind === slide.layout);
  return slide.colorMap ?? layout?.colorMap ?? deck.master.colorMap ?? defaultColorMap;
}

/** The deck a slide's (or a layout's) inherited parts are drawn with under the map in force on it. */
export function withColorMapOf(deck: DeckView, slide: Partial<Pick<Slide, "layout" | "colorMap">>): DeckView {
  const target = colorMapOf(deck, slide);
  const master = deck.master.colorMap ?? defaultColorMap;
  const layout = deck.layouts.find((l) => l.kind === slide.layout);
  if (sameColorMap(target, master) && (!layout?.colorMap || sameColorMap(layout.colorMap, target))) return deck;
  return inColorMap(deck, target);
}

// The decks of one deck view translated into a colour map, kept so that every render under one map
// sees one deck object.
const mappedDecks = new WeakMap<DeckView, Map<string, DeckView>>();

/**
 * The deck with its master's and layouts' colours translated from the maps they were held in into
 * `target`, which the view then holds as the map of all of them.
 */
export function inColorMap(deck: DeckView, target: ColorMap): DeckView {
  const key = `${target.bg1} ${target.tx1} ${target.bg2} ${target.tx2}`;
  let perDeck = mappedDecks.get(deck);
  if (!perDeck) mappedDecks.set(deck, (perDeck = new Map()));
  const known = perDeck.get(key);
  if (known) return known;
  const from = deck.master.colorMap ?? defaultColorMap;
  const view: DeckView = {
    ...deck,
    master: { ...translateColors(deck.master, from, target), colorMap: target },
    layouts: deck.layouts.map((layout) => {
      const { colorMap, ...rest } = translateColors(layout, layout.colorMap ?? from, target);
      return colorMap === undefined && sameColorMap(from, target) ? layout : rest;
    }),
  };
  perDeck.set(key, view);
  return view;
}

const white: ResolvedFill = { kind: "solid", color: "FFFFFF", alpha: 1 };

function resolved(deck: DeckView, background: Background | undefined): ResolvedFill {
  return background ? resolveBackground(deck.theme, background) : white;
}

/** The slide's own background, else its layout's, else the master's, else white. */
export function slideBackground(deck: DeckView, slide: Slide): ResolvedFill {
  const layout = deck.layouts.find((l) => l.kind === slide.layout);
  return resolved(deck, slide.background ?? layout?.background ?? deck.master.background);
}

/** A layout's background, else the master's, else white; no layout kind: the master's. */
export function designBackground(deck: DeckView, layoutKind: string | undefined): ResolvedFill {
  const layout = layoutKind === undefined ? undefined : deck.layouts.find((l) => l.kind === layoutKind);
  return resolved(deck, layout?.background ?? deck.master.background);
}

/**
 * The master's shapes (unless the layout hides them) then the layout's, under a slide or a layout;
 * none for a slide that hides master shapes; only the master's own when drawing the master.
 */
export function inheritedShapes(deck: DeckView, slide: Pick<Slide, "layout" | "showMasterShapes">, design?: "master" | "layout"): Shape[] {
  if (design === "master") return [...(deck.master.shapes ?? [])];
  if (design === undefined && slide.showMasterShapes === false) return [];
  const layout = deck.layouts.find((l) => l.kind === slide.layout);
  return [...(layout?.showMasterShapes === false ? [] : (deck.master.shapes ?? [])), ...(layout?.shapes ?? [])];
}

/** The slide's 1-based number in deck order; none outside it. */
export function slideNumberOf(deck: DeckView, slideId: NodeId): number | undefined {
  const index = deck.order.indexOf(slideId);
  return index >= 0 ? index + 1 : undefined;
}

/** The slides, plus a pseudo-slide (id −1) with every master and layout shape of every design. */
export function designShapesSlide(pres: Presentation, slides: readonly Slide[]): Slide[] {
  const designs = [{ master: pres.master, layouts: pres.layouts }, ...(pres.designs ?? [])];
  const shapes = designs.flatMap((d) => [...(d.master.shapes ?? []), ...d.layouts.flatMap((l) => l.shapes ?? [])]);
  return shapes.length > 0 ? [...slides, { id: -1, layout: "blank", shapes }] : [...slides];
}
