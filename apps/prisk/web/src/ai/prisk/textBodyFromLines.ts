// The text body an answer's lines become: paragraphs that did not change are kept as they are, the
// others take the formatting of the paragraph they replace.
import type { BodyProps, TextBody, TextParagraph } from "../../model";
import type { OutlineLine } from "./slideText";

/** What a new text body starts from: anchored at the top, wrapped, the usual insets, no autofit. */
export const newBodyProps: BodyProps = {
  anchor: "top",
  wrap: true,
  insets: { left: 91440, top: 45720, right: 91440, bottom: 45720 },
  autofit: "none",
};

const paragraphText = (p: TextParagraph) => p.runs.map((r) => r.text).join("");
const levelOf = (p: TextParagraph) => p.props?.level ?? 0;

function withLevel(props: TextParagraph["props"], level: number): TextParagraph["props"] | undefined {
  const next: Record<string, unknown> = { ...props };
  if (level === 0) delete next["level"];
  else next["level"] = level;
  return Object.keys(next).length === 0 ? undefined : next;
}

export function textBodyFromLines(old: TextBody | undefined, lines: readonly OutlineLine[]): TextBody {
  const wanted = lines.length === 0 ? [{ level: 0, text: "" }] : lines;
  const before = old?.paragraphs ?? [];
  const paragraphs = wanted.map((line, i): TextParagraph => {
    const same = before[i];
    if (same && paragraphText(same) === line.text && levelOf(same) === line.level) return same;
    const model = same ?? before.at(-1);
    const runProps = model?.runs[0]?.props;
    const props = withLevel(model?.props, line.level);
    return {
      ...(props ? { props } : {}),
      runs: line.text === "" ? [] : [{ text: line.text, ...(runProps ? { props: runProps } : {}) }],
    };
  });
  return { props: old?.props ?? newBodyProps, paragraphs };
}
