// The fixture decks and the engine's outline answers for them, as the harness page and the
// benchmarks draw them. A query without an answer is a fault of the fixtures: it is reported with
// its own text so that it can be added to test/fixtures/shape-queries.json.
import answers from "../generated/shape-paths.json";
import type { Presentation, ShapePaths, Slide } from "../../src/model";
import type { ShapeEntry } from "../../src/engine/ShapePathCache";
import { shapeKey, slideQueries, type ShapeQuery } from "../../src/engine/shapeQuery";

const decks = import.meta.glob<Presentation>("../fixtures/decks/*.json", { eager: true, import: "default" });

export function fixtureDeck(name: string): Presentation | undefined {
  return decks[`../fixtures/decks/${name}.json`];
}

const byKey = new Map<string, ShapePaths>(
  (answers as unknown as { query: ShapeQuery; answer: ShapePaths }[]).map(({ query, answer }) => [shapeKey(query), answer]),
);

/** Answers in the engine's place; throws, naming the query, when one has no answer. */
export function fixturePaths(queries: readonly ShapeQuery[]): ShapeEntry[] {
  return queries.map((query) => {
    const answer = byKey.get(shapeKey(query));
    if (!answer) throw new Error(`no outline for the query ${JSON.stringify(query)}`);
    return answer;
  });
}

/** Every outline query of a slide with the master and layout shapes it shows. */
export function deckQueries(pres: Presentation, slides: readonly Slide[] = pres.slides): ShapeQuery[] {
  const inherited = [...(pres.master.shapes ?? []), ...pres.layouts.flatMap((l) => l.shapes ?? [])];
  return slideQueries([...slides, { id: 0, layout: "", shapes: inherited }]);
}

export function mediaUrls(pres: Presentation): Map<number, string> {
  return new Map(pres.media.map((m) => [m.id, `data:${m.contentType};base64,${m.data}`]));
}
