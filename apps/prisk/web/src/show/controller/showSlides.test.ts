import { describe, expect, it } from "vitest";
import type { Presentation, ShowSettings, Slide } from "../../model";
import { customShowSlides, prepareShowSlides, showLoops, showSlideList } from "./showSlides";
import { newShowState, reduceShow, showStepTables } from "./reduceShow";

const slide = (id: number, fields: Partial<Slide> = {}): Slide => ({ id, layout: "blank", shapes: [], ...fields }) as Slide;
const six = [slide(1), slide(2, { hidden: true }), slide(3), slide(4), slide(5, { hidden: true }), slide(6)];
const settings = (fields: Partial<ShowSettings> = {}): ShowSettings => ({
  loop: false,
  withoutNarration: false,
  withoutAnimation: false,
  useTimings: true,
  showScrollbar: false,
  showMediaControls: true,
  ...fields,
});

describe("showSlideList", () => {
  it.each([
    ["hidden slides are skipped", undefined, 3, { ids: [1, 3, 4, 6], start: 1 }],
    ["a hidden current slide is kept", undefined, 2, { ids: [1, 2, 3, 4, 6], start: 1 }],
    ["range 3–5 plays only those slides", { start: 3, end: 5 }, 4, { ids: [3, 4], start: 1 }],
    ["a current slide outside the list starts at 0", { start: 3, end: 5 }, 1, { ids: [3, 4], start: 0 }],
  ])("%s", (_name, range, current, expected) => {
    expect(showSlideList(six, current, range)).toEqual(expected);
  });
});

// A number typed in the show names the slide as the slide list numbers it, whatever the show skips.
describe("a typed slide number", () => {
  const jump = (range: { start: number; end: number } | undefined, typed: string) => {
    const { ids, start } = showSlideList(six, 1, range);
    const shown = ids.map((id) => six.find((s) => s.id === id) ?? slide(id));
    let state = newShowState(ids.length, start, showStepTables(shown, six));
    for (const digit of typed) {
      const next = reduceShow(state, { type: "digit", digit });
      if (next !== "exit") state = next;
    }
    const after = reduceShow(state, { type: "enter" });
    return after === "exit" ? undefined : ids[after.index];
  };
  it.each([
    ["a slide after a hidden one", undefined, "4", 4],
    ["the last slide", undefined, "6", 6],
    ["a hidden slide gives the next one shown", undefined, "5", 6],
    ["0 gives the first", undefined, "0", 1],
    ["a number past the deck gives the last", undefined, "42", 6],
    ["in a range, its own number", { start: 3, end: 4 }, "4", 4],
    ["before a range, its first slide", { start: 3, end: 4 }, "1", 3],
  ])("%s", (_name, range, typed, expected) => {
    expect(jump(range, typed)).toBe(expected);
  });
});

describe("customShowSlides", () => {
  const pres = {
    slides: six,
    customShows: [
      { id: 7, name: "Mixed", slideIds: [6, 2, 99, 1] },
      { id: 8, name: "Empty", slideIds: [] },
    ],
  } as unknown as Presentation;
  it.each([
    ["keeps its order without hidden and missing slides", 7, [6, 1]],
    ["an empty custom show", 8, []],
    ["a custom show that is gone", 9, []],
  ])("%s", (_name, id, expected) => {
    expect(customShowSlides(pres, id)).toEqual(expected);
  });
});

describe("prepareShowSlides", () => {
  const animated = slide(1, {
    animations: [{ id: 10, shape: 3, kind: "entrance", effect: "fade", trigger: "onClick", durationMs: 500 }],
    transition: { kind: "fade", durationMs: 700, advanceAfterMs: 4000 } as Slide["transition"],
  });
  it("plays without animations at 0 steps and without timings when asked or rehearsing", () => {
    expect(showStepTables([animated]).steps).toEqual([1]);
    const still = prepareShowSlides([animated], settings({ withoutAnimation: true }), false);
    expect(showStepTables(still).steps).toEqual([0]);
    expect(still[0]?.transition?.advanceAfterMs).toBe(4000);
    for (const [s, rehearsing] of [
      [settings({ useTimings: false }), false],
      [settings(), true],
    ] as const) {
      const prepared = prepareShowSlides([animated], s, rehearsing);
      expect(prepared[0]?.transition).toEqual({ kind: "fade", durationMs: 700 });
      expect(animated.transition?.advanceAfterMs).toBe(4000);
    }
    const slides = [animated];
    expect(prepareShowSlides(slides, settings(), false)).toBe(slides);
  });

  it("loops with loop or kiosk, never rehearsing", () => {
    expect(showLoops(settings({ loop: true }), false)).toBe(true);
    expect(showLoops(settings({ showType: "kiosk" }), false)).toBe(true);
    expect(showLoops(settings({ loop: true }), true)).toBe(false);
    expect(showLoops(settings(), false)).toBe(false);
  });
});
