// What the audience window draws from: the deck, the show's slides, the media and exactly the
// outlines of the show's shapes and of every design's master and layout shapes.
import type { ShapePathCache } from "../../engine/ShapePathCache";
import { shapeKey, slideQueries, type ShapeQuery } from "../../engine/shapeQuery";
import type { Layout, Shape, Slide, SlideMaster } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import type { DeckMessage } from "./channel";

const designShapes = (master: SlideMaster, layouts: readonly Layout[]): Shape[] => [
  ...(master.shapes ?? []),
  ...layouts.flatMap((l) => l.shapes ?? []),
];

/** The outline queries of the show: its slides' shapes and the designs' shapes, group children included. */
export function showQueries(deck: DeckView, slides: readonly Slide[]): ShapeQuery[] {
  const inherited = [...designShapes(deck.master, deck.layouts), ...(deck.designs ?? []).flatMap((d) => designShapes(d.master, d.layouts))];
  return slideQueries([...slides, { id: 0, layout: "", shapes: inherited }]);
}

/** The deck message, once the cache holds the outlines it names. */
export async function deckMessage(deck: DeckView, slides: readonly Slide[], media: MediaMap, paths: ShapePathCache): Promise<DeckMessage> {
  // A deck repeats its outlines from slide to slide: each is looked up once.
  const queries = [...new Map(showQueries(deck, slides).map((q) => [shapeKey(q), q])).values()];
  await paths.ensure(queries);
  return { kind: "deck", deck, slides, media: [...media], paths: paths.entries(queries) };
}
