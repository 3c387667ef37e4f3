// The structured answer of "Outline to slides", checked and tidied before anything is inserted.
import { AiError } from "../provider/AiError";

export const maxOutlineSlides = 40;

export interface OutlineSlide {
  readonly title: string;
  readonly bullets: readonly string[];
  readonly notes: string;
}

function invalid(what: string): AiError {
  return new AiError("badResponse", `The model's answer is not a valid ${what}`);
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

/** A leading "-", "*", "•" or "1." / "1)" marker and the blanks after it. */
export function withoutListMarker(line: string): string {
  return line.replace(/^\s*(?:[-*•]|\d+[.)])\s+/, "").trim();
}

export function parseOutline(input: unknown): OutlineSlide[] {
  if (!isObject(input) || !Array.isArray(input["slides"])) throw invalid("slide outline");
  const slides: unknown[] = input["slides"];
  if (slides.length === 0) throw invalid("slide outline");
  if (slides.length > maxOutlineSlides)
    throw new AiError("badResponse", `The answer has ${slides.length} slides; at most ${maxOutlineSlides} are added`);
  return slides.map((slide) => {
    if (!isObject(slide)) throw invalid("slide");
    const { title, bullets = [], notes = "" } = slide;
    if (typeof title !== "string") throw invalid("slide title");
    if (!Array.isArray(bullets) || bullets.some((b) => typeof b !== "string")) throw invalid("bullet list");
    if (typeof notes !== "string") throw invalid("speaker notes");
    return {
      title: title.trim(),
      bullets: (bullets as string[]).map(withoutListMarker).filter((b) => b !== ""),
      notes: notes.trim(),
    };
  });
}
