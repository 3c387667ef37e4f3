// What one slide render composes: the deck it is drawn with (its own design when it names one),
// the effective background, the inherited master and layout shapes and the slide's number.
import type {
  Background,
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
import { resolveBackground, type ResolvedFill } from "../color/fill";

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
export function withDesign(deck: DeckView, slide: Pick<Slide, "design">): DeckView {
  if (slide.design === undefined) return deck;
  const design = deck.designs?.find((d) => d.id === slide.design);
  if (!design) return deck;
  let perDeck = designDecks.get(deck);
  if (!perDeck) designDecks.set(deck, (perDeck = new Map()));
  let view = perDeck.get(design);
  if (!view) perDeck.set(design, (view = { ...deck, master: design.master, layouts: design.layouts, theme: design.theme }));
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
