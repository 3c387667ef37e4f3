// The body a shape's text node lays out: the prompt of an empty placeholder when prompts are on,
// nothing for an empty body without one, and a vertical placeholder's horizontal body turned.
import type { PlaceholderDef, Shape, TextBody } from "../../model";
import { isEmptyBody, promptBody } from "./prompt";
import { placeholderDefOf, type TextDeck } from "./styles";

export interface DrawnContext {
  readonly deck: TextDeck;
  readonly slide: { readonly layout: string };
  readonly prompts: boolean;
  readonly asMaster: boolean;
}

// Derived bodies are kept per source body so that the layout memo, keyed on the body, keeps hitting.
const prompts = new WeakMap<TextBody, { readonly text: string; readonly body: TextBody | undefined }>();
const turned = new WeakMap<TextBody, TextBody>();

function promptOf(body: TextBody, kind: string, def: PlaceholderDef | undefined, translate: (key: string) => string): TextBody | undefined {
  const probe = promptBody(body, kind, def, translate);
  if (!probe) return undefined;
  const text = probe.paragraphs[0]?.runs[0]?.text ?? "";
  const found = prompts.get(body);
  if (found && found.text === text) return found.body;
  prompts.set(body, { text, body: probe });
  return probe;
}

/** A horizontal body of a vertical placeholder is laid out as turned by 90°. */
function turnedOf(body: TextBody): TextBody {
  let found = turned.get(body);
  if (!found) turned.set(body, (found = { ...body, props: { ...body.props, vert: "rotate90" } }));
  return found;
}

/** The body a shape draws: itself, its prompt, or none (an empty body without a prompt). */
export function drawnBody(body: TextBody, shape: Shape, ctx: DrawnContext, translate: (key: string) => string): TextBody | undefined {
  const def = placeholderDefOf(ctx.deck, ctx.slide.layout, shape, ctx.asMaster);
  let drawn: TextBody | undefined = body;
  if (shape.placeholder !== undefined && ctx.prompts) drawn = promptOf(body, shape.placeholder, def, translate) ?? body;
  if (isEmptyBody(drawn)) return undefined;
  if (def?.vertical && (drawn.props.vert ?? "horizontal") === "horizontal") drawn = turnedOf(drawn);
  return drawn;
}
