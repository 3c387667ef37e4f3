// Default adjust values of every preset, generated from the engine's preset definitions.
import type { Adjust } from "../model";
import table from "../generated/preset-defaults.json";

export const presetDefaults: Readonly<Record<string, Adjust>> = table;

/** The preset's defaults with the shape's own adjust values laid over them. */
export function effectiveAdjust(preset: string, own: Adjust | undefined): Adjust {
  return { ...(presetDefaults[preset] ?? {}), ...(own ?? {}) };
}
