// Where the text editing overlay lies and what it shows: the box of the edited shape on the slide,
// the text rectangle inside it, the body laid out as the slide renderer lays it out, its
// paragraphs as rich text and the prompt of an empty placeholder.
import { textRectOf } from "../../geometry/outline";
import type { Presentation, RunProperties, Shape, ShapePaths, Slide, TextBody } from "../../model";
import { tableLayoutOf } from "../../render/table";
import { deckViewOf, slideNumberOf, withDesign, type DeckView } from "../../render/slide/deck";
import { paletteOf } from "../../render/slide/RenderContext";
import { autofitPatch, resizeToFitText } from "../../render/text/autofit";
import { layoutTextBody } from "../../render/text/body";
import { cssFont } from "../../render/text/measure";
import { insetsPx, paragraphLayouts, type InsetsPx } from "../../render/text/paragraphs";
import { isEmptyBody, promptBody } from "../../render/text/prompt";
import { shapeTextEnv, shapeTextLayout, type TextContext } from "../../render/text/shapeEnv";
import { placeholderDefOf } from "../../render/text/styles";
import type { ParagraphLayout, RunStyle, TextLayoutEnv } from "../../render/text/types";
import { EMU_PER_PX, LINE_HEIGHT_FACTOR } from "../../render/text/types";
import type { EditingSession, MasterTarget } from "../../store/EditorState";
import { findShape } from "../../store/findShape";
import type { RichParagraph, RichRun } from "./richTextDom";

type CellAt = { readonly row: number; readonly col: number };

export interface OverlayInput {
  readonly pres: Presentation;
  /** The current slide, or the master-view pseudo-slide. */
  readonly slide: Slide;
  readonly masterView: MasterTarget | undefined;
  readonly session: EditingSession;
  /** The session's body (its edited body, or the one rebuilt from its text). */
  readonly body: TextBody;
  /** The outline entry of the edited shape, for its text rectangle. */
  readonly entry: ShapePaths | null | undefined;
  readonly translate: (key: string) => string;
}

export interface Box {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

export interface OverlayGeometry {
  /** The shape's box on the slide, in slide pixels, turned by `rotation` degrees about its centre. */
  readonly box: Box;
  readonly rotation: number;
  /** The text rectangle inside the box. */
  readonly rect: Box;
  readonly cell: { readonly row: number; readonly col: number } | undefined;
  readonly body: TextBody;
  /** The paragraphs' placement; the text flows in the page. */
  readonly placed: Placed;
  readonly env: TextLayoutEnv;
  readonly insets: InsetsPx;
  readonly vert: string;
  readonly anchor: "top" | "middle" | "bottom";
  readonly wrap: boolean;
  readonly columns: number;
  /** Pixels. */
  readonly columnSpacing: number;
  readonly paragraphs: readonly RichParagraph[];
  /** For stacked text: the width of the widest character plus a pixel. */
  readonly stackedWidth: number | undefined;
  readonly prompt: readonly RichParagraph[] | undefined;
}

/** What the page needs of a body's layout: its paragraphs placed at its font scale and line reduction. */
export interface Placed {
  readonly paragraphs: readonly ParagraphLayout[];
  readonly scale: number;
  readonly lineReduction: number;
}

/**
 * The paragraphs of a body placed as its layout places them: at the stored shrink of a fitted
 * body, or at the one a full layout finds when none is stored.
 */
function placedOf(ctx: TextContext, shape: Shape, body: TextBody, w: number, h: number, env: TextLayoutEnv): Placed {
  const props = body.props;
  if (props.autofit === "shrink" && props.fontScale === undefined && props.lineReduction === undefined) {
    const laid = shapeTextLayout(ctx, shape, body, w, h);
    return { paragraphs: laid.paragraphs, scale: laid.scale, lineReduction: laid.lineReduction };
  }
  const shrink = props.autofit === "shrink";
  const scale = shrink ? (props.fontScale ?? 100000) / 100000 : 1;
  const lineReduction = shrink ? (props.lineReduction ?? 0) / 100000 : 0;
  const flowed = props.vert === "stacked" ? { ...body, props: { ...props, wrap: true } } : body;
  return { paragraphs: paragraphLayouts(flowed, env, scale), scale, lineReduction };
}

/** A render's text context for the slide, layout or master being edited. */
function textContext(pres: Presentation, slide: Slide, masterView: MasterTarget | undefined): TextContext {
  const base: DeckView = deckViewOf(pres);
  const deck = masterView ? base : withDesign(base, slide);
  return {
    deck,
    slide,
    palette: paletteOf(deck.theme),
    asMaster: masterView?.kind === "master",
    slideNumber: masterView ? undefined : slideNumberOf(deck, slide.id),
  };
}

const px = (n: number) => `${Math.round(n * 1000) / 1000}px`;

/** A run's CSS at the layout's font scale. */
export function runStyleCss(style: RunStyle, scale: number): Record<string, string> {
  const full = style.sizePx * scale;
  const css: Record<string, string> = {
    "font-family": style.fontFamily,
    "font-size": px(style.verticalAlign ? full * 0.65 : full),
    "font-weight": style.bold ? "700" : "400",
    "font-style": style.italic ? "italic" : "normal",
    color: style.color,
  };
  const decoration = [style.underline ? "underline" : "", style.strike ? "line-through" : ""].filter(Boolean).join(" ");
  css["text-decoration"] = decoration || "none";
  if (style.highlight) css["background-color"] = style.highlight;
  if (style.verticalAlign === "superscript") css["vertical-align"] = px(full * 0.35);
  else if (style.verticalAlign === "subscript") css["vertical-align"] = px(-full * 0.12);
  return css;
}

/** A paragraph's block CSS from its layout. */
function paragraphCss(p: ParagraphLayout, lineReduction: number): Record<string, string> {
  const keep = 1 - lineReduction;
  return {
    "padding-left": px(p.textX),
    "text-indent": px(p.indent - p.textX),
    "padding-top": px(p.spaceBefore),
    "padding-bottom": px(p.spaceAfter),
    "line-height": "fixed" in p.lineHeight ? px(p.lineHeight.fixed * keep) : String(p.lineHeight.factor * LINE_HEIGHT_FACTOR * keep),
    "text-align": p.alignment,
    color: p.bulletStyle.color,
  };
}

/** A run's resolved style, a hyperlink's coloured and underlined as the layout draws it. */
function styleOf(env: TextLayoutEnv, props: RunProperties | undefined, level: number, linked: boolean): RunStyle {
  const style = env.runStyle(props ?? {}, level);
  return linked ? { ...style, underline: true, color: env.linkColor ?? style.color } : style;
}

/** The body's paragraphs as rich text, styled from its layout. */
export function richParagraphs(body: TextBody, layout: Placed, env: TextLayoutEnv): RichParagraph[] {
  return body.paragraphs.map((paragraph, index): RichParagraph => {
    const laid = layout.paragraphs[index];
    const level = laid?.level ?? env.paragraphProps(paragraph.props ?? {}).level ?? 0;
    const runs = paragraph.runs.map((run): RichRun => ({
      text: run.text,
      style: runStyleCss(styleOf(env, run.props, level, run.hyperlink !== undefined), layout.scale),
      ...(run.hyperlink ? { link: true } : {}),
      ...(run.field ? { field: run.field.kind } : {}),
    }));
    if (!laid) return { level, runs };
    const base = laid.bulletStyle;
    const font = cssFont(base.italic, base.bold, laid.baseSize, base.fontFamily);
    return {
      level,
      runs,
      style: paragraphCss(laid, layout.lineReduction),
      emptyFont: font,
      ...(laid.label !== undefined
        ? { bullet: { label: laid.label, width: px(Math.max(0, laid.textX - laid.indent)), font, color: base.color } }
        : {}),
    };
  });
}

/** The widest single character of the body at the layout's scale, plus a pixel, rounded up. */
function stackedWidthOf(body: TextBody, layout: Placed, env: TextLayoutEnv): number {
  let widest = 0;
  body.paragraphs.forEach((paragraph, index) => {
    const level = layout.paragraphs[index]?.level ?? 0;
    for (const run of paragraph.runs) {
      const style = styleOf(env, run.props, level, run.hyperlink !== undefined);
      const size = style.sizePx * layout.scale * (style.verticalAlign ? 0.65 : 1);
      const font = cssFont(style.italic, style.bold, size, style.fontFamily);
      for (const char of run.text) if (char !== "\n" && char !== "\v") widest = Math.max(widest, env.measure(char, font));
    }
  });
  return Math.ceil(widest + 1);
}

/** The frame of a shape on the slide: its own, moved by the positions of the groups around it. */
function slideBox(shape: Shape, parents: readonly Shape[]): Box {
  let { x, y } = shape.transform;
  for (const group of parents) {
    x += group.transform.x;
    y += group.transform.y;
  }
  return { x: x / EMU_PER_PX, y: y / EMU_PER_PX, w: shape.transform.w / EMU_PER_PX, h: shape.transform.h / EMU_PER_PX };
}

/**
 * The overlay of a table cell: the cell's rectangle from the table's layout, at the frame's place on
 * the slide, unturned; the whole cell is the text area and the cell's style gives the runs theirs.
 */
function cellGeometry(
  pres: Presentation,
  ctx: TextContext,
  shape: Shape,
  parents: readonly Shape[],
  cell: CellAt,
  body: TextBody,
): OverlayGeometry | undefined {
  if (shape.kind.kind !== "table") return undefined;
  const layout = tableLayoutOf(shape.kind.value, ctx.deck.theme, ctx.palette, pres.tableStyles);
  const laid = layout.cells.find((c) => c.row === cell.row && c.col === cell.col);
  if (!laid) return undefined;
  const frame = slideBox(shape, parents);
  const env = laid.env;
  // The cell grows with the text typed into it, as its row will once the text is stored.
  const h = Math.max(laid.h, layoutTextBody(body, env).height);
  const box = { x: frame.x + laid.x, y: frame.y + laid.y, w: laid.w, h };
  const placed: Placed = { paragraphs: paragraphLayouts(body, env, 1), scale: 1, lineReduction: 0 };
  const props = body.props;
  const vert = props.vert ?? "horizontal";
  return {
    box,
    rotation: 0,
    rect: { x: 0, y: 0, w: laid.w, h },
    cell,
    body,
    placed,
    env,
    insets: insetsPx(props.insets),
    vert,
    anchor: props.anchor ?? "top",
    wrap: true,
    columns: 1,
    columnSpacing: 0,
    paragraphs: richParagraphs(body, placed, env),
    stackedWidth: vert === "stacked" ? stackedWidthOf(body, placed, env) : undefined,
    prompt: undefined,
  };
}

export function overlayGeometry(input: OverlayInput): OverlayGeometry | undefined {
  const { pres, slide, session, masterView, entry, translate } = input;
  const found = findShape(slide.shapes, session.shape);
  if (!found) return undefined;
  const { shape, parents } = found;
  const ctx = textContext(pres, slide, masterView);
  if (session.cell) return cellGeometry(pres, ctx, shape, parents, session.cell, input.body);
  if (shape.kind.kind !== "auto") return undefined;
  const frame = shape.transform;
  const box = slideBox(shape, parents);
  let body = input.body;
  const def = placeholderDefOf(ctx.deck, slide.layout, shape, ctx.asMaster ?? false);
  if (def?.vertical && (body.props.vert ?? "horizontal") === "horizontal") body = { ...body, props: { ...body.props, vert: "rotate90" } };

  const rectIn = (w: number, h: number) => {
    const r = textRectOf(entry, frame, w, h);
    return { ...r, x: frame.flipH ? w - r.x - r.w : r.x, y: frame.flipV ? h - r.y - r.h : r.y };
  };
  let at = box;
  if (!masterView) {
    const first = rectIn(box.w, box.h);
    const textBox = { w: first.w * EMU_PER_PX, h: first.h * EMU_PER_PX };
    const props = autofitPatch(pres, slide, shape, body, textBox);
    if (props) body = { ...body, props };
    const size = parents.length === 0 ? resizeToFitText(pres, slide, shape, body, textBox) : undefined;
    if (size) at = { ...box, w: size.w / EMU_PER_PX, h: size.h / EMU_PER_PX };
  }
  return finish(at, rectIn(at.w, at.h));

  function finish(at: Box, text: Box): OverlayGeometry {
    const env = shapeTextEnv(ctx, shape, text.w, text.h);
    const placed = placedOf(ctx, shape, body, text.w, text.h, env);
    const props = body.props;
    const vert = props.vert ?? "horizontal";
    let prompt: RichParagraph[] | undefined;
    if (!masterView && session.text === "" && shape.placeholder !== undefined && isEmptyBody(body)) {
      const shown = promptBody(body, shape.placeholder, def, translate);
      if (shown) prompt = richParagraphs(shown, placedOf(ctx, shape, shown, text.w, text.h, env), env);
    }
    return {
      box: at,
      rotation: frame.rotationDeg ?? 0,
      rect: text,
      cell: undefined,
      body,
      placed,
      env,
      insets: insetsPx(props.insets),
      vert,
      anchor: props.anchor ?? "top",
      wrap: props.wrap ?? true,
      columns: vert === "stacked" ? 1 : Math.max(1, Math.floor(props.columns ?? 1)),
      columnSpacing: (props.columnSpacing ?? 0) / EMU_PER_PX,
      paragraphs: richParagraphs(body, placed, env),
      stackedWidth: vert === "stacked" ? stackedWidthOf(body, placed, env) : undefined,
      prompt,
    };
  }
}
