// The deck message a presenter console sends its audience window, for a 500-slide deck made of
// the fixture decks' slides: the outline keys of every shape of the show and of the design, their
// cached entries and the message's JSON text, beside JSON.stringify of the deck alone in the same
// run. Goal: at most 2 ×.
import { describe } from "vitest";

import { bench } from "./brief";
import { ShapePathCache } from "../../apps/prisk/web/src/engine/ShapePathCache";
import type {
  Presentation,
  Shape,
  Slide,
} from "../../apps/prisk/web/src/model";
import { deckViewOf } from "../../apps/prisk/web/src/render/slide/deck";
import {
  deckMessage,
  showQueries,
} from "../../apps/prisk/web/src/show/presenter/deckMessage";
import {
  fixtureDeck,
  fixturePaths,
} from "../../apps/prisk/web/test/canvas/fixtureDecks";

const base = fixtureDeck("shapes") as Presentation;
let nextId = 1;
const renumbered = (shape: Shape): Shape => ({ ...shape, id: nextId++ });
const slides: Slide[] = Array.from({ length: 500 }, (_, n) => {
  const from = base.slides[n % base.slides.length] as Slide;
  return { ...from, id: nextId++, shapes: from.shapes.map(renumbered) };
});
const pres: Presentation = { ...base, slides };
const deck = deckViewOf(pres);
const media = new Map<number, string>();
const paths = new ShapePathCache();
paths.setFetcher((queries) => Promise.resolve(fixturePaths(queries)));
await paths.ensure(showQueries(deck, slides));

describe("the deck message of a 500-slide show", () => {
  bench("outline keys, cached entries and JSON text", async () => {
    JSON.stringify(await deckMessage(deck, slides, media, paths));
  });
  bench("JSON.stringify of the deck (baseline)", () => {
    JSON.stringify(pres);
  });
});
