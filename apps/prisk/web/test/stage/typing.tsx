// Typing into a shape of 50 paragraphs on the editor stage, beside the same keys typed into a plain
// editable element holding the same text, in the same page. Each key is timed from its key-down to
// its text in the page and laid out again. window.__typingTarget(which) puts the caret at the end of the shape's overlay or of the
// plain element; window.__typingTimes() hands over and clears the times taken so far.
import "../../src/styles/index.css";
import type Konva from "konva";
import type { Presentation, Shape } from "../../src/model";
import { startEdit } from "../../src/store/actions/text";
import { fixtureDeck } from "../canvas/fixtureDecks";
import { mountStage } from "./benchStage";

declare global {
  interface Window {
    Konva: typeof Konva;
    __typingTarget?: (which: "shape" | "plain") => void;
    __typingTimes?: () => number[];
  }
}

const PX = 9525;
const width = 1280;
const height = 720;
const lines = Array.from({ length: 50 }, (_, i) => `Paragraph ${i + 1}: a line of text that the typing goes on after.`);
const shape: Shape = {
  id: 1,
  name: "Text",
  kind: {
    kind: "auto",
    value: {
      geometry: "rect",
      text: { props: { anchor: "top", wrap: true, autofit: "none" }, paragraphs: lines.map((text) => ({ runs: [{ text }] })) },
    },
  },
  transform: { x: 40 * PX, y: 20 * PX, w: 1200 * PX, h: 680 * PX },
};
const base = fixtureDeck("shapes") as Presentation;
const pres: Presentation = {
  ...base,
  slideSize: { width: width * PX, height: height * PX },
  slides: [{ id: 1, layout: "blank", shapes: [shape] }],
  media: [],
};

const store = mountStage(pres, { current: 1, selection: [1] }, width, height);

// The plain element: the same paragraphs, one block each.
const plain = document.getElementById("plain") as HTMLElement;
plain.replaceChildren(
  ...lines.map((text) => {
    const block = document.createElement("div");
    block.textContent = text;
    return block;
  }),
);

let times: number[] = [];
let t0 = 0;
// The key's text is in the page once the plain element's "input" event comes, or once the store's
// render, queued as a microtask by the overlay's own listener, has run after the event reached the
// window; each is then laid out.
const done = () => {
  (document.activeElement as HTMLElement | null)?.getBoundingClientRect();
  void document.body.offsetHeight;
  times.push(performance.now() - t0);
};
window.addEventListener("keydown", () => (t0 = performance.now()), true);
window.addEventListener("beforeinput", (event) => {
  if ((event.target as HTMLElement).dataset["testid"] === "text-overlay") queueMicrotask(done);
});
window.addEventListener("input", (event) => {
  if (event.target === plain) done();
});

const caretAtEnd = (element: HTMLElement) => {
  element.focus();
  const range = document.createRange();
  range.selectNodeContents(element);
  range.collapse(false);
  document.getSelection()?.removeAllRanges();
  document.getSelection()?.addRange(range);
};

window.__typingTarget = (which) => {
  if (which === "plain") return caretAtEnd(plain);
  if (!store.getState().ui.editing) startEdit(store, 1);
  const overlay = document.querySelector<HTMLElement>("[data-testid=text-overlay]");
  if (overlay) caretAtEnd(overlay);
};
window.__typingTimes = () => {
  const taken = times;
  times = [];
  return taken;
};

// Ready once the shape is drawn and editing it shows the overlay.
const ready = () => {
  const stage = window.Konva?.stages[0];
  if (stage?.findOne("#shape-1")) {
    startEdit(store, 1);
    const wait = () => {
      if (document.querySelector("[data-testid=text-overlay] [data-p]")) document.body.dataset["ready"] = "1";
      else requestAnimationFrame(wait);
    };
    requestAnimationFrame(wait);
  } else requestAnimationFrame(ready);
};
requestAnimationFrame(ready);
