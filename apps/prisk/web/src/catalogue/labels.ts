// Catalog keys of the names shown for effects, classes, triggers, kinds, options and directions.
import type { AnimationClass } from "../model";
import { effectOrder, effects } from "./catalogue";

const shapeEffects = new Set(["box", "diamond", "plus"]);

/** The effects a gallery of a class offers; "circle" stands for the four shape effects there. */
export function galleryEffects(cls: AnimationClass): string[] {
  const wanted = cls === "exit" ? "entrance" : cls;
  return effectOrder.filter((effect) => effects[effect]?.class === wanted && !shapeEffects.has(effect));
}

const exitNames: Readonly<Record<string, string>> = { appear: "disappear", flyIn: "flyOut", float: "floatOut", growTurn: "shrinkTurn" };

export function effectLabelKey(effect: string, cls: AnimationClass): string {
  return `prisk.fx.${(cls === "exit" ? exitNames[effect] : undefined) ?? effect}`;
}

/** The gallery's name of the shape effects. */
export const shapeEffectLabelKey = "prisk.fx.shape";

export const classLabelKey = (cls: AnimationClass) => `prisk.anim.${cls}`;
export const triggerLabelKey = (trigger: string) => `prisk.trigger.${trigger}`;
export const transitionLabelKey = (kind: string) => `prisk.trans.${kind}`;
export const transitionOptionLabelKey = (option: string) => `prisk.transOpt.${option}`;
export const transitionGroupLabelKey = (group: string) => `prisk.transGroup.${group}`;

// A transition moves in from the opposite side of its direction.
const transitionSides: Readonly<Record<string, string>> = {
  left: "fromRight",
  right: "fromLeft",
  up: "fromBottom",
  down: "fromTop",
  leftUp: "fromBottomRight",
  rightUp: "fromBottomLeft",
  leftDown: "fromTopRight",
  rightDown: "fromTopLeft",
};

export function transitionDirectionLabelKey(direction: string, kind: string): string {
  if ((kind === "switch" || kind === "flip") && (direction === "left" || direction === "right")) return `prisk.dir.${direction}`;
  return `prisk.dir.${transitionSides[direction] ?? direction}`;
}

const effectSides: Readonly<Record<string, string>> = {
  down: "Bottom",
  up: "Top",
  left: "Left",
  right: "Right",
  leftDown: "BottomLeft",
  rightDown: "BottomRight",
  leftUp: "TopLeft",
  rightUp: "TopRight",
};

export function effectDirectionLabelKey(direction: string, cls: AnimationClass, effect: string): string {
  if (effect === "float") return direction === "down" ? "prisk.dir.floatDown" : "prisk.dir.floatUp";
  if (cls === "path") return `prisk.dir.path.${direction}`;
  const side = effectSides[direction];
  if (side) return `prisk.dir.${cls === "exit" ? "to" : "from"}${side}`;
  return `prisk.dir.${direction}`;
}
