// Where the style of placeholder text comes from: the placeholder definition of the slide's
// layout (or of the master when the master itself is drawn), its level overrides and the master's
// text styles of the placeholder's text class.
import type {
  FontFace,
  Layout,
  LevelStyle,
  PlaceholderDef,
  PlaceholderKind,
  RunProperties,
  Shape,
  SlideMaster,
  TextParagraphProps,
  Theme,
} from "../../model";
import { colorCss, type Palette } from "../../color/color";
import type { RunStyle } from "./types";
import { PX_PER_PT } from "./types";

/** What style inheritance reads of a deck (a presentation or a design). */
export interface TextDeck {
  readonly master: SlideMaster;
  readonly layouts: readonly Layout[];
  readonly theme?: Theme | undefined;
  /** The presentation's default text style, for text outside placeholders. */
  readonly defaultTextStyle?: readonly LevelStyle[] | undefined;
}

export type TextClass = "title" | "body" | "other";

export function textClassOf(kind: PlaceholderKind | string | undefined): TextClass {
  switch (kind) {
    case "title":
    case "centeredTitle":
      return "title";
    case "subtitle":
    case "body":
    case "picture":
    case "chart":
    case "table":
      return "body";
    default:
      return "other";
  }
}

const footerKinds: ReadonlySet<string> = new Set(["dateTime", "footer", "slideNumber"]);

/** Footer-type kinds match only themselves; the others match within their text class. */
function compatible(a: string, b: string): boolean {
  if (footerKinds.has(a) || footerKinds.has(b)) return a === b;
  return textClassOf(a) === textClassOf(b);
}

/** An index match wins across compatible kinds, then the same kind, then a compatible one. */
export function matchPlaceholder(defs: readonly PlaceholderDef[], kind: string, idx: number | undefined): PlaceholderDef | undefined {
  if (idx) {
    const byIndex = defs.find((d) => (d.idx ?? 0) === idx && compatible(d.kind, kind));
    if (byIndex) return byIndex;
  }
  return defs.find((d) => d.kind === kind) ?? defs.find((d) => compatible(d.kind, kind));
}

/** A slide inherits from its layout only; the master's own shapes from the master. */
export function placeholderDefOf(
  deck: TextDeck,
  layoutKind: string | undefined,
  shape: Pick<Shape, "placeholder" | "placeholderIdx">,
  onMaster: boolean,
): PlaceholderDef | undefined {
  if (!shape.placeholder) return undefined;
  const defs = onMaster ? deck.master.placeholders : deck.layouts.find((l) => l.kind === layoutKind)?.placeholders;
  return matchPlaceholder(defs ?? [], shape.placeholder, shape.placeholderIdx);
}

/** A copy of `a` with every member of `b` that is present and not null written over it. */
export function overlayProps<T extends object>(a: T | undefined, b: T | undefined): T {
  const out: Record<string, unknown> = { ...a };
  if (b) for (const [key, value] of Object.entries(b)) if (value !== undefined && value !== null) out[key] = value;
  return out as T;
}

/** Whether properties set nothing: no member, or only absent ones (what overlayProps skips). */
export function setsNothing(props: object): boolean {
  for (const key in props) {
    const value = (props as Record<string, unknown>)[key];
    if (value !== undefined && value !== null) return false;
  }
  return true;
}

export interface LevelDefaults {
  readonly run: RunProperties;
  readonly paragraph: TextParagraphProps;
}

function withoutLevel(props: TextParagraphProps | undefined): TextParagraphProps | undefined {
  if (props?.level === undefined) return props;
  const rest: { -readonly [K in keyof TextParagraphProps]: TextParagraphProps[K] } = { ...props };
  delete rest.level;
  return rest;
}

function listEntry(list: readonly LevelStyle[] | undefined, level: number): LevelStyle | undefined {
  if (!list || list.length === 0) return undefined;
  return list[Math.min(level, list.length - 1)];
}

/** The master's placeholder that a layout's placeholder of this kind takes its styles from. */
function masterDefOf(deck: TextDeck, kind: string): PlaceholderDef | undefined {
  const textClass = textClassOf(kind);
  const wanted = textClass === "other" ? kind : textClass;
  return deck.master.placeholders?.find((d) => d.kind === wanted);
}

/**
 * A level's overrides above 0, nearest last: the master's placeholder's list style, then the
 * definition's own (the layout's, or the master's when the master itself is drawn).
 */
function levelOverrides(deck: TextDeck, def: PlaceholderDef | undefined, kind: string | undefined, level: number): LevelStyle[] {
  if (level === 0) return [];
  const fromMaster = kind === undefined ? undefined : masterDefOf(deck, def?.kind ?? kind)?.levels?.[level - 1];
  const own = def?.levels?.[level - 1];
  return [fromMaster, own].filter((l): l is LevelStyle => l !== undefined);
}

/**
 * The run and paragraph defaults of an outline level (0 is the first) of a placeholder of `kind`.
 * The first level takes the definition's own defaults; deeper levels lay the master's style of
 * the class, the master placeholder's style of that level and then the definition's override of
 * it over them. A subtitle is body text like any other: a layout that turns its bullets off for
 * the first level only leaves the master's bullets on the deeper ones. A placeholder its layout
 * has no definition for takes its styles from the master's placeholder of its kind, as its body
 * properties do.
 */
export function levelDefaults(deck: TextDeck, def: PlaceholderDef | undefined, level: number, kind?: string): LevelDefaults {
  const from = def ?? (kind === undefined ? undefined : masterDefOf(deck, kind));
  if (level === 0 || !from) return { run: from?.runDefaults ?? {}, paragraph: from?.paragraphDefaults ?? {} };
  const entry = listEntry(deck.master.textStyles?.[textClassOf(from.kind)], level);
  let run = overlayProps(from.runDefaults, entry?.run);
  let paragraph = overlayProps(from.paragraphDefaults, withoutLevel(entry?.paragraph));
  for (const override of levelOverrides(deck, from, from.kind, level)) {
    run = overlayProps(run, override.run);
    paragraph = overlayProps(paragraph, withoutLevel(override.paragraph));
  }
  return { run, paragraph };
}

/**
 * The run and paragraph defaults of text outside placeholders: the deck's default text style at
 * the level. A shape whose style gives its text a colour keeps that colour.
 */
export function plainTextDefaults(deck: TextDeck, level: number, ownColor: boolean): LevelDefaults {
  const entry = listEntry(deck.defaultTextStyle, level);
  const run: { -readonly [K in keyof RunProperties]: RunProperties[K] } = { ...entry?.run };
  if (ownColor) delete run.color;
  return { run, paragraph: withoutLevel(entry?.paragraph) ?? {} };
}

/**
 * Left margin and first-line indent of a level in EMU: for levels above 0 the definition's
 * override, else the master placeholder's; else the master's style of the definition's class (of
 * the shape's placeholder kind without a definition; "other" for shapes that are no placeholder).
 */
export function levelMargins(
  deck: TextDeck,
  def: PlaceholderDef | undefined,
  kind: string | undefined,
  level: number,
): { marginLeft?: number; indent?: number } {
  const overrides = levelOverrides(deck, def, def?.kind ?? kind, level).reverse();
  const entry = listEntry(deck.master.textStyles?.[textClassOf(def?.kind ?? kind)], level);
  const out: { marginLeft?: number; indent?: number } = {};
  const marginLeft = overrides.find((o) => o.marginLeft !== undefined)?.marginLeft ?? entry?.marginLeft;
  const indent = overrides.find((o) => o.indent !== undefined)?.indent ?? entry?.indent;
  if (marginLeft !== undefined) out.marginLeft = marginLeft;
  if (indent !== undefined) out.indent = indent;
  return out;
}

function isMajor(face: string): boolean {
  return face.startsWith("major");
}

// Office fonts that the desktop rarely has, and the freely installed families drawn with the same
// advance widths: with them a deck's lines break where they broke in the program that wrote it.
const METRIC_TWINS: readonly (readonly [prefix: string, twin: string])[] = [
  ["calibri", "Carlito"],
  ["cambria", "Caladea"],
  ["arial", '"Liberation Sans"'],
  ["times new roman", '"Liberation Serif"'],
  ["courier new", '"Liberation Mono"'],
];

function metricTwin(family: string): string | undefined {
  const name = family.toLowerCase();
  // Calibri Light and Cambria Math keep the twin of their family; "Arial Black" or "Arial Narrow"
  // have other widths, so the other names must match whole.
  return METRIC_TWINS.find(([prefix]) => (prefix === "calibri" || prefix === "cambria" ? name.startsWith(prefix) : name === prefix))?.[1];
}

/**
 * The CSS font-family list of a face. A family with a metric twin (Carlito for Calibri, Caladea for
 * Cambria, Liberation for Arial, Times New Roman and Courier New) gains it; a family that is not a
 * plain identifier is quoted with double quotes and backslashes removed, so a name read from a file
 * cannot break the font text that measuring and drawing use.
 */
export function fontStack(face: FontFace | undefined, theme: Theme | undefined): string {
  let family = "Calibri";
  if (face?.kind === "named") family = face.value;
  else if (face?.kind === "theme") family = theme?.fonts[face.value] || (isMajor(face.value) ? "Calibri Light" : "Calibri");
  else if (theme?.fonts.minorLatin) family = theme.fonts.minorLatin;
  const quoted = /^[A-Za-z0-9_-]+$/.test(family) ? family : `"${family.replace(/["\\]/g, "")}"`;
  const twin = metricTwin(family);
  return `${quoted}${twin ? `, ${twin}` : ""}, sans-serif`;
}

export interface StyleFallback {
  /** The shape's text colour or the table style's text colour, as CSS. */
  readonly color?: string | undefined;
  readonly bold?: boolean | undefined;
}

/** Maps fully inherited run properties to the style they draw with. */
export function runStyleResolver(
  theme: Theme | undefined,
  palette: Palette,
  fallback: StyleFallback = {},
): (props: RunProperties) => RunStyle {
  return (props) => {
    const style: { -readonly [K in keyof RunStyle]: RunStyle[K] } = {
      fontFamily: fontStack(props.font, theme),
      sizePx: ((props.size ?? 1800) / 100) * PX_PER_PT,
      bold: props.bold ?? fallback.bold ?? false,
      italic: props.italic ?? false,
      underline: props.underline !== undefined && props.underline !== "none",
      strike: props.strike ?? false,
      color: colorCss(props.color, palette) ?? fallback.color ?? (palette.dark1 ? `#${palette.dark1}` : "#000000"),
    };
    const highlight = colorCss(props.highlight, palette);
    if (highlight) style.highlight = highlight;
    if (props.verticalAlign === "superscript" || props.verticalAlign === "subscript") style.verticalAlign = props.verticalAlign;
    return style;
  };
}
