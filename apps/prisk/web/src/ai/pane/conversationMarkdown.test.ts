import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { action, english } from "../session/testing";
import { noTokens, type AssistantTurn } from "../session/types";
import { conversationFileName, conversationMarkdown } from "./conversationMarkdown";

const base: AssistantTurn = {
  id: 1,
  action: action(),
  prompt: "",
  contextLabel: "slide 2 of 3",
  text: "",
  thinking: "",
  status: "done",
  usage: noTokens,
  anchor: undefined,
  images: [],
  model: "claude-sonnet-5-5",
  modelPinned: false,
};

const turns: AssistantTurn[] = [
  {
    ...base,
    prompt: "Shorten this\n  and keep the numbers",
    text: "  Costs rose 4 %.\n\nSales fell.  ",
    effort: "low",
    usage: { input: 1200, output: 80, cacheRead: 1000, cacheWrite: 0 },
    images: ["Slide 2"],
    applied: "Slide text replaced.",
  },
  {
    ...base,
    id: 2,
    action: action("outline", { tool: { name: "create_slides", description: "", schema: {} } }),
    prompt: "Outline to slides: ```code``` in titles",
    value: { slides: [{ title: "Use ```fences```", bullets: [], notes: "" }] },
    contextLabel: "no slide",
    model: "gpt-5-mini",
  },
  { ...base, id: 3, prompt: "Stop me", status: "stopped", model: "" },
  { ...base, id: 4, prompt: "Fail", status: "error", error: "The provider refused the request.", errorDetail: "HTTP 400" },
];

const golden = readFileSync(join(import.meta.dirname, "../../../test/fixtures/ai-conversation.md"), "utf8");

describe("conversationMarkdown", () => {
  it("writes the header and every turn as the saved file has it", () => {
    const now = new Date(2026, 2, 7, 23, 30);
    expect(conversationMarkdown(turns, "Velkora Prisk", "Anthropic", now, english)).toBe(golden);
  });

  it("fences a structured value one backtick longer than its longest run", () => {
    const value = { text: "a ```` b" };
    const md = conversationMarkdown([{ ...base, prompt: "x", value }], "App", "OpenAI", new Date(2026, 0, 1), english);
    expect(md).toContain('`````\n{\n  "text": "a ```` b"\n}\n`````');
    expect(md.endsWith("\n") && !md.endsWith("\n\n")).toBe(true);
  });

  it.each([
    [new Date(2026, 0, 5, 0, 1), "ai-conversation-2026-01-05.md"],
    [new Date(2026, 11, 31, 23, 59), "ai-conversation-2026-12-31.md"],
  ])("names the file by the local date (%s)", (now, name) => {
    expect(conversationFileName(now)).toBe(name);
  });
});
