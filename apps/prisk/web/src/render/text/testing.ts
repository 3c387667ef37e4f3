// Small bodies and an estimating environment for the text layout tests: every run is 20 px high
// unless it sets a size (hundredths of a point), and every code point half its size wide.
import type { BodyProps, RunProperties, TextBody, TextParagraph, TextParagraphProps } from "../../model";
import { estimateText } from "./measure";
import type { RunStyle, TextLayoutEnv } from "./types";

export const noInsets = { left: 0, top: 0, right: 0, bottom: 0 };

export function styleOf(props: RunProperties): RunStyle {
  const style: RunStyle = {
    fontFamily: "F",
    sizePx: ((props.size ?? 1500) / 100) * (96 / 72),
    bold: props.bold ?? false,
    italic: false,
    underline: false,
    strike: false,
    color: "#000000",
  };
  return props.verticalAlign === "superscript" || props.verticalAlign === "subscript"
    ? { ...style, verticalAlign: props.verticalAlign }
    : style;
}

export function estimateEnv(width: number, height: number, extra: Partial<TextLayoutEnv> = {}): TextLayoutEnv {
  const styles = new Map<RunProperties, RunStyle>();
  return {
    width,
    height,
    measure: estimateText,
    runStyle: (props) => {
      let style = styles.get(props);
      if (!style) styles.set(props, (style = styleOf(props)));
      return style;
    },
    paragraphProps: (props: TextParagraphProps) => props,
    ...extra,
  };
}

/** A paragraph of one run per text; a string gives a plain one. */
export function para(texts: string | readonly string[], props?: TextParagraphProps, runProps?: RunProperties): TextParagraph {
  const runs = (typeof texts === "string" ? [texts] : texts).map((text) => ({ text, ...(runProps ? { props: runProps } : {}) }));
  return { ...(props ? { props } : {}), runs };
}

export function body(paragraphs: readonly (TextParagraph | string)[], props: BodyProps = {}): TextBody {
  return { props: { insets: noInsets, ...props }, paragraphs: paragraphs.map((p) => (typeof p === "string" ? para(p) : p)) };
}
