// The prompt an empty placeholder shows on an editable canvas.
import type { PlaceholderDef, TextBody } from "../../model";

const promptKeys: Readonly<Record<string, string>> = {
  title: "prisk.prompt.title",
  centeredTitle: "prisk.prompt.title",
  subtitle: "prisk.prompt.subtitle",
  body: "prisk.prompt.text",
  picture: "prisk.prompt.picture",
  chart: "prisk.prompt.chart",
  table: "prisk.prompt.table",
};

const iconKinds: ReadonlySet<string> = new Set(["picture", "chart", "table"]);

/** Catalog key of a kind's prompt; none for footer-type placeholders. */
export function promptKeyOf(kind: string): string | undefined {
  return promptKeys[kind];
}

/** Whether a kind's prompt asks for text to be typed (not for a picture, chart or table by its icon). */
export function promptsForText(kind: string): boolean {
  return promptKeys[kind] !== undefined && !iconKinds.has(kind);
}

export function isEmptyBody(body: TextBody): boolean {
  return body.paragraphs.every((p) => p.runs.every((r) => r.text === "" && !r.field));
}

/**
 * The body drawn for an empty placeholder: the definition's own prompt, else the kind's catalog
 * text, as one paragraph with the first paragraph's properties (centred without a bullet for the
 * picture, chart and table icons). None when the body has text or the kind has no prompt.
 */
export function promptBody(
  body: TextBody,
  kind: string,
  def: PlaceholderDef | undefined,
  translate: (key: string) => string,
): TextBody | undefined {
  if (!isEmptyBody(body)) return undefined;
  const key = promptKeyOf(kind);
  if (!key) return undefined;
  const text = def?.prompt ?? translate(key);
  const first = body.paragraphs[0];
  const props = iconKinds.has(kind) ? { ...first?.props, bullet: { kind: "none" as const }, alignment: "center" as const } : first?.props;
  const runProps = first?.runs[0]?.props;
  return {
    props: body.props,
    paragraphs: [{ ...(props ? { props } : {}), runs: [{ text, ...(runProps ? { props: runProps } : {}) }] }],
  };
}
