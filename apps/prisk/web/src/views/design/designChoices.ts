// What the design controls offer and which of it is current: the built-in themes, the four colour
// variants of the theme, and the checked colours, fonts, effects and slide size.
import type { BuiltinTheme, ColorScheme, Presentation, Theme } from "../../model";
import type { EditorState } from "../../store/EditorState";
import { sameJson } from "../../store/sameJson";
import { slideSizePresets, type EffectPreset, type FontPreset } from "./presets";
import { builtinThemes, sameColors, themeVariant } from "./themeVariant";

export interface DesignChoices {
  readonly pres: Presentation | undefined;
  readonly themes: readonly BuiltinTheme[];
  /** The built-in theme the presentation is in: same name, same colours. */
  readonly selectedTheme: string | undefined;
  /** The current theme in each of its four colour variants. */
  readonly variants: readonly Theme[];
  readonly selectedVariant: number | undefined;
}

// The variant themes of one theme (and base scheme), kept so that their previews keep their memo.
const variantMemo = new WeakMap<Theme, { readonly base: ColorScheme; readonly list: readonly Theme[] }>();

function variantsOf(theme: Theme, base: ColorScheme): readonly Theme[] {
  const known = variantMemo.get(theme);
  if (known?.base === base) return known.list;
  const list = [0, 1, 2, 3].map((k) => ({ ...theme, colors: themeVariant(base, k) }));
  variantMemo.set(theme, { base, list });
  return list;
}

const none: readonly Theme[] = [];

export function designChoices(state: EditorState): DesignChoices {
  const pres = state.doc.pres;
  const themes = builtinThemes(state);
  if (!pres) return { pres, themes, selectedTheme: undefined, variants: none, selectedVariant: undefined };
  const current = pres.theme;
  const named = themes.find((b) => b.theme.name === current.name);
  const selectedTheme = named && sameColors(named.theme.colors, current.colors) ? named.id : undefined;
  const variants = variantsOf(current, named?.theme.colors ?? current.colors);
  const at = variants.findIndex((v) => sameColors(v.colors, current.colors));
  return { pres, themes, selectedTheme, variants, selectedVariant: at < 0 ? undefined : at };
}

export const sameChoices = (a: DesignChoices, b: DesignChoices) =>
  a.pres === b.pres &&
  a.themes === b.themes &&
  a.selectedTheme === b.selectedTheme &&
  a.variants === b.variants &&
  a.selectedVariant === b.selectedVariant;

export const fontsChecked = (theme: Theme | undefined, preset: FontPreset) =>
  theme !== undefined && theme.fonts.majorLatin === preset.major && theme.fonts.minorLatin === preset.minor;

export const effectsChecked = (theme: Theme | undefined, preset: EffectPreset) =>
  theme !== undefined && sameJson(theme.format?.effectStyles ?? [], preset.styles);

/** The preset slide size the presentation has, if any. */
export function slideSizeOf(pres: Presentation | undefined): keyof typeof slideSizePresets | undefined {
  if (!pres) return undefined;
  const { width, height } = pres.slideSize;
  return (Object.keys(slideSizePresets) as (keyof typeof slideSizePresets)[]).find(
    (k) => slideSizePresets[k].width === width && slideSizePresets[k].height === height,
  );
}
