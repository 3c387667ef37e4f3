import { describe, expect, it } from "vitest";
import type { AnimationClass, Transition } from "../model";
import english from "../locales/app/en.json";
import { animTables, effectOrder, effects, transitionGroups, transitionKinds, transitions } from "./catalogue";
import {
  clampDurationMs,
  clampShortTimeMs,
  editTransition,
  effectChangePatch,
  newAnimation,
  stepTime,
  type TransitionChange,
} from "./editing";
import {
  classLabelKey,
  effectDirectionLabelKey,
  effectLabelKey,
  galleryEffects,
  shapeEffectLabelKey,
  transitionDirectionLabelKey,
  transitionGroupLabelKey,
  transitionLabelKey,
  transitionOptionLabelKey,
  triggerLabelKey,
} from "./labels";
import { advanceText, mediaTimeText, readAdvance, readMediaTime, readSeconds, secondsText } from "./timeText";

const text = (key: string) => (english as Record<string, string>)[key];

describe("the catalogue", () => {
  it("lists the same effects and kinds as the engine", () => {
    expect(effectOrder).toEqual(animTables.effects.map((e) => e.effect));
    expect(transitionKinds).toEqual(animTables.transitions.map((t) => t.kind));
    expect([effectOrder.length, transitionKinds.length]).toEqual([43, 32]);
    expect(transitionGroups.flatMap((g) => g.kinds).sort()).toEqual([...transitionKinds].sort());
  });

  it("gives every default and gallery direction among the allowed ones, and a path for each path direction", () => {
    const badEffects = effectOrder.filter((e) => {
      const entry = effects[e];
      return entry?.defaultDirection !== undefined && !entry.directions.includes(entry.defaultDirection);
    });
    const badKinds = transitionKinds.filter((k) => {
      const t = transitions[k];
      return [t?.defaultDirection, t?.galleryDirection].some((d) => d !== undefined && !t?.directions.includes(d));
    });
    expect([badEffects, badKinds]).toEqual([[], []]);
    const pathLines = effects["pathLines"];
    expect(pathLines?.paths["default"]).toBe(pathLines?.paths["down"]);
    expect(pathLines?.paths["left"]).toBe("M 0 0 L -0.25 0 E");
    expect(Object.keys(effects["pathCustom"]?.paths ?? {})).toEqual([]);
    expect(transitions["morph"]).toMatchObject({ defaultOption: "objects", options: ["objects", "words", "characters"] });
  });

  it("has an English name for every label it can give", () => {
    const classes: AnimationClass[] = ["entrance", "emphasis", "exit", "path", "media"];
    const keys = [
      shapeEffectLabelKey,
      ...classes.flatMap((cls) => [
        classLabelKey(cls),
        ...galleryEffects(cls).flatMap((effect) => [
          effectLabelKey(effect, cls),
          ...(effects[effect]?.directions ?? []).map((d) => effectDirectionLabelKey(d, cls, effect)),
        ]),
      ]),
      ...["onClick", "withPrevious", "afterPrevious"].map(triggerLabelKey),
      ...transitionKinds.flatMap((kind) => [
        transitionLabelKey(kind),
        ...(transitions[kind]?.directions ?? []).map((d) => transitionDirectionLabelKey(d, kind)),
        ...(transitions[kind]?.options ?? []).map(transitionOptionLabelKey),
      ]),
      ...transitionGroups.map((g) => transitionGroupLabelKey(g.id)),
    ];
    expect(keys.filter((key) => text(key) === undefined)).toEqual([]);
  });

  it("names the exit effects and galleries", () => {
    expect(
      galleryEffects("exit")
        .map((e) => text(effectLabelKey(e, "exit")))
        .slice(0, 4),
    ).toEqual(["Disappear", "Fade", "Fly Out", "Float Out"]);
    expect(text(effectLabelKey("growTurn", "exit"))).toBe("Shrink & Turn");
    expect(galleryEffects("entrance")).not.toContain("box");
    expect(galleryEffects("media")).toEqual(["mediaPlay", "mediaPause", "mediaStop"]);
  });

  it.each([
    ["left", "push", "From Right"],
    ["leftUp", "cover", "From Bottom-Right"],
    ["left", "switch", "Left"],
    ["center", "ripple", "From Center"],
  ])("names transition direction %s of %s %j", (direction, kind, name) => {
    expect(text(transitionDirectionLabelKey(direction, kind))).toBe(name);
  });

  it.each([
    ["leftDown", "exit", "flyIn", "To Bottom-Left"],
    ["down", "entrance", "flyIn", "From Bottom"],
    ["down", "entrance", "float", "Float Down"],
    ["rightUp", "path", "pathTurns", "Up Right"],
    ["objectCenter", "entrance", "zoom", "Object Center"],
  ] as const)("names effect direction %s (%s %s) %j", (direction, cls, effect, name) => {
    expect(text(effectDirectionLabelKey(direction, cls, effect))).toBe(name);
  });
});

describe("editing rules", () => {
  it("makes a new animation with the effect's duration", () => {
    expect(newAnimation(7, "exit", "fade")).toEqual({
      id: 0,
      shape: 7,
      kind: "exit",
      effect: "fade",
      trigger: "onClick",
      durationMs: 500,
      delayMs: 0,
    });
  });

  it.each([
    [
      "flyIn leftDown to wipe",
      { effect: "flyIn", direction: "leftDown", durationMs: 700 },
      "wipe",
      { kind: "entrance", effect: "wipe", durationMs: 500, direction: null },
    ],
    ["fade to fade", { effect: "fade", durationMs: 1200 }, "fade", { kind: "entrance", effect: "fade" }],
    [
      "wipe left to flyIn",
      { effect: "wipe", direction: "left", durationMs: 500 },
      "flyIn",
      { kind: "entrance", effect: "flyIn", durationMs: 500 },
    ],
  ])("changes %s", (_name, animation, effect, patch) => {
    expect(effectChangePatch({ id: 1, shape: 2, kind: "entrance", ...animation }, "entrance", effect)).toEqual(patch);
  });

  const push: Transition = { kind: "push", direction: "up", durationMs: 1000, advanceOnClick: true };
  it.each<[string, Transition | undefined, TransitionChange, Transition | undefined]>([
    ["push from the gallery", undefined, { kind: "push" }, push],
    ["wipe from the gallery", undefined, { kind: "wipe" }, { kind: "wipe", durationMs: 1000, advanceOnClick: true }],
    [
      "split from the gallery",
      undefined,
      { kind: "split" },
      { kind: "split", durationMs: 1500, advanceOnClick: true, direction: "verticalOut" },
    ],
    ["zoom from the gallery", undefined, { kind: "zoom" }, { kind: "zoom", durationMs: 500, advanceOnClick: true, direction: "in" }],
    [
      "switch from the gallery",
      undefined,
      { kind: "switch" },
      { kind: "switch", durationMs: 1250, advanceOnClick: true, direction: "right" },
    ],
    [
      "up on a switch",
      { kind: "switch", direction: "right", durationMs: 1250 },
      { direction: "up" },
      { kind: "switch", direction: "right", durationMs: 1250 },
    ],
    [
      "an option glitter has",
      { kind: "glitter", durationMs: 2000 },
      { option: "hexagons" },
      { kind: "glitter", durationMs: 2000, option: "hexagons" },
    ],
    ["an option glitter lacks", { kind: "glitter", durationMs: 2000 }, { option: "strips" }, { kind: "glitter", durationMs: 2000 }],
    ["a long duration", push, { durationMs: 70000 }, { ...push, durationMs: 59000 }],
    [
      "none on a timed slide",
      { ...push, advanceAfterMs: 3000 },
      { kind: "none" },
      { kind: "none", durationMs: 0, advanceOnClick: true, advanceAfterMs: 3000 },
    ],
    [
      "no time on a none transition",
      { kind: "none", durationMs: 0, advanceOnClick: true, advanceAfterMs: 3000 },
      { advanceAfterMs: undefined },
      undefined,
    ],
    [
      "a new kind keeping the sound",
      { ...push, option: "x", sound: { kind: "stopPrevious" } },
      { kind: "fade" },
      { kind: "fade", durationMs: 700, advanceOnClick: true, sound: { kind: "stopPrevious" } },
    ],
  ])("edits %s", (_name, current, change, result) => {
    expect(editTransition(current, change)).toEqual(result);
  });

  it.each([
    [500, true, 750],
    [500, false, 250],
    [600, true, 750],
    [600, false, 500],
    [58900, true, 59000],
    [100, false, 10],
  ])("steps %d %s to %d", (ms, up, result) => {
    expect(stepTime(ms, up, 10, 59000)).toBe(result);
  });

  it.each([
    [Number.NaN, 10, 0],
    [5, 10, 5],
    [1e12, 59000, 59000],
    [1234.6, 1235, 1235],
  ])("limits %d to a duration of %d and a short time of %d", (ms, duration, short) => {
    expect([clampDurationMs(ms), clampShortTimeMs(ms)]).toEqual([duration, short]);
  });
});

describe("time texts", () => {
  it.each([
    [500, "0.5", "00:00.50", "00:00.500"],
    [1250, "1.25", "00:01.25", "00:01.250"],
    [2000, "2", "00:02.00", "00:02.000"],
    [5000, "5", "00:05.00", "00:05.000"],
    [70000, "70", "01:10.00", "01:10.000"],
    [61234, "61.23", "01:01.23", "01:01.234"],
  ])("writes %d ms", (ms, seconds, advance, media) => {
    expect([secondsText(ms), advanceText(ms), mediaTimeText(ms)]).toEqual([seconds, advance, media]);
  });

  it.each([
    ["1,5", 1500],
    ["0.25", 250],
    [" 2 ", 2000],
    ["-1", undefined],
    ["abc", undefined],
    ["", undefined],
  ])("reads seconds %j", (input, ms) => {
    expect(readSeconds(input)).toBe(ms);
  });

  it.each([
    ["01:10.00", 70000],
    ["5", 5000],
    ["00:05,5", 5500],
    ["1:", undefined],
    ["-1", undefined],
  ])("reads a clock text %j", (input, ms) => {
    expect([readAdvance(input), readMediaTime(input)]).toEqual([ms, ms]);
  });
});
