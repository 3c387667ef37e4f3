// Colour maps: which theme slot the scheme names bg1, tx1, bg2 and tx2 stand for on a part. The
// engine holds every colour as the slot the map in force on its own part gave it, so a colour that
// a slide inherits from a part with another map (a master's text on a layout that swaps dark and
// light) is drawn as the slot the slide's map gives the same name.
import type { ColorMap, ThemeColorSlot } from "../model";

/** The map of a master that names none: backgrounds light, text dark. */
export const defaultColorMap: ColorMap = { bg1: "light1", tx1: "dark1", bg2: "light2", tx2: "dark2" };

// The order in which a slot finds its name when a map gives two names one slot.
const names = ["tx1", "bg1", "tx2", "bg2"] as const;

export function sameColorMap(a: ColorMap, b: ColorMap): boolean {
  return names.every((name) => a[name] === b[name]);
}

/** The slot a colour held through `from` is drawn as under `to`; slots no name carries stay. */
export function translateSlot(slot: ThemeColorSlot, from: ColorMap, to: ColorMap): ThemeColorSlot {
  const name = names.find((n) => from[n] === slot);
  return name ? to[name] : slot;
}

function isThemeColor(value: object): value is { kind: "theme"; value: { slot: ThemeColorSlot; tint: number } } {
  const v = value as { kind?: unknown; value?: { slot?: unknown } | null };
  return v.kind === "theme" && typeof v.value === "object" && v.value !== null && typeof v.value.slot === "string";
}

/**
 * A copy of a model value with every theme colour in it translated from one map to the other;
 * parts without a colour to change are the same objects, so memos keyed on them still hold.
 */
export function translateColors<T>(value: T, from: ColorMap, to: ColorMap): T {
  if (sameColorMap(from, to)) return value;
  const walk = (v: unknown): unknown => {
    if (typeof v !== "object" || v === null) return v;
    if (Array.isArray(v)) {
      let changed = false;
      const out = v.map((item) => {
        const next = walk(item);
        changed ||= next !== item;
        return next;
      });
      return changed ? out : v;
    }
    if (isThemeColor(v)) {
      const slot = translateSlot(v.value.slot, from, to);
      return slot === v.value.slot ? v : { ...v, value: { ...v.value, slot } };
    }
    let out: Record<string, unknown> | undefined;
    for (const [key, item] of Object.entries(v)) {
      const next = walk(item);
      if (next !== item) (out ??= { ...(v as Record<string, unknown>) })[key] = next;
    }
    return out ?? v;
  };
  return walk(value) as T;
}
