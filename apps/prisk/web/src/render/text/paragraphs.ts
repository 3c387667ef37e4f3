// Breaking paragraphs into lines and placing their fragments, bullets and spacing, at a given font
// scale and line reduction. Columns, anchoring, rotation and overflow are layoutTextBody's.
import type { Insets, TextBody, TextParagraphProps, TextSpacing } from "../../model";
import { bulletLabels } from "./bullets";
import { cssFont, knownWidths } from "./measure";
import type { ParagraphLayout, RunStyle, TextFragment, TextLayout, TextLayoutEnv } from "./types";
import { BASELINE, EMU_PER_PX, LEVEL_INDENT_PX, LINE_HEIGHT_FACTOR, PX_PER_PT } from "./types";

const defaultInsets: Insets = { left: 91440, top: 45720, right: 91440, bottom: 45720 };

export interface InsetsPx {
  readonly left: number;
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
}

export function insetsPx(insets: Insets | undefined): InsetsPx {
  const i = insets ?? defaultInsets;
  return { left: i.left / EMU_PER_PX, top: i.top / EMU_PER_PX, right: i.right / EMU_PER_PX, bottom: i.bottom / EMU_PER_PX };
}

type Token = { readonly kind: "break"; readonly style: RunStyle } | Measured;

/** A word or a run of blanks, with its width at the scale it was last measured at. */
interface Measured {
  readonly kind: "space" | "word";
  readonly text: string;
  readonly style: RunStyle;
  scale: number;
  width: number;
}

/** Placed text of one style: a line's words and the blanks between them. */
interface Segment {
  text: string;
  readonly style: RunStyle;
  width: number;
}

interface Line {
  /** Placed up to its last word, joined where neighbours share a style. */
  readonly segments: Segment[];
  /** Blanks placed after the last word: they count until the line ends, then are dropped. */
  readonly blanks: Measured[];
  /** Every placed width, blanks after the last word included. */
  width: number;
  /** The style of the explicit break that opened or closed the line. */
  breakStyle: RunStyle | undefined;
}

/** White space as the regular expression class \s has it (no code point above U+FFFF is one). */
function isSpace(unit: number): boolean {
  if (unit <= 0x20) return unit === 0x20 || (unit >= 0x09 && unit <= 0x0d);
  if (unit < 0xa0) return false;
  return (
    unit === 0xa0 ||
    unit === 0x1680 ||
    (unit >= 0x2000 && unit <= 0x200a) ||
    unit === 0x2028 ||
    unit === 0x2029 ||
    unit === 0x202f ||
    unit === 0x205f ||
    unit === 0x3000 ||
    unit === 0xfeff
  );
}

/** Splits a run's text into line breaks (a line feed or vertical tab each), blanks and words. */
function tokens(text: string, style: RunStyle, out: Token[]): void {
  const n = text.length;
  let i = 0;
  while (i < n) {
    const unit = text.charCodeAt(i);
    if (unit === 0x0a || unit === 0x0b) {
      out.push({ kind: "break", style });
      i++;
      continue;
    }
    const space = isSpace(unit);
    let end = i + 1;
    while (end < n) {
      const next = text.charCodeAt(end);
      if (space ? next === 0x0a || next === 0x0b || !isSpace(next) : isSpace(next)) break;
      end++;
    }
    out.push({ kind: space ? "space" : "word", text: text.slice(i, end), style, scale: -1, width: 0 });
    i = end;
  }
}

function fontSizeOf(style: RunStyle, scale: number): number {
  return style.sizePx * scale * (style.verticalAlign ? 0.65 : 1);
}

function spacingPx(spacing: TextSpacing | undefined, scale: number, base: number): number {
  if (!spacing) return 0;
  return spacing.kind === "points" ? (spacing.value / 100) * PX_PER_PT * scale : (spacing.value / 100000) * LINE_HEIGHT_FACTOR * base;
}

function fontStyleOf(style: RunStyle): TextFragment["fontStyle"] {
  if (style.italic) return style.bold ? "italic bold" : "italic";
  return style.bold ? "bold" : "normal";
}

function decorationOf(style: RunStyle): string {
  if (style.underline) return style.strike ? "underline line-through" : "underline";
  return style.strike ? "line-through" : "";
}

function joinSegment(segments: Segment[], text: string, style: RunStyle, width: number): void {
  const last = segments[segments.length - 1];
  if (last && last.style === style) {
    last.text += text;
    last.width += width;
  } else segments.push({ text, style, width });
}

interface PreparedParagraph {
  readonly props: TextParagraphProps;
  readonly level: number;
  readonly base: RunStyle;
  readonly tokens: readonly Token[];
  readonly hasText: boolean;
  readonly label: string | undefined;
}

interface Prepared {
  readonly paragraphs: readonly PreparedParagraph[];
  /** Lines broken at a scale and box width. */
  readonly broken: Map<string, Broken>;
}

/** A line ready to be stacked: fragment tops are kept relative to the line's middle. */
interface LineBox {
  /** Space before its paragraph (first line) and after it (last line). */
  before: number;
  after: number;
  /** Line height before line reduction. */
  readonly height: number;
  /** Each with its glyph box top from the line's middle as its y. */
  readonly fragments: readonly TextFragment[];
}

/** A body broken into lines at one scale: stacking at any line reduction is cheap from here. */
export interface Broken {
  readonly paragraphs: readonly ParagraphLayout[];
  readonly lines: readonly LineBox[];
  readonly top: number;
  readonly bottom: number;
}

// Styles, labels and tokens depend on the body and on where the environment takes its styles
// from, not on the box or the scale: the shrink search, and a table row grown to its text, lay one
// body out again over the same preparation, and a token keeps its width for the steps that share a
// scale. The environment's runStyle function stands for its style sources (runStyle,
// paragraphProps, margins and linkColor are made together), its fieldText for the field texts,
// its measure for the widths.
const preparedBodies = new WeakMap<object, WeakMap<object, unknown>>();

/** The WeakMap under a chain of keys, made on the way. */
function nested(root: WeakMap<object, WeakMap<object, unknown>>, keys: readonly object[]): WeakMap<object, unknown> {
  let map = root as WeakMap<object, unknown>;
  for (const key of keys) {
    let next = map.get(key) as WeakMap<object, unknown> | undefined;
    if (!next) map.set(key, (next = new WeakMap()));
    map = next;
  }
  return map;
}

function prepare(body: TextBody, env: TextLayoutEnv): Prepared {
  const perEnv = nested(preparedBodies, [env.runStyle, env.fieldText ?? env.runStyle, env.measure]) as WeakMap<TextBody, Prepared>;
  const found = perEnv.get(body);
  if (found) return found;
  const resolved = body.paragraphs.map((p) => env.paragraphProps(p.props ?? {}));
  const labels = bulletLabels(resolved.map((p) => ({ bullet: p.bullet, level: p.level ?? 0 })));
  const paragraphs = body.paragraphs.map((paragraph, index): PreparedParagraph => {
    const props = resolved[index] ?? {};
    const level = props.level ?? 0;
    const all: Token[] = [];
    let base: RunStyle | undefined;
    let hasText = false;
    for (const run of paragraph.runs) {
      let style = env.runStyle(run.props ?? {}, level);
      if (run.hyperlink) style = { ...style, underline: true, color: env.linkColor ?? style.color, link: run.hyperlink };
      const text = run.field && env.fieldText ? env.fieldText(run.field, run.text) : run.text;
      base ??= style;
      if (text.length > 0) hasText = true;
      tokens(text, style, all);
    }
    // An empty paragraph's line takes the size of its end mark.
    base ??= env.runStyle(paragraph.endProps ?? {}, level);
    return { props, level, base, tokens: all, hasText, label: labels[index] };
  });
  const prepared = { paragraphs, broken: new Map() };
  perEnv.set(body, prepared);
  return prepared;
}

/** The body's lines at a font scale in the environment's box width (cached with the preparation). */
export function breakLines(body: TextBody, env: TextLayoutEnv, fontScale: number): Broken {
  const prepared = prepare(body, env);
  const key = `${fontScale}|${env.width}`;
  let broken = prepared.broken.get(key);
  if (!broken) prepared.broken.set(key, (broken = breakPrepared(prepared, body, env, fontScale)));
  return broken;
}

/** The content height of broken lines at a line reduction, insets included. */
export function brokenHeight(broken: Broken, lineReduction: number): number {
  let y = broken.top + broken.bottom;
  for (const line of broken.lines) y += line.before + line.height * (1 - lineReduction) + line.after;
  return y;
}

/** Stacks broken lines at a line reduction. */
export function stackLines(broken: Broken, fontScale: number, lineReduction: number): TextLayout {
  const fragments: TextFragment[] = [];
  let y = 0;
  for (const line of broken.lines) {
    y += line.before;
    const h = line.height * (1 - lineReduction);
    const middle = broken.top + y + h / 2;
    for (const fragment of line.fragments) fragments.push({ ...fragment, y: middle + fragment.y });
    y += h + line.after;
  }
  return {
    fragments,
    paragraphs: broken.paragraphs,
    height: y + broken.top + broken.bottom,
    scale: fontScale,
    lineReduction,
    overflow: false,
  };
}

export function layoutParagraphs(body: TextBody, env: TextLayoutEnv, fontScale: number, lineReduction: number): TextLayout {
  return stackLines(breakLines(body, env, fontScale), fontScale, lineReduction);
}

/** Where a paragraph's bullet, first line and further lines start, with its spacing, at a font scale. */
interface Placement {
  readonly layout: ParagraphLayout;
  readonly bulletWidth: number;
  /** Where the first line's text starts. */
  readonly first: number;
  readonly fixed: number | undefined;
  readonly factor: number;
}

function placeParagraph(paragraph: PreparedParagraph, env: TextLayoutEnv, s: number): Placement {
  const { props, level, base, label } = paragraph;
  const D = base.sizePx * s;
  const spacing = props.lineSpacing;
  const fixed = spacing?.kind === "points" ? (spacing.value / 100) * PX_PER_PT * s : undefined;
  const factor = spacing?.kind === "percent" ? spacing.value / 100000 : 1;
  const margins = env.margins?.(level);
  const marginLeft = margins?.marginLeft;
  const indent = margins?.indent ?? 0;
  const O = marginLeft !== undefined ? Math.max(0, marginLeft + indent) : level * LEVEL_INDENT_PX;
  let X: number;
  let bulletWidth = 0;
  if (label !== undefined) {
    bulletWidth = env.measure(label, cssFont(base.italic, base.bold, D, base.fontFamily));
    X =
      marginLeft !== undefined && indent < 0
        ? Math.max(marginLeft, O + bulletWidth + 0.1 * D)
        : O + Math.max(bulletWidth + 0.4 * D, 1.1 * D);
  } else {
    X = marginLeft !== undefined && indent > 0 ? marginLeft : O;
  }
  const alignment = props.alignment === undefined || props.alignment === "justify" ? "left" : props.alignment;
  const layout: ParagraphLayout = {
    level,
    indent: O,
    textX: X,
    label,
    bulletStyle: base,
    baseSize: D,
    spaceBefore: spacingPx(props.spacingBefore, s, D),
    spaceAfter: spacingPx(props.spacingAfter, s, D),
    lineHeight: fixed !== undefined ? { fixed } : { factor },
    alignment,
  };
  return { layout, bulletWidth, first: label !== undefined ? X : O, fixed, factor };
}

/**
 * The paragraphs' placement at a font scale without breaking their lines: what a page element
 * that flows the text itself needs (the text editing overlay).
 */
export function paragraphLayouts(body: TextBody, env: TextLayoutEnv, fontScale: number): ParagraphLayout[] {
  return prepare(body, env).paragraphs.map((p) => placeParagraph(p, env, fontScale).layout);
}

function breakPrepared(prepared: Prepared, body: TextBody, env: TextLayoutEnv, fontScale: number): Broken {
  const s = fontScale;
  const insets = insetsPx(body.props.insets);
  const wrap = body.props.wrap ?? true;
  const content = Math.max(1, env.width - insets.left - insets.right);
  const boxes: LineBox[] = [];
  const paragraphs: ParagraphLayout[] = [];
  // Widths by style, then by text, from the widths known for the style's font.
  const widths = new Map<RunStyle, { readonly font: string; readonly known: Map<string, number> }>();
  const measure = env.measure;
  const widthOf = (text: string, style: RunStyle) => {
    let byStyle = widths.get(style);
    if (!byStyle) {
      const font = cssFont(style.italic, style.bold, fontSizeOf(style, s), style.fontFamily);
      byStyle = { font, known: knownWidths(measure, font) };
      widths.set(style, byStyle);
    }
    let width = byStyle.known.get(text);
    if (width === undefined) byStyle.known.set(text, (width = measure(text, byStyle.font)));
    return width;
  };

  prepared.paragraphs.forEach((prepared, index) => {
    const { base, tokens: all, hasText, label } = prepared;
    const { layout, bulletWidth, first: F, fixed, factor } = placeParagraph(prepared, env, s);
    const { indent: O, textX: X, baseSize: D, spaceBefore, spaceAfter, alignment } = layout;
    const firstBox = boxes.length;
    paragraphs.push(layout);

    const lines: Line[] = [{ segments: [], blanks: [], width: 0, breakStyle: undefined }];
    let wrapped = false;
    const current = () => lines[lines.length - 1] as Line;
    const lineWidth = () => Math.max(1, content - (lines.length === 1 ? F : X));
    const newLine = (soft: boolean, breakStyle?: RunStyle) => {
      lines.push({ segments: [], blanks: [], width: 0, breakStyle });
      wrapped = soft;
    };
    const place = (text: string, style: RunStyle, width: number) => {
      const line = current();
      for (const blank of line.blanks) joinSegment(line.segments, blank.text, blank.style, blank.width);
      line.blanks.length = 0;
      joinSegment(line.segments, text, style, width);
      line.width += width;
    };
    for (const token of all) {
      if (token.kind === "break") {
        current().breakStyle = token.style;
        newLine(false, token.style);
        continue;
      }
      const line = current();
      if (token.scale !== s) {
        token.width = widthOf(token.text, token.style);
        token.scale = s;
      }
      const w = token.width;
      if (token.kind === "space") {
        if (wrap && wrapped && line.segments.length === 0 && line.blanks.length === 0) continue;
        line.blanks.push(token);
        line.width += w;
        continue;
      }
      if (!wrap || line.width + w <= lineWidth()) {
        place(token.text, token.style, w);
        continue;
      }
      if (w > lineWidth()) {
        // Longer than a whole line: as many code points as fit, at least one on an empty line.
        let rest = [...token.text];
        while (rest.length > 0) {
          const available = lineWidth() - current().width;
          let n = 0;
          let width = 0;
          while (n < rest.length) {
            const next = widthOf(rest.slice(0, n + 1).join(""), token.style);
            if (next > available) break;
            n++;
            width = next;
          }
          if (n === 0) {
            if (current().segments.length > 0) {
              newLine(true);
              continue;
            }
            n = 1;
            width = widthOf(rest[0] ?? "", token.style);
          }
          place(rest.slice(0, n).join(""), token.style, width);
          rest = rest.slice(n);
          if (rest.length > 0) newLine(true);
        }
        continue;
      }
      newLine(true);
      place(token.text, token.style, w);
    }

    lines.forEach((line, lineIndex) => {
      for (let b = line.blanks.length - 1; b >= 0; b--) line.width -= (line.blanks[b] as Measured).width;
      const merged = line.segments;
      let L = merged.length > 0 ? -Infinity : line.breakStyle ? line.breakStyle.sizePx * s : D;
      for (const m of merged) L = Math.max(L, m.style.sizePx * s);
      const H = fixed ?? L * LINE_HEIGHT_FACTOR * factor;
      // The glyph box top from the line's middle: the baseline lies (H − L)/2 + 0.85 L below the top.
      const baseline = -L / 2 + BASELINE * L;
      const placed: TextFragment[] = [];
      const start = lineIndex === 0 ? F : X;
      const free = Math.max(1, content - start) - line.width;
      // A line that does not wrap keeps its alignment about the box even when it is wider than the
      // box: centred text then runs out on both sides evenly, right-aligned text on the left.
      const aligned = alignment === "center" ? free / 2 : alignment === "right" ? free : 0;
      const offset = wrap ? Math.max(0, aligned) : aligned;
      let x = insets.left + start + offset;
      if (lineIndex === 0 && label !== undefined && hasText) {
        placed.push({
          x: insets.left + O + offset,
          y: baseline - BASELINE * D,
          text: label,
          fontFamily: base.fontFamily,
          fontSize: D,
          fontStyle: fontStyleOf(base),
          textDecoration: "",
          fill: base.color,
          width: bulletWidth,
          para: index,
        });
      }
      for (const m of merged) {
        const size = fontSizeOf(m.style, s);
        const shift = m.style.verticalAlign === "superscript" ? -0.35 * L : m.style.verticalAlign === "subscript" ? 0.12 * L : 0;
        const fragment: { -readonly [K in keyof TextFragment]: TextFragment[K] } = {
          x,
          y: baseline - BASELINE * size + shift,
          text: m.text,
          fontFamily: m.style.fontFamily,
          fontSize: size,
          fontStyle: fontStyleOf(m.style),
          textDecoration: decorationOf(m.style),
          fill: m.style.color,
          width: m.width,
          para: index,
        };
        if (m.style.highlight) fragment.highlight = m.style.highlight;
        if (m.style.link) fragment.link = m.style.link;
        placed.push(fragment);
        x += m.width;
      }
      boxes.push({ before: 0, after: 0, height: H, fragments: placed });
    });
    (boxes[firstBox] as LineBox).before = spaceBefore;
    (boxes[boxes.length - 1] as LineBox).after = spaceAfter;
  });

  return { paragraphs, lines: boxes, top: insets.top, bottom: insets.bottom };
}
