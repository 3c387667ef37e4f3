// The sections of the Animations tab's Effect Options menu for one animation: what each entry is
// called, whether it is the current value, and the patch or the action it stands for.
import type { Animation, Shape } from "../../model";
import { effects } from "../../catalogue/catalogue";
import { effectDirectionLabelKey } from "../../catalogue/labels";
import { effectiveAmount, effectiveColor, effectiveDirection } from "../../show/anim/timeline";

export type OptionAction = "editPoints" | "reversePath" | "more";

export interface OptionItem {
  readonly id: string;
  readonly labelKey?: string;
  readonly params?: Readonly<Record<string, string | number>>;
  /** A text shown as it stands, for numbers. */
  readonly text?: string;
  readonly checked?: boolean;
  readonly swatch?: string;
  readonly patch?: Readonly<Record<string, unknown>>;
  readonly action?: OptionAction;
}

export interface OptionSection {
  readonly id: string;
  /** The heading's catalog key; none for a plain separator. */
  readonly labelKey?: string;
  readonly items: readonly OptionItem[];
}

/** The colours of colour effects, in order; their names are `prisk.color.` + hex. */
export const effectColors = ["C00000", "FF0000", "FFC000", "FFFF00", "92D050", "00B050", "00B0F0", "0070C0", "002060", "7030A0"] as const;

const shapeEffects = ["circle", "box", "diamond", "plus"];
const spins: readonly [string, number][] = [
  ["quarter", 90],
  ["half", 180],
  ["full", 360],
  ["twoSpins", 720],
];
const sizes: readonly [string, number][] = [
  ["tiny", 25],
  ["smaller", 50],
  ["larger", 150],
  ["huge", 400],
];

function hasText(shape: Shape | undefined): boolean {
  if (shape?.kind.kind !== "auto") return false;
  return (shape.kind.value.text?.paragraphs ?? []).some((p) => p.runs.some((r) => r.text !== ""));
}

/** The menu's sections for the animation of `shape` (the animated shape itself), those that apply. */
export function effectOptionSections(a: Animation, shape: Shape | undefined): OptionSection[] {
  const entry = effects[a.effect];
  const sections: OptionSection[] = [];
  const direction = effectiveDirection(a);
  const amount = effectiveAmount(a);
  if (shapeEffects.includes(a.effect)) {
    sections.push({
      id: "shapes",
      labelKey: "prisk.opt.shapes",
      items: shapeEffects.map((effect) => ({
        id: `shape-${effect}`,
        labelKey: `prisk.fx.${effect}`,
        checked: a.effect === effect,
        patch: { effect },
      })),
    });
  }
  if ((entry?.directions.length ?? 0) > 0) {
    sections.push({
      id: "direction",
      labelKey: "prisk.opt.direction",
      items: (entry?.directions ?? []).map((d) => ({
        id: `dir-${d}`,
        labelKey: effectDirectionLabelKey(d, a.kind, a.effect),
        checked: d === direction,
        patch: { direction: d },
      })),
    });
  }
  if (a.effect === "wheel") {
    sections.push({
      id: "spokes",
      labelKey: "prisk.opt.spokes",
      items: [1, 2, 3, 4, 8].map((n) => ({
        id: `spokes-${n}`,
        labelKey: "prisk.opt.spokesN",
        params: { n },
        checked: amount === n,
        patch: { amount: n },
      })),
    });
  }
  if (a.effect === "spin") {
    const turn = amount ?? 360;
    const size = Math.abs(turn);
    const sign = turn < 0 ? -1 : 1;
    sections.push({
      id: "direction",
      labelKey: "prisk.opt.direction",
      items: [
        { id: "clockwise", labelKey: "prisk.opt.clockwise", checked: sign > 0, patch: { amount: size } },
        { id: "counterclockwise", labelKey: "prisk.opt.counterclockwise", checked: sign < 0, patch: { amount: -size } },
      ],
    });
    sections.push({
      id: "amount",
      labelKey: "prisk.opt.amount",
      items: spins.map(([name, v]) => ({
        id: `spin-${name}`,
        labelKey: `prisk.opt.spin.${name}`,
        checked: size === v,
        patch: { amount: sign * v },
      })),
    });
  }
  if (a.effect === "growShrink") {
    sections.push({
      id: "amount",
      labelKey: "prisk.opt.amount",
      items: sizes.map(([name, v]) => ({
        id: `size-${name}`,
        labelKey: `prisk.opt.size.${name}`,
        checked: amount === v,
        patch: { amount: v },
      })),
    });
  }
  if (a.effect === "transparency") {
    sections.push({
      id: "amount",
      labelKey: "prisk.opt.amount",
      items: [25, 50, 75, 100].map((v) => ({ id: `pct-${v}`, text: `${v} %`, checked: amount === v, patch: { amount: v } })),
    });
  }
  if (entry?.defaultColor !== undefined) {
    const color = effectiveColor(a)?.toUpperCase();
    sections.push({
      id: "color",
      labelKey: "prisk.opt.color",
      items: effectColors.map((hex) => ({
        id: `color-${hex}`,
        labelKey: `prisk.color.${hex}`,
        swatch: `#${hex}`,
        checked: color === hex,
        patch: { color: hex },
      })),
    });
  }
  if (a.kind === "path") {
    sections.push({
      id: "path",
      labelKey: "prisk.opt.path",
      items: [
        { id: "editPoints", labelKey: "prisk.opt.editPoints", action: "editPoints" },
        { id: "reversePath", labelKey: "prisk.opt.reversePath", action: "reversePath" },
      ],
    });
  }
  if (a.kind !== "media" && a.kind !== "path" && hasText(shape)) {
    const level = a.build?.level;
    sections.push({
      id: "sequence",
      labelKey: "prisk.opt.sequence",
      items: [
        { id: "asOneObject", labelKey: "prisk.opt.asOneObject", checked: level === undefined, patch: { build: null } },
        { id: "allAtOnce", labelKey: "prisk.opt.allAtOnce", checked: level === 0, patch: { build: { level: 0 } } },
        {
          id: "byParagraph",
          labelKey: "prisk.opt.byParagraph",
          checked: level !== undefined && level >= 1,
          patch: { build: { level: 1 } },
        },
      ],
    });
  }
  sections.push({ id: "more", items: [{ id: "more", labelKey: "prisk.opt.more", action: "more" }] });
  return sections;
}
