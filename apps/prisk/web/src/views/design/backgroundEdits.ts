// What the Format Background pane works on and the values its controls build: the target and its
// own background, the fill kind shown, the gradient with its stops, the picture's options and the
// pattern. Pure: the pane sends what these give through the store.
import type { Background, BackgroundTarget, BgGradient, BgStop, Color, PatternFill, PictureFill, Presentation } from "../../model";
import type { ResolvedFill } from "../../color/fill";
import { deckViewOf, designBackground, slideBackground } from "../../render/slide/deck";
import { resolveBackground } from "../../color/fill";
import type { EditorState } from "../../store/EditorState";
import { backgroundTarget } from "../../store/actions/design";
import { gradientPreset } from "./presets";

export type FillKind = "solid" | "gradient" | "picture" | "pattern";
export const fillKinds: readonly FillKind[] = ["solid", "gradient", "picture", "pattern"];

export interface PaneTarget {
  readonly target: BackgroundTarget;
  /** The key the chosen fill kind is kept under: it is forgotten when this changes. */
  readonly key: string;
  /** The target's own background; none while it inherits. */
  readonly own: Background | undefined;
  readonly resolved: ResolvedFill;
  /** Whether the master's shapes are hidden; none on the master itself. */
  readonly hide: boolean | undefined;
  /** The layout's kind in master view. */
  readonly layout: string | undefined;
}

/** What the pane works on: the current target, or the one given. */
export function paneTarget(state: EditorState, given?: BackgroundTarget): PaneTarget | undefined {
  const pres = state.doc.pres;
  const target = given ?? backgroundTarget(state);
  if (!pres || !target) return undefined;
  const deck = deckViewOf(pres);
  if (target.kind === "master") {
    const own = pres.master.background;
    return { target, key: "master", own, resolved: designBackground(deck, undefined), hide: undefined, layout: undefined };
  }
  if (target.kind === "layout") {
    const layout = pres.layouts.find((l) => l.kind === target.value);
    const own = layout?.background;
    const resolved = own ? resolveBackground(pres.theme, own) : designBackground(deck, undefined);
    return { target, key: `layout:${target.value}`, own, resolved, hide: layout?.showMasterShapes === false, layout: target.value };
  }
  const slide = pres.slides.find((s) => s.id === target.value[0]);
  if (!slide) return undefined;
  return {
    target,
    key: `slide:${slide.id}`,
    own: slide.background,
    resolved: slideBackground(deck, slide),
    hide: slide.showMasterShapes === false,
    layout: undefined,
  };
}

/** The kind the pane shows: the one chosen, else the kind of the own background or the resolved fill. */
export function shownKind(chosen: FillKind | undefined, own: Background | undefined, resolved: ResolvedFill): FillKind {
  if (chosen) return chosen;
  if (own?.kind === "pattern" || resolved.kind === "pattern") return "pattern";
  if (own?.kind === "picture" || resolved.kind === "picture") return "picture";
  if (own?.kind === "gradient" || resolved.kind === "gradient") return "gradient";
  return "solid";
}

export const lightOne: Color = { kind: "theme", value: { slot: "light1", tint: 0 } };

/** The solid colour shown: the own fill's, else the resolved one as rgb, else light 1. */
export function currentSolid(own: Background | undefined, resolved: ResolvedFill): Color {
  if (own?.kind === "fill" && own.value.kind === "solid") return own.value.value;
  if (resolved.kind === "solid") return { kind: "rgb", value: resolved.color };
  return lightOne;
}

const round2 = (v: number) => Math.round(v * 100) / 100;

/** The gradient shown: the own one, else the resolved one in rgb, else the light preset in accent 1. */
export function currentGradient(own: Background | undefined, resolved: ResolvedFill): BgGradient {
  if (own?.kind === "gradient") return own.value;
  if (resolved.kind === "gradient")
    return {
      stops: resolved.stops.map((s) => ({
        pos: s.pos,
        color: { kind: "rgb", value: s.color },
        ...(s.alpha < 1 ? { transparency: round2(1 - s.alpha) } : {}),
      })),
      angleDeg: resolved.angleDeg,
      shape: resolved.shape,
    };
  return gradientPreset("light", "accent1");
}

export const minStops = 2;
export const maxStops = 10;

const byPos = (stops: readonly BgStop[]) => [...stops].sort((a, b) => a.pos - b.pos);
const sameColor = (a: Color, b: Color) => JSON.stringify(a) === JSON.stringify(b);

export interface StopEdit {
  readonly gradient: BgGradient;
  readonly selected: number;
}

/** A copy of the selected stop halfway to the next one (to 1 after the last), selected; none at ten stops. */
export function addStop(gradient: BgGradient, selected: number): StopEdit | undefined {
  const stops = byPos(gradient.stops);
  const at = Math.min(Math.max(0, selected), stops.length - 1);
  const stop = stops[at];
  if (!stop || stops.length >= maxStops) return undefined;
  const next = stops[at + 1]?.pos ?? 1;
  const copy: BgStop = { ...stop, pos: Math.round(((stop.pos + next) / 2) * 1000) / 1000 };
  const list = byPos([...stops.slice(0, at + 1), copy, ...stops.slice(at + 1)]);
  return { gradient: { ...gradient, stops: list }, selected: list.indexOf(copy) };
}

/** Without the selected stop, the one before it selected; none at two stops. */
export function removeStop(gradient: BgGradient, selected: number): StopEdit | undefined {
  const stops = byPos(gradient.stops);
  if (stops.length <= minStops || selected < 0 || selected >= stops.length) return undefined;
  return { gradient: { ...gradient, stops: stops.filter((_, i) => i !== selected) }, selected: Math.max(0, selected - 1) };
}

/** The selected stop changed, the stops sorted again and the selection following it (by position and colour). */
export function editStop(gradient: BgGradient, selected: number, patch: Partial<BgStop>): StopEdit | undefined {
  const stops = byPos(gradient.stops);
  const stop = stops[selected];
  if (!stop) return undefined;
  const edited: BgStop = { ...stop, ...patch };
  const list = byPos(stops.map((s, i) => (i === selected ? edited : s)));
  const found = list.findIndex((s) => s.pos === edited.pos && sameColor(s.color, edited.color));
  return { gradient: { ...gradient, stops: list }, selected: found < 0 ? 0 : found };
}

/** The gradient as a background, its stops in order. */
export const gradientBackground = (gradient: BgGradient): Background => ({
  kind: "gradient",
  value: { ...gradient, stops: byPos(gradient.stops) },
});

export const defaultPattern: PatternFill = {
  preset: "pct5",
  fg: { kind: "theme", value: { slot: "accent1", tint: 0 } },
  bg: lightOne,
};

export const currentPattern = (own: Background | undefined): PatternFill => (own?.kind === "pattern" ? own.value : defaultPattern);

export const currentPicture = (own: Background | undefined): PictureFill | undefined => (own?.kind === "picture" ? own.value : undefined);

/** The picture background with some of its options changed. */
export const pictureBackground = (picture: PictureFill, patch: Partial<PictureFill>): Background => ({
  kind: "picture",
  value: { ...picture, ...patch },
});

/** Whether Reset background has anything to undo on the target. */
export const canReset = (pane: PaneTarget) => pane.own !== undefined || pane.hide === true;

/** The name of the layout a master-view target names, for the target line. */
export function layoutOf(pres: Presentation, kind: string | undefined) {
  return kind === undefined ? undefined : pres.layouts.find((l) => l.kind === kind);
}
