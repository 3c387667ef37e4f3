// Pointer moves of a cell selection dragged across a 30 × 10 table with text in every cell, beside
// the same drag over an empty slide (a marquee on its background) in the same page. Each move is
// timed from its event to the page done with it: the store's new selection rendered and the page
// laid out. window.__tableBench(moves) gives the medians in milliseconds; the body is marked
// "data-ready" once the table's overlay is shown.
import "../../src/styles/index.css";
import type { Presentation, Shape, TableCell } from "../../src/model";
import { fixtureDeck } from "../canvas/fixtureDecks";
import { mountStage } from "./benchStage";

declare global {
  interface Window {
    __tableBench?: (moves: number) => Promise<{ table: number; empty: number; rows: number; cols: number; selections: number }>;
  }
}

const PX = 9525;
const width = 1280;
const height = 720;
const rows = 30;
const cols = 10;

const cell = (r: number, c: number): TableCell => ({
  text: { props: {}, paragraphs: [{ runs: [{ text: `R${r + 1} C${c + 1}`, props: { size: 800 } }] }] },
});
const table: Shape = {
  id: 1,
  name: "Table",
  transform: { x: 20 * PX, y: 20 * PX, w: cols * 120 * PX, h: rows * 20 * PX },
  kind: {
    kind: "table",
    value: {
      rows: Array.from({ length: rows }, () => ({ height: 20 * PX })),
      cols: Array.from({ length: cols }, () => ({ width: 120 * PX })),
      cells: Array.from({ length: rows }, (_, r) => Array.from({ length: cols }, (_, c) => cell(r, c))),
      styleId: "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}",
      look: { firstRow: true, bandRows: true },
    },
  },
};
const base = fixtureDeck("shapes") as Presentation;
const pres: Presentation = {
  ...base,
  slideSize: { width: width * PX, height: height * PX },
  slides: [
    { id: 1, layout: "blank", shapes: [table] },
    { id: 2, layout: "blank", shapes: [] },
  ],
  media: [],
};

const store = mountStage(pres, { current: 1, selection: [1] }, width, height);

const tick = () =>
  new Promise<void>((done) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done();
    channel.port2.postMessage(0);
  });
const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? 0;
};
const overlay = () => document.querySelector<HTMLElement>("[data-testid=table-overlay]");

/** Distinct cell selections the table drag went through. */
let selections = 0;

/**
 * One drag from the table's top-left cell to its bottom-right one, on the table's overlay, or the
 * same path over the empty slide's background; the time of each move.
 */
async function drag(moves: number, onTable: boolean): Promise<number[]> {
  store.set({ ui: { current: onTable ? 1 : 2, selection: onTable ? [1] : [], cellSel: undefined } });
  for (let i = 0; i < 3; i++) await tick();
  const stageBox = document.querySelector("[data-testid=editor-stage]")?.getBoundingClientRect();
  const canvas = document.querySelector("[data-testid=editor-stage] canvas");
  const target = onTable ? overlay() : canvas;
  if (!stageBox || !target) throw new Error("no stage");
  const fire = (type: string, x: number, y: number) => {
    const init = { clientX: stageBox.left + x, clientY: stageBox.top + y, bubbles: true, cancelable: true, button: 0, buttons: 1 };
    target.dispatchEvent(new PointerEvent(type, { ...init, pointerId: 1 }));
    // The canvas takes the mouse's events; the marquee follows the pointer's.
    if (!onTable) target.dispatchEvent(new MouseEvent(type.replace("pointer", "mouse"), init));
  };
  const [x0, y0] = [20 + 60, 20 + 10];
  const [x1, y1] = [20 + cols * 120 - 60, 20 + rows * 20 - 10];
  fire("pointerdown", x0, y0);
  let last = "";
  const times: number[] = [];
  for (let i = 1; i <= moves; i++) {
    const t0 = performance.now();
    fire("pointermove", x0 + ((x1 - x0) * i) / moves, y0 + ((y1 - y0) * i) / moves);
    await tick();
    void document.body.offsetHeight;
    times.push(performance.now() - t0);
    const now = JSON.stringify(store.getState().ui.cellSel?.range ?? null);
    if (onTable && now !== last) selections++;
    last = now;
  }
  fire("pointerup", x1, y1);
  for (let i = 0; i < 5; i++) await tick();
  return times;
}

window.__tableBench = async (moves: number) => {
  await drag(moves, true);
  await drag(moves, false);
  const times = { table: [] as number[], empty: [] as number[] };
  selections = 0;
  for (let run = 0; run < 3; run++) {
    times.table.push(...(await drag(moves, true)));
    times.empty.push(...(await drag(moves, false)));
  }
  return { table: median(times.table), empty: median(times.empty), rows, cols, selections };
};

const ready = () => {
  if (overlay()) document.body.dataset["ready"] = "1";
  else requestAnimationFrame(ready);
};
requestAnimationFrame(ready);
