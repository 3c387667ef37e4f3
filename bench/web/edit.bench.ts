// Typing into a long text body: `editText` of one character in the middle of a 200-paragraph body
// and `updateEdit` of the same change, beside reading the body's editable text in the same run.
// The goal: each at most four times the reading and under 1 ms median.
import { describe } from "vitest";

import { bench } from "./brief";
import type { PriskApi } from "../../apps/prisk/web/src/engine/PriskApi";
import type {
  Presentation,
  Shape,
  TextBody,
} from "../../apps/prisk/web/src/model";
import {
  editText,
  updateEdit,
} from "../../apps/prisk/web/src/store/actions/text";
import { editableText } from "../../apps/prisk/web/src/store/commands/text";
import type { EditingSession } from "../../apps/prisk/web/src/store/EditorState";
import { EditorStore } from "../../apps/prisk/web/src/store/EditorStore";

const body: TextBody = {
  props: { anchor: "top", wrap: true, autofit: "none" },
  paragraphs: Array.from({ length: 200 }, (_, p) => ({
    props: { level: p % 3 },
    runs: [
      {
        text: `Paragraph ${p} opens in bold, `,
        props: { bold: true, size: 1800 },
      },
      { text: "then goes on in plain text for a while", props: { size: 1800 } },
    ],
  })),
};
const shape: Shape = {
  id: 2,
  name: "Text",
  kind: { kind: "auto", value: { geometry: "rect", text: body } },
  transform: { x: 0, y: 0, w: 9144000, h: 6858000 },
};
const fonts = {
  majorLatin: "Calibri Light",
  minorLatin: "Calibri",
  majorEastAsian: "",
  minorEastAsian: "",
  majorComplexScript: "",
  minorComplexScript: "",
};
const pres: Presentation = {
  slideSize: { width: 12192000, height: 6858000 },
  slides: [{ id: 1, layout: "blank", shapes: [shape] }],
  master: { shapes: [] },
  layouts: [],
  theme: {
    name: "Office",
    colors: { name: "Office", colors: [] },
    fonts: { name: "Office", ...fonts },
  },
  media: [],
};

const store = new EditorStore({ api: {} as PriskApi });
const text = editableText(body);
const middle = text.indexOf("\n", text.length / 2) - 5;
const session: EditingSession = {
  shape: 2,
  text,
  body,
  start: middle,
  end: middle,
};
const typed = `${text.slice(0, middle)}x${text.slice(middle)}`;
store.set({
  doc: { pres },
  ui: { current: 1, selection: [2], editing: session },
});

describe("typing one character into a 200-paragraph body", () => {
  bench("editableText of the body (baseline)", () => {
    editableText(body);
  });

  bench("editText", () => {
    store.set({ ui: { editing: session } });
    editText(store, middle, middle, "x");
  });

  bench("updateEdit", () => {
    store.set({ ui: { editing: session } });
    updateEdit(store, typed, middle + 1, middle + 1);
  });
});
