// Laying out every text body of a 500-slide deck (a title, a six-paragraph bulleted body and a text
// box per slide) over the built-in master, with the estimating measure. Baseline in the same run:
// splitting every run into tokens and measuring each once. Goals: the layout at most 4 × the
// baseline; a second pass through the memo over unchanged bodies at most 1/20 of the layout.
import { describe } from "vitest";

import { bench } from "./brief";
import type {
  Layout,
  Shape,
  SlideMaster,
  TextBody,
  Theme,
} from "../../apps/prisk/web/src/model";
import masters from "../../apps/prisk/web/test/generated/text-masters.json";
import themes from "../../apps/prisk/web/src/generated/themes.json";
import { themePalette } from "../../apps/prisk/web/src/color/color";
import {
  cssFont,
  estimateText,
  layoutTextBody,
  shapeTextEnv,
  shapeTextLayout,
  type TextContext,
} from "../../apps/prisk/web/src/render/text";

const { master, layouts } = masters["16:9"] as unknown as {
  master: SlideMaster;
  layouts: Layout[];
};
const theme = (themes as unknown as { theme: Theme }[])[0]?.theme as Theme;
const ctx = (n: number): TextContext => ({
  deck: { master, layouts, theme },
  slide: { layout: "titleContent" },
  palette: themePalette(theme),
  slideNumber: n,
  language: "en",
  measure: estimateText,
});

const px = 9525;
function shape(
  id: number,
  text: TextBody,
  placeholder?: string,
  placeholderIdx?: number,
): Shape {
  return {
    id,
    name: `s${id}`,
    transform: {
      x: 0,
      y: 0,
      w: 1104 * px,
      h: (placeholder === "body" ? 457 : 139) * px,
    },
    kind: {
      kind: "auto",
      value: { geometry: { kind: "preset", value: "rect" }, text },
    },
    ...(placeholder ? { placeholder } : {}),
    ...(placeholderIdx ? { placeholderIdx } : {}),
  } as unknown as Shape;
}

const words =
  "Quarterly results beat the plan in every region while costs stayed flat";
const slides = Array.from({ length: 500 }, (_, n) => [
  shape(
    3 * n + 1,
    {
      props: {},
      paragraphs: [
        { runs: [{ text: `Slide ${n + 1}: ${words.slice(0, 30)}` }] },
      ],
    },
    "title",
  ),
  shape(
    3 * n + 2,
    {
      props: { autofit: "shrink" },
      paragraphs: Array.from({ length: 6 }, (_, p) => ({
        props: { level: p % 3 },
        runs: [
          { text: `${p + 1}. ${words}` },
          { text: " and more", props: { bold: true } },
        ],
      })),
    },
    "body",
    1,
  ),
  shape(3 * n + 3, {
    props: { wrap: true },
    paragraphs: [{ runs: [{ text: `Note ${n}: ${words}` }] }],
  }),
]);
const text = (s: Shape) =>
  (s.kind.kind === "auto" ? s.kind.value.text : undefined) as TextBody;
const contexts = slides.map((_, n) => ctx(n + 1));

// Each pass lays out new body values, as after edits: nothing of a body is prepared yet.
function layoutAll() {
  slides.forEach((shapes, n) => {
    for (const s of shapes)
      layoutTextBody(
        { ...text(s) },
        shapeTextEnv(
          contexts[n] as TextContext,
          s,
          s.transform.w / px,
          s.transform.h / px,
        ),
      );
  });
}

function memoAll() {
  slides.forEach((shapes, n) => {
    for (const s of shapes)
      shapeTextLayout(
        contexts[n] as TextContext,
        s,
        text(s),
        s.transform.w / px,
        s.transform.h / px,
      );
  });
}
memoAll();

const font = cssFont(false, false, 24, "Calibri, Carlito, sans-serif");
function tokensMeasured() {
  for (const shapes of slides) {
    for (const s of shapes) {
      for (const p of text(s).paragraphs)
        for (const r of p.runs)
          for (const m of r.text.matchAll(/\s+|\S+/g)) estimateText(m[0], font);
    }
  }
}

describe("text bodies of a 500-slide deck", () => {
  bench("layoutTextBody of every body", layoutAll);
  bench("second pass through the memo", memoAll);
  bench("tokens measured once (baseline)", tokensMeasured);
});
