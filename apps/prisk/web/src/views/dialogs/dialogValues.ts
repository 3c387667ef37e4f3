// What the slide size and grid dialogs compute from what the user picks: the size in EMU within its
// limits, and the grid spacing presets of the interface language's unit.
import type { SlideSize } from "../../model";

export const EMU_PER_CM = 360000;
export const slideSizeLimitsCm = { min: 2.54, max: 142.24 } as const;

export const slideSizeValid = (cm: number) => Number.isFinite(cm) && cm >= slideSizeLimitsCm.min && cm <= slideSizeLimitsCm.max;

/** The size in EMU of a width and height in centimetres, or undefined when either is out of range. */
export function slideSizeOf(widthCm: number, heightCm: number): SlideSize | undefined {
  if (!slideSizeValid(widthCm) || !slideSizeValid(heightCm)) return undefined;
  return { width: Math.round(widthCm * EMU_PER_CM), height: Math.round(heightCm * EMU_PER_CM) };
}

/** The grid spacing the engine takes, in EMU. */
export const gridSpacingLimits = { min: 18000, max: 1828800 } as const;

export interface SpacingChoice {
  readonly value: number;
  /** Empty for the stored spacing that matches no preset ("Custom"). */
  readonly label: string;
}

const fractions: readonly (readonly [number, number])[] = [
  [1, 8],
  [1, 6],
  [1, 5],
  [1, 4],
  [1, 3],
  [1, 2],
  [1, 1],
  [2, 1],
];

/** The presets in inches for English, else in centimetres; only those the engine accepts. */
export function spacingPresets(language: string): SpacingChoice[] {
  const inch = language.toLowerCase().startsWith("en");
  const unit = inch ? 914400 : EMU_PER_CM;
  const name = inch ? "in" : "cm";
  return fractions
    .map(([n, d]) => ({ value: Math.round((unit * n) / d), label: `${d === 1 ? n : `${n}/${d}`} ${name}` }))
    .filter((p) => p.value >= gridSpacingLimits.min && p.value <= gridSpacingLimits.max);
}

/** The select's options: the presets, led by the stored spacing as "Custom" when no preset is within 2 EMU of it. */
export function spacingChoices(language: string, stored: number): { readonly choices: SpacingChoice[]; readonly selected: number } {
  const presets = spacingPresets(language);
  const nearest = presets.reduce<SpacingChoice | undefined>(
    (best, p) => (best === undefined || Math.abs(p.value - stored) < Math.abs(best.value - stored) ? p : best),
    undefined,
  );
  if (nearest && Math.abs(nearest.value - stored) < 2) return { choices: presets, selected: nearest.value };
  return { choices: [{ value: stored, label: "" }, ...presets], selected: stored };
}
