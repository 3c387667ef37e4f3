// The lasting state of each animated shape after a number of click groups and fired triggers.
import type { Animation, NodeId, Slide } from "../../model";
import { parseMotionPath, pathEnd } from "./motionPath";
import {
  buildClickGroups,
  effectiveAmount,
  effectiveColor,
  effectivePath,
  findShape,
  firedGroups,
  paragraphGroups,
  shapeParagraphs,
  type TimedItem,
} from "./timeline";

export type ShapeFilter = "gray" | "darken" | "lighten";

export interface ShapeState {
  visible: boolean;
  scale: number;
  hiddenParas: number[];
  dx: number;
  dy: number;
  rotation: number;
  opacity: number;
  fill?: string;
  line?: string;
  font?: string;
  filter?: ShapeFilter;
  bold?: boolean;
  underline?: boolean;
}

function startState(anim: Animation, slide: Slide): ShapeState {
  const state: ShapeState = { visible: anim.kind !== "entrance", scale: 1, hiddenParas: [], dx: 0, dy: 0, rotation: 0, opacity: 1 };
  if (anim.kind === "entrance" && anim.build) {
    const groups = paragraphGroups(shapeParagraphs(findShape(slide, anim.shape)), anim.build);
    if (groups.length > 0) {
      state.hiddenParas = groups.flat().sort((a, b) => a - b);
      state.visible = !anim.build.animateBackground;
    }
  }
  return state;
}

function setParas(state: ShapeState, paras: readonly number[], hidden: boolean): void {
  const set = new Set(state.hiddenParas);
  for (const p of paras) {
    if (hidden) set.add(p);
    else set.delete(p);
  }
  state.hiddenParas = [...set].sort((a, b) => a - b);
}

const colorOf = (anim: Animation) => `#${effectiveColor(anim) ?? "FF0000"}`;

export function applyFinalEffect(state: ShapeState, item: Pick<TimedItem, "anim" | "paras">): void {
  const { anim, paras } = item;
  const rewind = anim.rewind === true;
  if (anim.kind === "entrance" || anim.kind === "exit") {
    const hide = anim.kind === "entrance" ? rewind : !rewind;
    if (paras) setParas(state, paras, hide);
    else state.visible = !hide;
    return;
  }
  if (rewind || anim.autoReverse || anim.kind === "media") return;
  if (anim.kind === "path") {
    const commands = parseMotionPath(effectivePath(anim) ?? "");
    if (!commands) return;
    const end = pathEnd(commands);
    state.dx += end.x;
    state.dy += end.y;
    return;
  }
  const amount = effectiveAmount(anim);
  switch (anim.effect) {
    case "growShrink":
      state.scale *= (amount ?? 150) / 100;
      break;
    case "spin":
      state.rotation += amount ?? 360;
      break;
    case "transparency":
      state.opacity = 1 - (amount ?? 50) / 100;
      break;
    case "fillColor":
    case "objectColor":
      state.fill = colorOf(anim);
      break;
    case "lineColor":
      state.line = colorOf(anim);
      break;
    case "fontColor":
    case "brushColor":
      state.font = colorOf(anim);
      break;
    case "desaturate":
      state.filter = "gray";
      break;
    case "darken":
    case "lighten":
      state.filter = anim.effect;
      break;
    case "boldReveal":
      state.bold = true;
      break;
    case "underline":
      state.underline = true;
      break;
  }
}

/** The state of every animated shape once `done` main groups and, with any, the fired groups have played. */
export function shapeStatesAt(slide: Slide, done: number, fired: readonly string[]): Map<NodeId, ShapeState> {
  const states = new Map<NodeId, ShapeState>();
  for (const anim of slide.animations ?? []) if (!states.has(anim.shape)) states.set(anim.shape, startState(anim, slide));
  const groups = buildClickGroups(slide).slice(0, Math.max(0, done));
  if (done > 0) groups.push(...firedGroups(slide, fired));
  for (const group of groups)
    for (const item of group.items) {
      const state = states.get(item.anim.shape);
      if (state) applyFinalEffect(state, item);
    }
  return states;
}
