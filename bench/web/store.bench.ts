// Applying one editing reply to a large mirror: a one-shape "setTransform" change record on a
// 500-slide presentation, beside parsing that presentation's JSON text in the same run. Applying
// should stay far below parsing (the goal: a median under 1 ms, at most a fiftieth of the parse).
import { describe } from "vitest";

import { bench } from "./brief";
import type {
  Envelope,
  Presentation,
  Shape,
  Slide,
} from "../../apps/prisk/web/src/model";
import { applyEnvelope } from "../../apps/prisk/web/src/store/document/applyEnvelope";
import {
  initialState,
  type EditorState,
} from "../../apps/prisk/web/src/store/EditorState";

function textShape(id: number, index: number): Shape {
  return {
    id,
    name: `Text ${id}`,
    kind: {
      kind: "auto",
      value: {
        geometry: index % 3 === 0 ? "roundRect" : "rect",
        adjust: index % 3 === 0 ? { adj: 16667 } : {},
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
    transform: { x: 914400 * index, y: 457200, w: 3048000, h: 1524000 },
    fill: {
      kind: "solid",
      value: { kind: "theme", value: { slot: "accent1", tint: 0 } },
    },
  };
}

const fonts = {
  majorLatin: "Calibri Light",
  minorLatin: "Calibri",
  majorEastAsian: "",
  minorEastAsian: "",
  majorComplexScript: "",
  minorComplexScript: "",
};
const theme = {
  name: "Office",
  colors: { name: "Office", colors: [] },
  fonts: { name: "Office", ...fonts },
};

let nextId = 1;
const slides: Slide[] = Array.from({ length: 500 }, () => {
  const id = nextId++;
  return {
    id,
    layout: "titleContent",
    shapes: Array.from({ length: 8 }, (_, i) => textShape(nextId++, i)),
  };
});
const pres: Presentation = {
  slideSize: { width: 12192000, height: 6858000 },
  slides,
  master: { shapes: [] },
  layouts: [],
  theme,
  media: [],
};
const text = JSON.stringify(pres);

const target = slides[250] as Slide;
const moved = target.shapes[3] as Shape;
const changed: Slide = {
  ...target,
  shapes: target.shapes.map((s) =>
    s === moved
      ? { ...s, transform: { ...s.transform, x: s.transform.x + 9525 } }
      : s,
  ),
};
const envelope: Envelope = {
  revision: 8,
  patch: {
    slidesOrder: null,
    slides: [changed],
    deletedSlides: [],
    idMap: [],
    slideSize: null,
    info: null,
  },
  canUndo: true,
  canRedo: false,
  dirty: true,
};
const initial = initialState([]);
const state: EditorState = {
  doc: { ...initial.doc, pres, revision: 7 },
  ui: {
    ...initial.ui,
    current: target.id,
    selection: [moved.id],
    slideSel: [target.id],
  },
};

describe("a one-shape change on a 500-slide mirror", () => {
  bench("applyEnvelope", () => {
    applyEnvelope(state, envelope);
  });
  bench("JSON.parse of the mirror (baseline)", () => {
    JSON.parse(text);
  });
});
