import { describe, expect, it } from "vitest";
import masters from "../../../test/generated/text-masters.json";
import type { Layout, Shape, SlideMaster, TextBody } from "../../model";
import { drawnBody, type DrawnContext } from "./drawnBody";
import { body } from "./testing";

const { master, layouts } = masters["16:9"] as unknown as { master: SlideMaster; layouts: Layout[] };
const deck = { master, layouts };
const translate = (key: string) => `<${key}>`;

function placeholder(kind: string | undefined, text: TextBody): Shape {
  return {
    id: 5,
    name: "",
    transform: { x: 0, y: 0, w: 100, h: 100 },
    kind: { kind: "auto", value: { geometry: "rect", text } },
    ...(kind ? { placeholder: kind, placeholderIdx: kind === "body" ? 1 : undefined } : {}),
  } as Shape;
}

const ctx = (layout: string, prompts: boolean): DrawnContext => ({ deck, slide: { layout }, prompts, asMaster: false });
const firstText = (b: TextBody | undefined) => b && b.paragraphs.map((p) => p.runs.map((r) => r.text).join("")).join("|");

describe("drawnBody", () => {
  const empty = body([""]);
  const filled = body(["Hello"]);
  it.each([
    ["an empty title with prompts", "title", "title", empty, true, "<prisk.prompt.title>", undefined],
    ["an empty title without prompts", "title", "title", empty, false, undefined, undefined],
    ["an empty footer with prompts", "title", "footer", empty, true, undefined, undefined],
    ["an empty text box with prompts", "blank", undefined, empty, true, undefined, undefined],
    ["a title with text", "title", "centeredTitle", filled, true, "Hello", undefined],
    ["a vertical layout's body", "verticalText", "body", filled, false, "Hello", "rotate90"],
    ["a vertical layout's body prompt", "verticalText", "body", empty, true, "<prisk.prompt.text>", "rotate90"],
    ["a horizontal layout's body", "titleContent", "body", filled, false, "Hello", undefined],
  ])("%s", (_what, layout, kind, text, prompts, shown, vert) => {
    const drawn = drawnBody(text, placeholder(kind, text), ctx(layout, prompts), translate);
    expect(firstText(drawn)).toBe(shown);
    expect(drawn?.props.vert).toBe(vert);
  });

  it("keeps a turned body already set to a direction as it is", () => {
    const own = body(["Up"], { vert: "rotate270" });
    expect(drawnBody(own, placeholder("body", own), ctx("verticalText", false), translate)).toBe(own);
  });

  it("gives the same derived body on every render, so that its layout stays memoised", () => {
    const shape = placeholder("body", empty);
    const once = drawnBody(empty, shape, ctx("verticalText", true), translate);
    expect(drawnBody(empty, shape, ctx("verticalText", true), translate)).toBe(once);
    const turned = drawnBody(filled, placeholder("body", filled), ctx("verticalText", false), translate);
    expect(drawnBody(filled, placeholder("body", filled), ctx("verticalText", false), translate)).toBe(turned);
  });
});
