// The layout environment of a shape's text on a slide, a layout or the master, and the memo the
// renderer lays text out through.
import type { Color, PlaceholderDef, Presentation, RunProperties, Shape, Slide, TextBody, TextParagraphProps } from "../../model";
import { currentLocale } from "../../services/i18n/locale";
import { colorCss, themePalette, type Palette } from "../../color/color";
import { defaultColorMap } from "../../color/colorMap";
import { layoutTextBody } from "./body";
import { fieldDisplayText } from "./fields";
import { measureText } from "./measure";
import {
  levelDefaults,
  levelMargins,
  overlayProps,
  placeholderDefOf,
  plainTextDefaults,
  runStyleResolver,
  setsNothing,
  type LevelDefaults,
  type TextDeck,
} from "./styles";
import type { LevelMarginsPx, RunStyle, TextLayout, TextLayoutEnv } from "./types";
import { DEFAULT_RUN_SIZE, EMU_PER_PX } from "./types";

/** What text layout needs of a render: the deck, the slide drawn and where it is drawn. */
export interface TextContext {
  readonly deck: TextDeck;
  /** The slide, or the master-view pseudo-slide naming the layout drawn. */
  readonly slide: Pick<Slide, "layout">;
  readonly palette: Palette;
  /** Drawing the master itself. */
  readonly asMaster?: boolean;
  /** 1-based in deck order; none outside it. */
  readonly slideNumber?: number | undefined;
  /** The interface language; the page's current one when absent. */
  readonly language?: string;
  readonly measure?: (text: string, font: string) => number;
}

const hyperlinkColor: Color = { kind: "theme", value: { slot: "hyperlink", tint: 0 } };
const baseRun: RunProperties = { size: DEFAULT_RUN_SIZE };

/** Where a shape's text takes its styles from: shared by every shape with the same sources. */
interface StyleSource {
  readonly runStyle: TextLayoutEnv["runStyle"];
  readonly paragraphProps: TextLayoutEnv["paragraphProps"];
  readonly margins: NonNullable<TextLayoutEnv["margins"]>;
  readonly linkColor: string;
  /** fieldText by slide number and language. */
  readonly fields: Map<string, NonNullable<TextLayoutEnv["fieldText"]>>;
}

// Style sources by deck, then by palette, placeholder definition (or the placeholder kind of a
// shape without one) and fallback text colour. Sharing them lets every shape of one placeholder
// resolve a run style once, and lets the layout's preparation cache recognise them.
const sourcesByDeck = new WeakMap<TextDeck, Map<string, StyleSource>>();
const paletteKeys = new WeakMap<Palette, string>();
const defKeys = new WeakMap<PlaceholderDef, number>();
let nextDefKey = 1;

function paletteKey(palette: Palette): string {
  let key = paletteKeys.get(palette);
  if (key === undefined) paletteKeys.set(palette, (key = JSON.stringify(palette)));
  return key;
}

function defKey(def: PlaceholderDef | undefined, kind: string | undefined): string {
  if (!def) return `-${kind ?? ""}`;
  let key = defKeys.get(def);
  if (key === undefined) defKeys.set(def, (key = nextDefKey++));
  return String(key);
}

function styleSource(ctx: TextContext, def: PlaceholderDef | undefined, shape: Shape): StyleSource {
  let perDeck = sourcesByDeck.get(ctx.deck);
  if (!perDeck) sourcesByDeck.set(ctx.deck, (perDeck = new Map()));
  const key = `${paletteKey(ctx.palette)}|${defKey(def, shape.placeholder)}|${shape.textColor ? JSON.stringify(shape.textColor) : ""}`;
  const found = perDeck.get(key);
  if (found) return found;
  // Text that neither it nor its shape colours is drawn in tx1 of the map its deck holds.
  const textColor: Color = shape.textColor ?? {
    kind: "theme",
    value: { slot: (ctx.deck.master.colorMap ?? defaultColorMap).tx1, tint: 0 },
  };
  const resolve = runStyleResolver(ctx.deck.theme, ctx.palette, { color: colorCss(textColor, ctx.palette) });
  const defaults = new Map<number, LevelDefaults>();
  const margins = new Map<number, LevelMarginsPx>();
  // Run styles by level, then by the run's properties (runs without any share one resolution but
  // each gets a style of its own, as runs of different styles are drawn apart).
  const styles = new Map<number, WeakMap<RunProperties, RunStyle>>();
  const plainStyles = new Map<number, RunStyle>();
  const resolveAt = (props: RunProperties, level: number) => resolve(overlayProps(overlayProps(baseRun, defaultsOf(level).run), props));
  const defaultsOf = (level: number) => {
    let found = defaults.get(level);
    if (!found)
      defaults.set(
        level,
        (found = shape.placeholder
          ? levelDefaults(ctx.deck, def, level, shape.placeholder)
          : plainTextDefaults(ctx.deck, level, shape.textColor !== undefined)),
      );
    return found;
  };
  const source: StyleSource = {
    runStyle: (props, level) => {
      if (setsNothing(props)) {
        let plain = plainStyles.get(level);
        if (!plain) plainStyles.set(level, (plain = resolveAt(props, level)));
        return { ...plain };
      }
      let perLevel = styles.get(level);
      if (!perLevel) styles.set(level, (perLevel = new WeakMap()));
      let style = perLevel.get(props);
      if (!style) perLevel.set(props, (style = resolveAt(props, level)));
      return style;
    },
    paragraphProps: (props: TextParagraphProps) => overlayProps(defaultsOf(props.level ?? 0).paragraph, props),
    linkColor: colorCss(hyperlinkColor, ctx.palette) ?? "#0563C1",
    margins: (level) => {
      let found = margins.get(level);
      if (!found) {
        const emu = levelMargins(ctx.deck, def, shape.placeholder, level);
        const px: { marginLeft?: number; indent?: number } = {};
        if (emu.marginLeft !== undefined) px.marginLeft = emu.marginLeft / EMU_PER_PX;
        if (emu.indent !== undefined) px.indent = emu.indent / EMU_PER_PX;
        margins.set(level, (found = px));
      }
      return found;
    },
    fields: new Map(),
  };
  perDeck.set(key, source);
  return source;
}

/**
 * A run's properties with every value it inherits at its paragraph's level: from the placeholder,
 * the layout, the master and the theme for placeholder text, from the deck's default text style
 * otherwise, and the default size under them all.
 */
export function inheritedRunProps(ctx: TextContext, shape: Shape, props: RunProperties, level: number): RunProperties {
  const def = placeholderDefOf(ctx.deck, ctx.slide.layout, shape, ctx.asMaster ?? false);
  const defaults = shape.placeholder
    ? levelDefaults(ctx.deck, def, level, shape.placeholder)
    : plainTextDefaults(ctx.deck, level, shape.textColor !== undefined);
  return overlayProps(overlayProps(baseRun, defaults.run), props);
}

export function shapeTextEnv(ctx: TextContext, shape: Shape, width: number, height: number): TextLayoutEnv {
  const def = placeholderDefOf(ctx.deck, ctx.slide.layout, shape, ctx.asMaster ?? false);
  const source = styleSource(ctx, def, shape);
  const language = ctx.language ?? currentLocale();
  const fieldsKey = `${ctx.slideNumber ?? ""}|${language}`;
  let fieldText = source.fields.get(fieldsKey);
  if (!fieldText) {
    const slideNumber = ctx.slideNumber;
    source.fields.set(fieldsKey, (fieldText = (field, stored) => fieldDisplayText(field, slideNumber, stored, language)));
  }
  return {
    width,
    height,
    measure: ctx.measure ?? measureText,
    runStyle: source.runStyle,
    paragraphProps: source.paragraphProps,
    fieldText,
    linkColor: source.linkColor,
    margins: source.margins,
  };
}

/** The text context of a slide of a presentation, with the slide's design and its number. */
export function textContextOf(pres: Presentation, slide: Slide, language?: string): TextContext {
  const design = slide.design !== undefined ? pres.designs?.find((d) => d.id === slide.design) : undefined;
  const deck: TextDeck = design ?? pres;
  const index = pres.slides.findIndex((s) => s.id === slide.id);
  return {
    deck,
    slide,
    palette: themePalette(deck.theme),
    slideNumber: index >= 0 ? index + 1 : undefined,
    ...(language !== undefined ? { language } : {}),
  };
}

interface Memo {
  readonly key: string;
  readonly deck: TextDeck;
  readonly palette: Palette;
  readonly layout: TextLayout;
}

const memo = new WeakMap<TextBody, Memo>();

/**
 * A shape's text layout, laid out again only when the body, the box, the placeholder, the deck,
 * the palette, the slide's layout, the master flag or the slide number change.
 */
export function shapeTextLayout(ctx: TextContext, shape: Shape, body: TextBody, width: number, height: number): TextLayout {
  const key = [
    width,
    height,
    shape.placeholder,
    shape.placeholderIdx,
    shape.textColor && JSON.stringify(shape.textColor),
    ctx.slide.layout,
    ctx.asMaster ?? false,
    ctx.slideNumber,
    ctx.language,
  ].join("|");
  const found = memo.get(body);
  if (found && found.key === key && found.deck === ctx.deck && found.palette === ctx.palette) return found.layout;
  const layout = layoutTextBody(body, shapeTextEnv(ctx, shape, width, height));
  memo.set(body, { key, deck: ctx.deck, palette: ctx.palette, layout });
  return layout;
}
