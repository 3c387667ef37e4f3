import { describe, expect, it } from "vitest";
import type { ColorMap, ThemeColorSlot } from "../model";
import { defaultColorMap, translateColors, translateSlot } from "./colorMap";

const dark: ColorMap = { bg1: "dark1", tx1: "light1", bg2: "dark2", tx2: "light2" };
const theme = (slot: string, tint = 0) => ({ kind: "theme", value: { slot, tint } });

describe("colour maps", () => {
  it.each<{ slot: ThemeColorSlot; to: ColorMap; want: ThemeColorSlot; from?: ColorMap }>([
    { slot: "dark1", to: dark, want: "light1" },
    { slot: "light1", to: dark, want: "dark1" },
    { slot: "dark2", to: dark, want: "light2" },
    { slot: "accent1", to: dark, want: "accent1" },
    { slot: "dark1", to: defaultColorMap, want: "dark1" },
    // Two names for one slot: tx1 comes first.
    { slot: "dark1", to: { ...dark, tx1: "dark2" }, want: "dark2", from: { ...defaultColorMap, bg1: "dark1" } },
  ])("draws $slot as $want", ({ slot, to, want, from = defaultColorMap }) => {
    expect(translateSlot(slot, from, to)).toBe(want);
  });

  it("translates every theme colour of a part and keeps the objects that hold none", () => {
    const untouched = { kind: "auto" };
    const font = { kind: "theme", value: "majorLatin" };
    const part = {
      background: { kind: "fill", value: { kind: "solid", value: theme("light1") } },
      shapes: [{ fill: { kind: "solid", value: theme("dark1", 0.25) }, text: { font, color: untouched } }, { name: "plain" }],
    };
    const out = translateColors(part, defaultColorMap, dark);
    expect(out.background.value.value).toEqual(theme("dark1"));
    expect(out.shapes[0]?.fill).toEqual({ kind: "solid", value: theme("light1", 0.25) });
    expect(out.shapes[0]?.text).toBe(part.shapes[0]?.text);
    expect(out.shapes[1]).toBe(part.shapes[1]);
    expect(part.shapes[0]?.fill?.value).toEqual(theme("dark1", 0.25));
    expect(translateColors(part, dark, dark)).toBe(part);
  });
});
