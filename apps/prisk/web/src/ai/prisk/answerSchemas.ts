// The structured answers the presentation's actions ask for: their tools, with strict schemas,
// and the check of the layout answer.
import type { Presentation } from "../../model";
import { AiError } from "../provider/AiError";
import type { AssistantTool } from "../session/types";
import { parseOutline } from "./parseOutline";
import { layoutList } from "./slideText";

const strictObject = (properties: Record<string, object>) => ({
  type: "object",
  properties,
  required: Object.keys(properties),
  additionalProperties: false,
});

const stringList = (description?: string) => ({ type: "array", items: { type: "string" }, ...(description ? { description } : {}) });

export const createSlidesTool: AssistantTool = {
  name: "create_slides",
  description: "Slides to add to the presentation.",
  schema: strictObject({
    slides: {
      type: "array",
      description: "The slides in order.",
      items: strictObject({
        title: { type: "string", description: "Slide title, plain text." },
        bullets: stringList("Bullet points, plain text without list markers (3 to 6 short lines)."),
        notes: { type: "string", description: "Speaker notes for the slide (plain text, may be empty)." },
      }),
    },
  }),
  parse: parseOutline,
};

export interface LayoutChoice {
  readonly layout: string;
  readonly reason: string;
}

const invalid = (what: string) => new AiError("badResponse", `The model's answer is not a valid ${what}`);

export function parseLayout(input: unknown, ids: readonly string[]): LayoutChoice {
  if (typeof input !== "object" || input === null || Array.isArray(input)) throw invalid("layout");
  const { layout, reason = "" } = input as Record<string, unknown>;
  if (typeof layout !== "string") throw invalid("layout");
  if (!ids.includes(layout)) throw invalid("layout of this presentation");
  return { layout, reason: typeof reason === "string" ? reason : "" };
}

export function chooseLayoutTool(pres: Presentation | undefined): AssistantTool {
  const ids = (pres?.layouts ?? []).map((l) => l.kind);
  return {
    name: "choose_layout",
    description: "The slide layout of this presentation that fits the slide's content best.",
    schema: strictObject({
      layout: { type: "string", enum: ids, description: `One of: ${pres ? layoutList(pres) : ""}.` },
      reason: { type: "string", description: "One sentence why." },
    }),
    parse: (input) => parseLayout(input, ids),
  };
}
