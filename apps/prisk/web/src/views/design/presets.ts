// The design tab's built-in choices: font pairs, effect styles, background styles, the preset
// gradients of the background pane and the two slide sizes.
import type { Background, BgGradient, Color, EffectStyle, FontScheme, GradientShape, SlideSize, ThemeColorSlot } from "../../model";

export interface FontPreset {
  readonly name: string;
  readonly major: string;
  readonly minor: string;
}

const fontRows: readonly (readonly [string, string, string])[] = [
  ["Office", "Calibri Light", "Calibri"],
  ["Velkora Classic", "Cambria", "Calibri"],
  ["Velkora Sans", "Arial", "Arial"],
  ["Velkora Serif", "Georgia", "Georgia"],
  ["Velkora Editorial", "Georgia", "Verdana"],
  ["Velkora Humanist", "Trebuchet MS", "Trebuchet MS"],
  ["Velkora Geometric", "Century Gothic", "Century Gothic"],
  ["Velkora Gothic", "Franklin Gothic Medium", "Franklin Gothic Book"],
  ["Velkora Compact", "Tahoma", "Verdana"],
  ["Velkora Book", "Garamond", "Garamond"],
];

export const fontPresets: readonly FontPreset[] = fontRows.map(([name, major, minor]) => ({ name, major, minor }));

/** The preset as a theme font scheme; East Asian and complex-script faces stay empty. */
export const fontSchemeOf = (preset: FontPreset): FontScheme => ({
  name: preset.name,
  majorLatin: preset.major,
  minorLatin: preset.minor,
  majorEastAsian: "",
  minorEastAsian: "",
  majorComplexScript: "",
  minorComplexScript: "",
});

export interface EffectPreset {
  readonly id: string;
  readonly name: string;
  readonly styles: readonly EffectStyle[];
}

const emuPerPoint = 12700;
/** Blur and distance in points, the direction in degrees, the shadow's alpha in thousandths of a percent. */
type ShadowRow = readonly [number, number, number, number] | undefined;

const shadow = (row: ShadowRow): EffectStyle =>
  row === undefined
    ? {}
    : {
        shadow: {
          blur: Math.round(row[0] * emuPerPoint),
          distance: Math.round(row[1] * emuPerPoint),
          directionDeg: row[2],
          color: { base: { kind: "rgb", value: "000000" }, mods: [{ kind: "alpha", value: row[3] }] },
        },
      };

const effectRows: readonly (readonly [string, string, ShadowRow, ShadowRow, ShadowRow])[] = [
  ["office", "Office", undefined, undefined, [4, 2, 90, 63000]],
  ["flat", "Velkora Flat", undefined, undefined, undefined],
  ["subtle", "Velkora Subtle Shadows", [2, 1, 90, 30000], [3, 2, 90, 35000], [5, 3, 90, 40000]],
  ["moderate", "Velkora Soft Shadows", [3, 2, 90, 40000], [6, 3, 90, 45000], [9, 5, 90, 50000]],
  ["intense", "Velkora Strong Shadows", [4, 3, 45, 50000], [8, 5, 45, 55000], [14, 8, 45, 60000]],
  ["lifted", "Velkora Lifted", undefined, [10, 6, 90, 35000], [18, 10, 90, 40000]],
];

export const effectPresets: readonly EffectPreset[] = effectRows.map(([id, name, ...styles]) => ({ id, name, styles: styles.map(shadow) }));

export interface BackgroundStylePreset {
  readonly id: string;
  /** The catalog key of its label, with n. */
  readonly n: number;
  readonly background: Background;
}

const styleSlots: readonly ThemeColorSlot[] = ["light1", "light2", "dark2", "dark1"];

/** Three background styles of the theme, each in four colours: twelve swatches. */
export const backgroundStylePresets: readonly BackgroundStylePreset[] = [1001, 1002, 1003].flatMap((index, row) =>
  styleSlots.map((slot, column) => ({
    id: `${index}-${slot}`,
    n: row * styleSlots.length + column + 1,
    background: { kind: "style", value: { index, color: { kind: "theme", value: { slot, tint: 0 } } } } as const,
  })),
);

export type GradientKind = "light" | "topSpot" | "medium" | "bottomSpot" | "radial";
export const gradientKinds: readonly GradientKind[] = ["light", "topSpot", "medium", "bottomSpot", "radial"];

const gradientRows: Readonly<Record<GradientKind, { stops: readonly (readonly [number, number])[]; angle: number; shape: GradientShape }>> =
  {
    light: {
      stops: [
        [0, 0.8],
        [0.5, 0.6],
        [1, 0.4],
      ],
      angle: 90,
      shape: "linear",
    },
    topSpot: {
      stops: [
        [0, 0.9],
        [1, 0.2],
      ],
      angle: 90,
      shape: "linear",
    },
    medium: {
      stops: [
        [0, 0.4],
        [0.5, 0],
        [1, -0.25],
      ],
      angle: 90,
      shape: "linear",
    },
    bottomSpot: {
      stops: [
        [0, 0],
        [1, 0.9],
      ],
      angle: 90,
      shape: "linear",
    },
    radial: {
      stops: [
        [0, 0.7],
        [1, -0.25],
      ],
      angle: 0,
      shape: "circle",
    },
  };

const themeColor = (slot: ThemeColorSlot, tint: number): Color => ({ kind: "theme", value: { slot, tint } });

/** A preset gradient in one theme colour at the kind's tints. */
export function gradientPreset(kind: GradientKind, slot: ThemeColorSlot): BgGradient {
  const row = gradientRows[kind];
  return { stops: row.stops.map(([pos, tint]) => ({ pos, color: themeColor(slot, tint) })), angleDeg: row.angle, shape: row.shape };
}

export const slideSizePresets: Readonly<Record<"widescreen" | "standard", SlideSize>> = {
  widescreen: { width: 12192000, height: 6858000 },
  standard: { width: 9144000, height: 6858000 },
};
