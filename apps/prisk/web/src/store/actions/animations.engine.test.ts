// Animations, transitions, timings and ink against the real engine: what each call sends, what the
// mirror and the selection hold afterwards.
import { describe, expect, it } from "vitest";
import { storesOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import type { PriskCommand } from "../../model";
import type { EditorStore } from "../EditorStore";
import { currentSlide } from "../queries";
import {
  addAnimation,
  animations,
  applyEffect,
  armCustomPath,
  endPreview,
  finishCustomPath,
  moveAnimation,
  removeAnimation,
  reorderAnimation,
  selectAnimation,
  selectedAnimation,
  setAnimationPath,
  setStartOn,
  startPreview,
  toggleAnimationPainter,
  updateAnimations,
} from "./animations";
import { run } from "./editing";
import { clickSlide, select, selectSlide } from "./selection";
import { applyTimings, keepInk, setCustomShows, setShowSettings } from "./show";
import { applyTransitionToAll, setTransition, setTransitionSound, setTransitionSoundLoop } from "./transitions";
import { defaultShowSettings } from "../EditorState";

const start = storesOnEngine();

async function on(selection: readonly number[] = []): Promise<StoreOnEngine> {
  const o = await start();
  select(o.store, selection);
  return o;
}

const fade = { kind: "entrance", effect: "fade" } as const;
const pulse = { kind: "emphasis", effect: "pulse" } as const;
const since = (o: StoreOnEngine, from: number): PriskCommand[] => o.applied().slice(from);
const shapesOf = (s: EditorStore) => animations(s.getState()).map((a) => [a.shape, a.effect]);

describe("animations", () => {
  it("adds to two shapes in one step and selects the second one's real id", async () => {
    const o = await on([11, 12]);
    await addAnimation(o.store, "entrance", "fade");
    expect(o.applied()).toEqual([
      {
        type: "compound",
        commands: [
          {
            type: "addAnimation",
            slide: 1,
            animation: { id: 0, shape: 11, kind: "entrance", effect: "fade", trigger: "onClick", durationMs: 500, delayMs: 0 },
            newId: -1,
          },
          { type: "addAnimation", slide: 1, animation: expect.objectContaining({ shape: 12 }) as never, newId: -2 },
        ],
      },
    ]);
    const second = animations(o.store.getState())[1];
    expect(second?.id).toBeGreaterThan(0);
    expect(o.store.getState().ui.animSelection).toBe(second?.id);
  });

  it("applies no effect to a shape with two animations by removing both in one step", async () => {
    const o = await on([11]);
    await addAnimation(o.store, fade.kind, fade.effect);
    await addAnimation(o.store, pulse.kind, pulse.effect);
    select(o.store, [11]);
    expect(selectedAnimation(o.store.getState())).toBeDefined();
    const ids = animations(o.store.getState()).map((a) => a.id);
    o.store.set({ ui: { animSelection: undefined } });
    await applyEffect(o.store, undefined);
    expect(since(o, 2)).toEqual([
      {
        type: "compound",
        commands: [
          { type: "removeAnimation", id: ids[0] },
          { type: "removeAnimation", id: ids[1] },
        ],
      },
    ]);
    expect(animations(o.store.getState())).toEqual([]);
  });

  it("changes a shape's first animation, adds one to a shape without and selects it alone", async () => {
    const o = await on([11]);
    await applyEffect(o.store, fade);
    const added = o.store.getState().ui.animSelection;
    expect(shapesOf(o.store)).toEqual([[11, "fade"]]);
    await applyEffect(o.store, pulse);
    expect(since(o, 1)).toEqual([{ type: "updateAnimation", id: added, patch: { kind: "emphasis", effect: "pulse", durationMs: 500 } }]);
    // With the animation selected only it changes; without, each selected shape's first one.
    select(o.store, [11, 12]);
    o.store.set({ ui: { animSelection: undefined } });
    await applyEffect(o.store, { kind: "entrance", effect: "wipe" });
    expect(shapesOf(o.store)).toEqual([
      [11, "wipe"],
      [12, "wipe"],
    ]);
    expect(o.store.getState().ui.animSelection).toBeUndefined();
  });

  it("moves a click group down past the next one and keeps the first where it is going up", async () => {
    const o = await on([11]);
    await addAnimation(o.store, fade.kind, fade.effect);
    const first = o.store.getState().ui.animSelection ?? 0;
    select(o.store, [12]);
    await addAnimation(o.store, fade.kind, fade.effect);
    selectAnimation(o.store, first);
    const sent = o.applied().length;
    await moveAnimation(o.store, -1);
    expect(since(o, sent)).toEqual([]);
    await moveAnimation(o.store, 1);
    expect(since(o, sent)).toEqual([{ type: "setAnimationOrder", slide: 1, order: [expect.any(Number), first] }]);
    expect(shapesOf(o.store)).toEqual([
      [12, "fade"],
      [11, "fade"],
    ]);
  });

  it("paints the source's animations onto the next shape selected, then disarms", async () => {
    const o = await on([11]);
    await addAnimation(o.store, pulse.kind, pulse.effect);
    toggleAnimationPainter(o.store);
    expect(o.store.getState().ui.animPainter).toEqual({ source: 11, sticky: false });
    select(o.store, [12]);
    await o.store.enqueue(() => new Promise((settle) => setTimeout(settle, 0)));
    expect(o.store.getState().ui.animPainter).toBeUndefined();
    expect(shapesOf(o.store)).toEqual([
      [11, "pulse"],
      [12, "pulse"],
    ]);
  });
});

describe("transitions, timings and ink", () => {
  async function fourSlides(): Promise<StoreOnEngine> {
    const o = await on();
    await run(o.store, { type: "addSlide", after: 2, layout: "blank" });
    const slides = () => o.store.getState().doc.pres?.slides.map((s) => s.id) ?? [];
    await run(o.store, { type: "addSlide", after: slides()[2] ?? 0, layout: "blank" });
    o.backend.sent.length = 0;
    return o;
  }

  it("sets one transition for the selected slides, and nothing when it would not change", async () => {
    const o = await fourSlides();
    const [, two, three, four] = o.store.getState().doc.pres?.slides.map((s) => s.id) ?? [];
    selectSlide(o.store, two ?? 0);
    clickSlide(o.store, four ?? 0, "range");
    clickSlide(o.store, three ?? 0, "toggle");
    clickSlide(o.store, three ?? 0, "toggle");
    expect(o.store.getState().ui).toMatchObject({ current: three, slideSel: [two, four, three] });
    await setTransition(o.store, { kind: "fade" });
    await setTransition(o.store, { kind: "fade" });
    expect(o.applied()).toEqual([
      { type: "setTransition", slides: [two, three, four], transition: { kind: "fade", durationMs: 700, advanceOnClick: true } },
    ]);
  });

  it("rounds rehearsed times to seconds and turns timings on only when they were off", async () => {
    const o = await on();
    await applyTimings(o.store, new Map([]));
    await applyTimings(
      o.store,
      new Map([
        [1, 12345],
        [2, 12500],
        [77, 1000],
      ]),
    );
    expect(o.applied()).toEqual([
      {
        type: "compound",
        commands: [
          { type: "setTransition", slides: [1], transition: { kind: "none", durationMs: 0, advanceOnClick: true, advanceAfterMs: 12000 } },
          { type: "setTransition", slides: [2], transition: { kind: "none", durationMs: 0, advanceOnClick: true, advanceAfterMs: 13000 } },
        ],
      },
    ]);
    await setShowSettings(o.store, { ...defaultShowSettings, useTimings: false });
    await applyTimings(o.store, new Map([[1, 3400]]));
    expect(since(o, 2)).toEqual([
      {
        type: "compound",
        commands: [
          { type: "setTransition", slides: [1], transition: expect.objectContaining({ advanceAfterMs: 3000 }) as never },
          { type: "setShowSettings", settings: { ...defaultShowSettings, useTimings: true } },
        ],
      },
    ]);
    expect(o.store.getState().doc.pres?.showSettings?.useTimings).toBe(true);
  });

  it("keeps a pen stroke on top and a highlighter at the back, in one step", async () => {
    const o = await on();
    await keepInk(o.store, new Map());
    await keepInk(
      o.store,
      new Map([
        [
          2,
          [
            {
              mode: "pen",
              color: "#0063b1",
              points: [
                { x: 10, y: 10 },
                { x: 50, y: 30 },
              ],
            },
            { mode: "highlighter", color: "#ffb900", points: [{ x: 5, y: 5 }] },
          ],
        ],
        [404, [{ mode: "pen", color: "#000000", points: [{ x: 1, y: 1 }] }]],
      ]),
    );
    expect(o.applied()).toHaveLength(1);
    selectSlide(o.store, 2);
    expect(currentSlide(o.store.getState())?.shapes.map((s) => [s.name, s.line?.width])).toEqual([
      ["Ink 2", 133350],
      ["Ink 1", 28575],
    ]);
  });

  it("leaves the mirror as it was when a sound is refused, with one toast", async () => {
    const o = await on();
    const before = o.store.getState().doc;
    await setTransitionSound(o.store, { file: { contentType: "text/plain", bytesBase64: "AAAA" } });
    expect(o.applied()).toEqual([
      { type: "setTransitionSound", slides: [1], contentType: "text/plain", bytesBase64: "AAAA", stopPrevious: false, loop: false },
    ]);
    expect(o.store.getState().doc).toBe(before);
    expect(o.store.getState().ui.toasts).toHaveLength(1);
  });
});

describe("what the remaining animation, transition and show calls send", () => {
  const path = "M 0 0 L 0.25 0.1 E";
  type Row = readonly [string, (s: EditorStore, anim: number) => Promise<unknown>, (anim: number) => PriskCommand | undefined];
  const rows: readonly Row[] = [
    [
      "timing for the targets",
      (s) => updateAnimations(s, { delayMs: 250 }),
      (id) => ({ type: "updateAnimation", id, patch: { delayMs: 250 } }),
    ],
    [
      "a start on another shape's click",
      (s) => setStartOn(s, { kind: "click", value: 12 }),
      (id) => ({ type: "updateAnimation", id, patch: { startOn: { kind: "click", value: 12 } } }),
    ],
    ["the main sequence again", (s) => setStartOn(s, null), (id) => ({ type: "updateAnimation", id, patch: { startOn: null } })],
    ["a drawn path", (s, id) => setAnimationPath(s, id, path), (id) => ({ type: "updateAnimation", id, patch: { path } })],
    ["a removed animation", (s, id) => removeAnimation(s, id), (id) => ({ type: "removeAnimation", id })],
    ["a reorder to the place it has", (s, id) => reorderAnimation(s, id, 0), () => undefined],
    ["a reorder out of the list", (s, id) => reorderAnimation(s, id, 5), () => undefined],
    ["the current transition for all", (s) => applyTransitionToAll(s), () => ({ type: "applyTransitionToAll", from: 1 })],
    [
      "a sound stopped",
      (s) => setTransitionSound(s, { stop: true }),
      () => ({ type: "setTransitionSound", slides: [1], stopPrevious: true, loop: false }),
    ],
    ["looping without a sound playing", (s) => setTransitionSoundLoop(s, true), () => undefined],
    ["show settings as they are", (s) => setShowSettings(s, defaultShowSettings), () => undefined],
    [
      "a loop",
      (s) => setShowSettings(s, { ...defaultShowSettings, loop: true }),
      () => ({ type: "setShowSettings", settings: { ...defaultShowSettings, loop: true } }),
    ],
    ["no custom shows as before", (s) => setCustomShows(s, []), () => undefined],
    [
      "a custom show",
      (s) => setCustomShows(s, [{ id: 1, name: "Short", slideIds: [2] }]),
      () => ({ type: "setCustomShows", shows: [{ id: 1, name: "Short", slideIds: [2] }] }),
    ],
  ];
  it.each(rows)("%s", async (_, call, expected) => {
    const o = await on([11]);
    await addAnimation(o.store, fade.kind, fade.effect);
    const id = o.store.getState().ui.animSelection ?? 0;
    o.store.set({ ui: { animSelection: undefined } });
    await call(o.store, id);
    const sent = expected(id);
    expect(since(o, 1)).toEqual(sent ? [sent] : []);
  });

  it("draws a custom path for the selected shapes and previews only with a slide", async () => {
    const o = await on();
    armCustomPath(o.store, true);
    expect(o.store.getState().ui.pathDraw).toBe(false);
    select(o.store, [11, 12]);
    armCustomPath(o.store, true);
    await finishCustomPath(o.store, path);
    expect(o.store.getState().ui.pathDraw).toBe(false);
    expect(shapesOf(o.store)).toEqual([
      [11, "pathCustom"],
      [12, "pathCustom"],
    ]);
    expect(selectedAnimation(o.store.getState())?.shape).toBe(12);
    startPreview(o.store, "animations");
    startPreview(o.store, "animations");
    expect(o.store.getState().ui.preview).toEqual({ kind: "animations", seq: 2 });
    endPreview(o.store);
    expect(o.store.getState().ui.preview).toBeUndefined();
  });
});
