// The show's state machine: which slide and step is shown, blank screens, the end screen, typed
// slide numbers and the automatic-advance switch.
import type { Slide } from "../../model";
import { clickSteps } from "../anim/timeline";

export interface ShowState {
  /** Position of the shown slide in the show list. */
  readonly index: number;
  readonly count: number;
  readonly blank: "none" | "black" | "white";
  /** The end screen after the last slide is shown. */
  readonly ended: boolean;
  /** Digits typed for a jump, at most the last four. */
  readonly typed: string;
  /** Click steps done on the shown slide. */
  readonly step: number;
  /** Per show slide: its number of click steps. */
  readonly steps: readonly number[];
  /** Per show slide: whether a click on it may leave it. */
  readonly clickAdvance: readonly boolean[];
  /**
   * Per show slide: its number in the slide list, which is what a user types to jump to it. Empty
   * where the numbers are not known: a typed number is then a position in the show.
   */
  readonly numbers: readonly number[];
  readonly autoStopped: boolean;
  readonly loop: boolean;
}

export type ShowAction =
  | { readonly type: "digit"; readonly digit: string }
  | { readonly type: "enter" | "prev" | "first" | "last" | "toggleAuto" | "exit" }
  | { readonly type: "next"; readonly via?: "click" | "timer" }
  | { readonly type: "goto"; readonly index: number }
  | { readonly type: "blank"; readonly color: "black" | "white" };

export interface ShowStepTables {
  readonly steps: readonly number[];
  readonly clickAdvance: readonly boolean[];
  /** Per show slide: its number in the slide list. */
  readonly numbers?: readonly number[];
}

/** The tables of the show's slides; `deck` (the presentation's slides, in order) numbers them. */
export function showStepTables(slides: readonly Slide[], deck?: readonly Slide[]): ShowStepTables {
  const numberOf = new Map((deck ?? []).map((slide, i) => [slide.id, i + 1]));
  return {
    steps: slides.map((slide) => Math.max(0, clickSteps(slide))),
    clickAdvance: slides.map((slide) => slide.transition?.advanceOnClick ?? true),
    ...(deck ? { numbers: slides.map((slide) => numberOf.get(slide.id) ?? 0) } : {}),
  };
}

const clamp = (index: number, count: number) => Math.max(0, Math.min(count - 1, index));

export function newShowState(count: number, start: number, tables: ShowStepTables, loop = false): ShowState {
  return {
    index: count > 0 ? clamp(Math.trunc(start), count) : 0,
    count,
    blank: "none",
    ended: false,
    typed: "",
    step: 0,
    steps: tables.steps,
    clickAdvance: tables.clickAdvance,
    numbers: tables.numbers ?? [],
    autoStopped: false,
    loop,
  };
}

/** The state at slide `index` (clamped) with nothing done on it. */
function at(state: ShowState, index: number): ShowState {
  return { ...state, index: Math.max(0, clamp(index, state.count)), step: 0, blank: "none", ended: false, typed: "" };
}

function next(state: ShowState, via: "click" | "timer" | undefined): ShowState | "exit" {
  if (state.blank !== "none") return { ...state, blank: "none" };
  if (state.ended) return via === "timer" ? state : "exit";
  if (state.step < (state.steps[state.index] ?? 0)) return { ...state, step: state.step + 1 };
  if (via === "click" && state.clickAdvance[state.index] === false) return state;
  if (state.index >= state.count - 1) return state.loop ? at(state, 0) : { ...state, ended: true };
  return { ...state, index: state.index + 1, step: 0 };
}

function prev(state: ShowState): ShowState {
  if (state.blank !== "none") return { ...state, blank: "none" };
  if (state.ended) return { ...state, ended: false };
  if (state.step > 0) return { ...state, step: state.step - 1 };
  if (state.index <= 0) return state;
  return { ...state, index: state.index - 1, step: state.steps[state.index - 1] ?? 0 };
}

/**
 * The show position of the slide whose number was typed: that slide; when the show skips it (hidden,
 * or outside the show's range), the first slide it shows after it; past every slide, the last.
 */
function typedIndex(state: ShowState, typed: string): number {
  const wanted = Number(typed);
  const { numbers } = state;
  if (numbers.length !== state.count) return wanted - 1;
  const exact = numbers.indexOf(wanted);
  if (exact >= 0) return exact;
  let after = -1;
  numbers.forEach((n, i) => {
    if (n > wanted && (after < 0 || n < (numbers[after] ?? 0))) after = i;
  });
  return after >= 0 ? after : state.count - 1;
}

/** The state after `action`, or "exit" when the show ends. Every action but a digit forgets typed digits. */
export function reduceShow(state: ShowState, action: ShowAction): ShowState | "exit" {
  if (action.type === "exit") return "exit";
  if (action.type === "digit") return { ...state, typed: (state.typed + action.digit).slice(-4) };
  const s = state.typed === "" ? state : { ...state, typed: "" };
  switch (action.type) {
    case "toggleAuto":
      return { ...s, autoStopped: !s.autoStopped };
    case "blank":
      return { ...s, blank: s.blank === action.color ? "none" : action.color };
    case "enter":
      return state.typed !== "" ? at(s, typedIndex(s, state.typed)) : next(s, undefined);
    case "next":
      return next(s, action.via);
    case "prev":
      return prev(s);
    case "first":
      return at(s, 0);
    case "last":
      return at(s, s.count - 1);
    case "goto":
      return at(s, action.index);
  }
}
