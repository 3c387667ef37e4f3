import { describe, expect, it } from "vitest";
import { AiError } from "../provider/AiError";
import { aiErrorText, oneLineError } from "./aiErrorText";
import { english } from "./testing";

describe("aiErrorText", () => {
  it.each<[string, unknown, string, string | undefined]>([
    [
      "a kind's text",
      new AiError("auth", "Anthropic rejected the API key (bad key)", { detail: "bad key" }),
      "The provider rejected the API key. Check it in File › Options… › AI.",
      "bad key",
    ],
    ["a rate limit without a waiting time", new AiError("rateLimit", "x"), "The provider's rate limit was reached.", undefined],
    [
      "a rate limit with one",
      new AiError("rateLimit", "x", { retryAfter: 30 }),
      "The provider's rate limit was reached. Try again in 30 s.",
      undefined,
    ],
    [
      "a blocked origin",
      new AiError("csp", "x", { detail: "https://api.example.com" }),
      "This site's security policy does not allow connections to the AI provider. Use the desktop app, or ask the site's operator to allow the provider's address.",
      "https://api.example.com",
    ],
    [
      "an unreadable stream",
      new AiError("badResponse", "The provider sent an unreadable stream"),
      "The model's answer could not be used. The provider sent a response that could not be read.",
      "The provider sent an unreadable stream",
    ],
    [
      "no answer",
      new AiError("badResponse", "localhost:11434 sent no answer"),
      "The model's answer could not be used. localhost:11434 sent no answer.",
      "localhost:11434 sent no answer",
    ],
    [
      "an incomplete answer",
      new AiError("badResponse", "The model returned an incomplete or invalid structured answer"),
      "The model's answer could not be used. The structured answer was incomplete or invalid, perhaps because it was cut off.",
      "The model returned an incomplete or invalid structured answer",
    ],
    [
      "too many slides",
      new AiError("badResponse", "The answer has 41 slides; at most 40 are added"),
      "The model's answer could not be used. The answer has 41 slides; at most 40 are added.",
      "The answer has 41 slides; at most 40 are added",
    ],
    ["another unusable answer", new AiError("badResponse", "Something odd"), "The model's answer could not be used.", "Something odd"],
    ["any other failure", new Error("The change could not be applied."), "The change could not be applied.", undefined],
  ])("gives %s", (_, error, text, detail) => {
    expect(aiErrorText(error, english)).toEqual(detail === undefined ? { text } : { text, detail });
  });

  it("writes the one-line form with the detail in brackets", () => {
    expect(oneLineError(new AiError("notFound", "x", { detail: "model: nope" }), english)).toBe(
      "Not found at the provider: check the model and the base URL. (model: nope)",
    );
    expect(oneLineError(new AiError("busy", "x"), english)).toBe("An AI request is already running.");
  });
});
