// Colour variants of a theme: its accents rotated, and the comparison that finds the current one.
import type { BuiltinTheme, ColorScheme } from "../../model";
import type { EditorState } from "../../store/EditorState";

const firstAccent = 4;
const accentCount = 6;

/** Variant k of a scheme: k = 0 is the scheme; otherwise accent i takes accent (i + k) mod 6, named "<name> <k + 1>". */
export function themeVariant(colors: ColorScheme, k: number): ColorScheme {
  if (k === 0) return colors;
  const list = [...colors.colors];
  for (let i = 0; i < accentCount; i++) list[firstAccent + i] = colors.colors[firstAccent + ((i + k) % accentCount)] ?? "000000";
  return { name: `${colors.name} ${k + 1}`, colors: list };
}

/** The same colours, compared ignoring case; the names do not count. */
export function sameColors(a: ColorScheme, b: ColorScheme): boolean {
  return a.colors.length === b.colors.length && a.colors.every((c, i) => c.toUpperCase() === b.colors[i]?.toUpperCase());
}

const none: readonly BuiltinTheme[] = [];

/** The built-in themes the store loaded ("getThemes"); none before they came or after a failure. */
export const builtinThemes = (state: EditorState): readonly BuiltinTheme[] =>
  (state.doc.themes as readonly BuiltinTheme[] | undefined) ?? none;
