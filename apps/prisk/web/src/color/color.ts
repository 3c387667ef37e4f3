// Resolving model colours against a theme into "RRGGBB" with an opacity.
import type { Color, ColorMod, StyleColor, Theme, ThemeColorSlot } from "../model";
import { channelsHex, hexChannels, hexToHsl, hslToHex, normalizeHex, type Hsl } from "./hsl";
import colorTables from "../generated/color-tables.json";

export const slotOrder: readonly ThemeColorSlot[] = [
  "dark1",
  "light1",
  "dark2",
  "light2",
  "accent1",
  "accent2",
  "accent3",
  "accent4",
  "accent5",
  "accent6",
  "hyperlink",
  "followedHyperlink",
];

/** The engine's default colour scheme, for slots a theme does not supply. */
export const defaultScheme: Readonly<Record<ThemeColorSlot, string>> = Object.fromEntries(
  slotOrder.map((slot, i) => [slot, colorTables.defaultScheme.colors[i] ?? "000000"]),
) as Record<ThemeColorSlot, string>;

export type Palette = Readonly<Partial<Record<ThemeColorSlot, string>>>;

const clamp01 = (v: number) => Math.min(1, Math.max(0, v));

/** Slot to colour of a theme's colour list; no theme gives an empty palette. */
export function themePalette(theme: Theme | undefined): Palette {
  const palette: Partial<Record<ThemeColorSlot, string>> = {};
  theme?.colors.colors.forEach((hex, i) => {
    const slot = slotOrder[i];
    if (slot) palette[slot] = hex.replace(/^#/, "").toUpperCase();
  });
  return palette;
}

export function schemeColor(theme: Theme | undefined, slot: ThemeColorSlot): string {
  const own = theme?.colors.colors[slotOrder.indexOf(slot)];
  return (own ?? defaultScheme[slot] ?? "000000").replace(/^#/, "").toUpperCase();
}

/** Lightness towards black (t < 0) or white (t > 0), as the engine tints. */
export function tintColor(hex: string, t: number | undefined): string {
  if (t === undefined || t === 0 || Number.isNaN(t)) return hex.toUpperCase();
  const tint = Math.min(1, Math.max(-1, t));
  const { h, s, l } = hexToHsl(hex);
  return hslToHex({ h, s, l: clamp01(tint < 0 ? l * (1 + tint) : l * (1 - tint) + tint) });
}

// sRGB and linear light, both as fractions of full intensity.
const toLinear = (c: number) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
const fromLinear = (v: number) => (v <= 0.0031308 ? 12.92 * v : 1.055 * v ** (1 / 2.4) - 0.055);
// A fraction of full intensity as a channel, halves rounded up as the engine rounds them.
const toChannel = (v: number) => Math.min(255, Math.max(0, Math.sign(v) * Math.round(Math.abs(v) * 255)));

/**
 * DrawingML's a:tint: a tint t above 0 mixes each channel with white in linear light, (1 - t) of
 * it plus t (4472C4 at 0.6 is CFD5EA); a tint at or below 0 darkens as `tintColor` does.
 */
export function mixWhite(hex: string, t: number | undefined): string {
  if (t === undefined || !(t > 0)) return tintColor(hex, t);
  const mix = Math.min(t, 1);
  const [r, g, b] = hexChannels(hex).map((c) => toChannel(fromLinear(toLinear(c / 255) * (1 - mix) + mix)));
  return channelsHex(r as number, g as number, b as number);
}

type ThemeValue = Extract<Color, { kind: "theme" }>["value"];

/** A slot's colour under a theme colour's tint: a mix with white when it says so, else a lightness. */
export function themeTint(hex: string, value: Pick<ThemeValue, "tint" | "whiteMix">): string {
  return value.whiteMix ? mixWhite(hex, value.tint) : tintColor(hex, value.tint);
}

export function resolveColor(theme: Theme | undefined, color: Color | undefined): string {
  if (!color || color.kind === "auto") return schemeColor(theme, "dark1");
  if (color.kind === "rgb") return color.value.toUpperCase();
  return themeTint(schemeColor(theme, color.value.slot), color.value);
}

/** "#RRGGBB" of a colour over a palette; none for auto (the caller has its own default). */
export function colorCss(color: Color | undefined, palette: Palette): string | undefined {
  if (!color || color.kind === "auto") return undefined;
  if (color.kind === "rgb") return `#${color.value}`;
  const base = palette[color.value.slot] ?? defaultScheme[color.value.slot];
  return `#${themeTint(base, color.value)}`;
}

export interface ColorWithAlpha {
  readonly rgb: string;
  readonly alpha: number;
}

export function applyColorMods(hex: string, mods: readonly ColorMod[] | undefined): ColorWithAlpha {
  let rgb = normalizeHex(hex);
  let hsl: Hsl | undefined;
  let alpha = 1;
  for (const mod of mods ?? []) {
    const v = mod.value / 100000;
    switch (mod.kind) {
      case "tint":
      case "shade": {
        if (hsl) rgb = hslToHex(hsl);
        hsl = undefined;
        const c = clamp01(v);
        const channels = hexChannels(rgb).map((ch) => (mod.kind === "tint" ? Math.round(255 - (255 - ch) * c) : Math.round(ch * c)));
        rgb = channelsHex(...(channels as [number, number, number]));
        break;
      }
      case "alpha":
        alpha = clamp01(v);
        break;
      default: {
        const { h, s, l } = hsl ?? hexToHsl(rgb);
        let next = { h, s, l };
        if (mod.kind === "satMod") next = { ...next, s: s * v };
        else if (mod.kind === "satOff") next = { ...next, s: s + v };
        else if (mod.kind === "lumMod") next = { ...next, l: l * v };
        else if (mod.kind === "lumOff") next = { ...next, l: l + v };
        else if (mod.kind === "hueMod") next = { ...next, h: (((h * v) % 1) + 1) % 1 };
        hsl = { h: next.h, s: clamp01(next.s), l: clamp01(next.l) };
      }
    }
  }
  return { rgb: hsl ? hslToHex(hsl) : rgb, alpha };
}

export function resolveStyleColor(theme: Theme | undefined, color: StyleColor, placeholderHex: string): ColorWithAlpha {
  const { base } = color;
  const start = base.kind === "placeholder" ? placeholderHex : base.kind === "scheme" ? schemeColor(theme, base.value) : base.value;
  return applyColorMods(start, color.mods);
}

/** CSS colour text: "#RRGGBB" when opaque, else rgba() with the opacity to three decimals. */
export function rgbaCss(hex: string, alpha = 1): string {
  if (alpha >= 1) return `#${normalizeHex(hex)}`;
  const [r, g, b] = hexChannels(hex);
  return `rgba(${r}, ${g}, ${b}, ${Math.round(alpha * 1000) / 1000})`;
}
