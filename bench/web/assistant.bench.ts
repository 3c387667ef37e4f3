// The request of an assistant action with the whole document included, on a 500-slide deck: the
// document block, its fingerprint and six turns of history, beside JSON.stringify of the deck alone
// in the same run. Building the request should cost at most twice the stringify.
import { describe } from "vitest";

import { bench } from "./brief";
import { assistantRequest } from "../../apps/prisk/web/src/ai/session/assistantRequest";
import type {
  AssistantAction,
  AssistantContext,
  AssistantTurn,
} from "../../apps/prisk/web/src/ai/session/types";
import { noTokens } from "../../apps/prisk/web/src/ai/session/types";
import { defaultAiSettings } from "../../apps/prisk/web/src/ai/settings/AiSettings";
import type {
  Presentation,
  Shape,
  Slide,
} from "../../apps/prisk/web/src/model";

function textShape(id: number, index: number): Shape {
  return {
    id,
    name: `Text ${id}`,
    kind: {
      kind: "auto",
      value: {
        geometry: "rect",
        adjust: {},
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
  };
}

let nextId = 1;
const slides: Slide[] = Array.from({ length: 500 }, () => {
  const id = nextId++;
  return {
    id,
    layout: "titleContent",
    shapes: Array.from({ length: 8 }, (_, i) => textShape(nextId++, i)),
    notes: `Notes of slide ${id}`,
  };
});
const fonts = {
  majorLatin: "Calibri Light",
  minorLatin: "Calibri",
  majorEastAsian: "",
  minorEastAsian: "",
  majorComplexScript: "",
  minorComplexScript: "",
};
const pres = {
  slideSize: { width: 12192000, height: 6858000 },
  slides,
  master: { shapes: [] },
  layouts: [],
  theme: {
    name: "Office",
    colors: { name: "Office", colors: [] },
    fonts: { name: "Office", ...fonts },
  },
  media: [],
} as unknown as Presentation;

type TextBody = {
  paragraphs: { props: { level?: number }; runs: { text: string }[] }[];
};

/** The whole deck as text, the way the presentation's assistant context writes it. */
function documentText(deck: Presentation): string {
  return deck.slides
    .map((slide, i) => {
      const bodies = slide.shapes
        .map((s) => (s.kind.value as { text?: TextBody }).text)
        .filter((t): t is TextBody => t !== undefined);
      const [title, ...rest] = bodies.flatMap((b) =>
        b.paragraphs.map((p) => ({
          level: p.props.level ?? 0,
          text: p.runs.map((r) => r.text).join(""),
        })),
      );
      const lines = rest
        .map((l) => `${"  ".repeat(l.level)}- ${l.text}`)
        .join("\n");
      const notes = (slide as { notes?: string }).notes;
      return `Slide ${i + 1}: ${title?.text ?? ""}\n${lines}${notes ? `\nNotes: ${notes}` : ""}`;
    })
    .join("\n\n");
}

const ask: AssistantAction = {
  id: "ask",
  label: "Ask",
  task: (text) => text,
  apply: [],
};
const history: AssistantTurn[] = Array.from({ length: 8 }, (_, i) => ({
  id: i + 1,
  action: ask,
  prompt: `Question ${i}`,
  contextLabel: "slide 3 of 500",
  text: `Answer ${i} `.repeat(40),
  thinking: "",
  status: "done",
  usage: noTokens,
  anchor: null,
  images: [],
  model: "claude-sonnet-5-5",
  modelPinned: false,
}));
const settings = { ...defaultAiSettings(), enabled: true };

function context(deck: Presentation): AssistantContext {
  return {
    app: "prisk",
    title: "Big deck",
    description: `Presentation with ${deck.slides.length} slides.`,
    facts: [
      "Current slide: 3 of 500, layout titleContent",
      "Layouts of this presentation: titleContent (Title and Content)",
    ],
    selection: "Slide text of slide 3",
    selectionLabel: "slide 3 of 500",
    document: documentText(deck),
  };
}

describe("an action's request with the whole 500-slide document", () => {
  bench("JSON.stringify of the deck (baseline)", () => {
    JSON.stringify(pres);
  });

  bench("assistant request: document block, fingerprint, history", () => {
    assistantRequest({
      settings,
      action: ask,
      text: "Summarise the deck",
      context: context(pres),
      turns: history,
      pictures: [],
      includeDocument: true,
      interfaceLanguage: "en",
    });
  });
});
