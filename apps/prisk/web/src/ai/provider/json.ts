// Reading the JSON of providers' answers: event data, structured answers, usage counts, model lists.
import { AiError } from "./AiError";

/** The collected JSON of a structured answer; an empty text is an empty object. */
export function parseStructuredAnswer(json: string): unknown {
  if (json.trim() === "") return {};
  try {
    return JSON.parse(json) as unknown;
  } catch {
    throw new AiError("badResponse", "The model returned an incomplete or invalid structured answer");
  }
}

/** The JSON of one stream event's data. */
export function parseEventData(data: string): unknown {
  try {
    return JSON.parse(data) as unknown;
  } catch {
    throw new AiError("badResponse", "The provider sent an unreadable stream");
  }
}

export function endedEarly(): AiError {
  return new AiError("network", "The answer ended early (connection closed)");
}

/** A count of a usage record, or none when it is not a number. */
export function count(value: unknown): number | undefined {
  return typeof value === "number" && Number.isFinite(value) ? value : undefined;
}

export type JsonObject = Readonly<Record<string, unknown>>;

export function objectOf(value: unknown): JsonObject {
  return value !== null && typeof value === "object" && !Array.isArray(value) ? (value as JsonObject) : {};
}

export function textOf(value: unknown): string | undefined {
  return typeof value === "string" ? value : undefined;
}

/** The `data` list of a model listing, or none when the answer holds no list. */
export async function listOf(response: Response): Promise<JsonObject[] | null> {
  let parsed: unknown;
  try {
    parsed = await response.json();
  } catch {
    return null;
  }
  const data = objectOf(parsed)["data"];
  return Array.isArray(data) ? data.map(objectOf).filter((entry) => typeof entry["id"] === "string") : null;
}
