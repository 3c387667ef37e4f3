// The deck message a presenter console sends its audience window, for a generated 500-slide deck:
// the outline keys of every shape of the show and of the design, their cached entries and the
// message's JSON text, beside JSON.stringify of the deck alone in the same run. Goal: at most 2 ×.
import { bench, describe } from "vitest";
import answers from "../../apps/prisk/web/test/generated/shape-paths.json";
import { ShapePathCache } from "../../apps/prisk/web/src/engine/ShapePathCache";
import type {
  Presentation,
  Shape,
  ShapePaths,
  Slide,
} from "../../apps/prisk/web/src/model";
import { deckViewOf } from "../../apps/prisk/web/src/render/slide/deck";
import {
  deckMessage,
  showQueries,
} from "../../apps/prisk/web/src/show/presenter/deckMessage";

const outline = (answers as unknown as { answer: ShapePaths }[])[0]
  ?.answer as ShapePaths;

function textShape(id: number, slide: number, index: number): Shape {
  return {
    id,
    name: `Text ${id}`,
    kind: {
      kind: "auto",
      value: {
        geometry: index % 3 === 0 ? "roundRect" : "rect",
        text: {
          props: { anchor: "top", wrap: true, autofit: "none" },
          paragraphs: [0, 1, 2].map((p) => ({
            props: { level: p },
            runs: [
              {
                text: `Paragraph ${p} of shape ${id}, with some words`,
                props: { size: 1800 },
              },
            ],
          })),
        },
      },
    },
    // Sizes repeat every 25 slides, as a deck's layouts make them.
    transform: {
      x: 914400 * index,
      y: 457200,
      w: 3048000 + (slide % 25) * 9525,
      h: 1524000,
    },
  };
}

let nextId = 1;
const slides: Slide[] = Array.from({ length: 500 }, (_, n) => ({
  id: nextId++,
  layout: "titleContent",
  shapes: Array.from({ length: 8 }, (_, i) => textShape(nextId++, n, i)),
}));
const theme = {
  name: "Office",
  colors: { name: "Office", colors: [] },
  fonts: {
    name: "Office",
    majorLatin: "Calibri Light",
    minorLatin: "Calibri",
    majorEastAsian: "",
    minorEastAsian: "",
    majorComplexScript: "",
    minorComplexScript: "",
  },
};
const pres: Presentation = {
  slideSize: { width: 12192000, height: 6858000 },
  slides,
  master: { shapes: [textShape(nextId++, 0, 1)] },
  layouts: [],
  theme,
  media: [],
};
const deck = deckViewOf(pres);
const media = new Map<number, string>();
const paths = new ShapePathCache();
paths.setFetcher((queries) => Promise.resolve(queries.map(() => outline)));
await paths.ensure(showQueries(deck, slides));

describe("the deck message of a 500-slide show", () => {
  bench("outline keys, cached entries and JSON text", async () => {
    JSON.stringify(await deckMessage(deck, slides, media, paths));
  });
  bench("JSON.stringify of the deck (baseline)", () => {
    JSON.stringify(pres);
  });
});
