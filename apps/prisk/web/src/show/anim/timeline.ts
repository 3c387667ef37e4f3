// A slide's animation list as a timeline: instances per paragraph group, click groups with start
// and end times, the triggered sequences, the media commands and the automatic advance.
import type { Animation, NodeId, Shape, Slide, TextParagraph, Trigger } from "../../model";
import { effects } from "../../catalogue/catalogue";

export interface AnimInstance {
  readonly anim: Animation;
  readonly trigger: Trigger;
  readonly paras?: readonly number[];
  readonly bg?: boolean;
}

export interface TimedItem {
  readonly anim: Animation;
  readonly start: number;
  readonly end: number;
  readonly paras?: readonly number[];
  readonly bg?: boolean;
  readonly loop: boolean;
}

export interface ClickGroup {
  readonly items: readonly TimedItem[];
  readonly durationMs: number;
  readonly media?: NodeId;
}

export interface TriggerSequence {
  readonly key: string;
  readonly startOn: NonNullable<Animation["startOn"]>;
  readonly groups: readonly ClickGroup[];
}

export type MediaCommand = "play" | "pause" | "stop";

function eachShape(shapes: readonly Shape[], visit: (shape: Shape) => void): void {
  for (const shape of shapes) {
    visit(shape);
    if (shape.kind.kind === "group") eachShape(shape.kind.value.children, visit);
  }
}

export function findShape(slide: Slide, id: NodeId): Shape | undefined {
  let found: Shape | undefined;
  eachShape(slide.shapes, (shape) => {
    if (found === undefined && shape.id === id) found = shape;
  });
  return found;
}

export function shapeParagraphs(shape: Shape | undefined): readonly TextParagraph[] {
  return shape?.kind.kind === "auto" ? (shape.kind.value.text?.paragraphs ?? []) : [];
}

const paragraphText = (p: TextParagraph) => p.runs.map((r) => r.text).join("");

/** The paragraph groups a text build plays one after another. */
export function paragraphGroups(paragraphs: readonly TextParagraph[], build: NonNullable<Animation["build"]>): number[][] {
  const groups: number[][] = [];
  paragraphs.forEach((p, i) => {
    if (paragraphText(p) === "") return;
    const level = p.props?.level ?? 0;
    const last = groups[groups.length - 1];
    if (last === undefined || (build.level > 0 && level < build.level)) groups.push([i]);
    else last.push(i);
  });
  return build.reverse ? groups.reverse() : groups;
}

export function expandAnimation(anim: Animation, slide: Slide): AnimInstance[] {
  const trigger = anim.trigger ?? "onClick";
  const groups = anim.build ? paragraphGroups(shapeParagraphs(findShape(slide, anim.shape)), anim.build) : [];
  if (!anim.build || groups.length === 0) return [{ anim, trigger }];
  const out: AnimInstance[] = [];
  if (anim.build.animateBackground) out.push({ anim, trigger, bg: true });
  const later: Trigger = trigger === "onClick" ? "onClick" : "afterPrevious";
  groups.forEach((paras, i) => {
    const t = i > 0 ? later : out.length > 0 ? "withPrevious" : trigger;
    out.push({ anim, trigger: t, paras });
  });
  return out;
}

export function iterationUnits(anim: Animation, slide: Slide): number {
  const text = shapeParagraphs(findShape(slide, anim.shape)).map(paragraphText).join(" ");
  const n = anim.iterate?.unit === "letter" ? text.replace(/\s/g, "").length : text.split(/\s+/).filter((w) => w !== "").length;
  return Math.max(1, n);
}

export function effectDuration(anim: Animation, slide: Slide): number {
  if (anim.effect === "appear" || anim.kind === "media") return 0;
  let ms = anim.durationMs;
  const n = anim.iterate ? iterationUnits(anim, slide) : 1;
  if (anim.iterate && n > 1) ms += ((n - 1) * anim.durationMs * anim.iterate.delayPct) / 100000;
  if (anim.autoReverse) ms *= 2;
  if (anim.repeat?.kind === "times") ms = (ms * anim.repeat.value) / 1000;
  return Math.round(ms);
}

const loops = (anim: Animation) => anim.repeat?.kind === "untilNextClick" || anim.repeat?.kind === "untilEndOfSlide";

/** Lays instances out in click groups; group 0 is what plays when the slide is entered. */
export function timeGroups(instances: readonly AnimInstance[], slide: Slide): ClickGroup[] {
  const groups: TimedItem[][] = [[]];
  let prevBase = 0;
  let prevEnd = 0;
  for (const inst of instances) {
    let items = groups[groups.length - 1] ?? [];
    if (inst.trigger === "onClick") {
      items = [];
      groups.push(items);
      prevBase = 0;
      prevEnd = 0;
    }
    const base = inst.trigger === "afterPrevious" ? prevEnd : inst.trigger === "withPrevious" ? prevBase : 0;
    const start = base + (inst.anim.delayMs ?? 0);
    const end = start + effectDuration(inst.anim, slide);
    items.push({ anim: inst.anim, start, end, paras: inst.paras, bg: inst.bg, loop: loops(inst.anim) });
    prevBase = base;
    prevEnd = end;
  }
  return groups.map((items) => ({ items, durationMs: items.reduce((m, it) => Math.max(m, it.end), 0) }));
}

export function buildClickGroups(slide: Slide): ClickGroup[] {
  const main = (slide.animations ?? []).filter((a) => a.startOn === undefined);
  const groups = timeGroups(
    main.flatMap((a) => expandAnimation(a, slide)),
    slide,
  );
  eachShape(slide.shapes, (shape) => {
    if (shape.kind.kind === "media" && shape.kind.value.start === "inClickSequence")
      groups.push({ items: [], durationMs: 0, media: shape.id });
  });
  return groups;
}

export const clickSteps = (slide: Slide): number => buildClickGroups(slide).length - 1;

export function triggerKey(startOn: NonNullable<Animation["startOn"]>): string {
  return startOn.kind === "click" ? `click:${startOn.value}` : `bmk:${startOn.value.shape}:${startOn.value.name}`;
}

export function triggerSequences(slide: Slide): TriggerSequence[] {
  const byKey = new Map<string, { startOn: NonNullable<Animation["startOn"]>; anims: Animation[] }>();
  for (const anim of slide.animations ?? []) {
    if (anim.startOn === undefined) continue;
    const key = triggerKey(anim.startOn);
    const entry = byKey.get(key) ?? { startOn: anim.startOn, anims: [] };
    entry.anims.push(anim);
    byKey.set(key, entry);
  }
  return [...byKey].map(([key, { startOn, anims }]) => {
    const instances = anims.flatMap((a) => expandAnimation(a, slide));
    const laid = instances.map((inst, i) => (i === 0 ? { ...inst, trigger: "onClick" as const } : inst));
    return { key, startOn, groups: timeGroups(laid, slide).slice(1) };
  });
}

/** The groups the fired trigger keys play: the n-th firing of a key plays its n-th group. */
export function firedGroups(slide: Slide, fired: readonly string[]): ClickGroup[] {
  const sequences = new Map(triggerSequences(slide).map((s) => [s.key, s.groups]));
  const counts = new Map<string, number>();
  const out: ClickGroup[] = [];
  for (const key of fired) {
    const n = counts.get(key) ?? 0;
    counts.set(key, n + 1);
    const group = sequences.get(key)?.[n];
    if (group) out.push(group);
  }
  return out;
}

export function mediaCommands(slide: Slide, step: number, fired: readonly string[]): Map<NodeId, MediaCommand> {
  const out = new Map<NodeId, MediaCommand>();
  const groups = [...buildClickGroups(slide).slice(0, Math.max(0, step) + 1), ...firedGroups(slide, fired)];
  for (const group of groups) {
    if (group.media !== undefined) out.set(group.media, "play");
    for (const { anim } of group.items) {
      if (anim.kind !== "media") continue;
      if (anim.effect === "mediaPause") out.set(anim.shape, out.get(anim.shape) === "pause" ? "play" : "pause");
      else out.set(anim.shape, anim.effect === "mediaStop" ? "stop" : "play");
    }
  }
  return out;
}

/** How long the slide waits before advancing by itself at a step, or undefined when it does not. */
export function autoAdvanceDelay(slide: Slide, step: number): number | undefined {
  const after = slide.transition?.advanceAfterMs;
  if (after === undefined) return undefined;
  const groups = buildClickGroups(slide);
  if (step <= 0) return Math.max(after, (slide.transition?.durationMs ?? 0) + (groups[0]?.durationMs ?? 0));
  return Math.max(after, groups[step]?.durationMs ?? 0);
}

/** The effect's catalogue entry with the animation's own values or the defaults. */
export const effectiveDirection = (a: Animation) => a.direction ?? effects[a.effect]?.defaultDirection;
export const effectiveAmount = (a: Animation) => a.amount ?? effects[a.effect]?.defaultAmount;
export const effectiveColor = (a: Animation) => a.color ?? effects[a.effect]?.defaultColor;
export function effectivePath(a: Animation): string | undefined {
  if (a.path !== undefined) return a.path;
  const paths = effects[a.effect]?.paths ?? {};
  const direction = effectiveDirection(a);
  return (direction !== undefined ? paths[direction] : undefined) ?? paths.default;
}
