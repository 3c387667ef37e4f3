import { describe, expect, it } from "vitest";
import { deckReplyInParts, firstElement, objectMembers } from "./deckReply";

const envelope = { revision: 3, patch: {}, canUndo: false, canRedo: false, dirty: false };
const master = { shapes: [{ id: 9, name: 'Brace } and "quote"' }] };
const slide = (id: number, text: string) => ({ id, layout: "title", shapes: [{ id: id * 10, text }] });
const reply = (slides: unknown[], extra: object = {}) =>
  JSON.stringify({
    ok: { type: "presentation", presentation: { slideSize: { width: 1, height: 2 }, slides, master, layouts: [], ...extra }, envelope },
  });

describe("reading a deck's reply in parts", () => {
  // Texts that a scan for brackets alone would cut in the wrong place.
  it.each([
    ["plain slides", reply([slide(1, "one"), slide(2, "two")])],
    ["brackets, braces and commas inside texts", reply([slide(1, '}],{"id":2,[{'), slide(2, "]]]")])],
    ["escaped quotes and backslashes", reply([slide(1, 'say \\"hi\\" \\'), slide(2, '\\\\"')])],
    ["unicode escapes in texts and names", reply([slide(1, "caf\u00e9 \u2022")], { "na\u00efve": [1, [2, { x: "]" }]] })],
    ["a deck without slides", reply([])],
    ["numbers, literals and nulls beside the slides", reply([slide(1, "x")], { n: -1.5e3, t: true, f: false, z: null })],
    [
      "whitespace between every token",
      JSON.stringify(JSON.parse(reply([slide(1, "a b"), slide(2, "c")])) as unknown, null, 2).replaceAll("\n", "\n\t"),
    ],
  ])("gives the deck's design and first slide first, then the reply as JSON.parse reads it: %s", (_, text) => {
    const parts = deckReplyInParts(text);
    const whole = JSON.parse(text) as { ok: { presentation: { slides: unknown[] } } };
    expect(parts).toBeDefined();
    const { slides, ...design } = whole.ok.presentation;
    expect(parts?.early).toEqual({ ...design, slides: slides.slice(0, 1) });
    // The same members in the same order, at every level.
    expect(JSON.stringify(parts?.whole())).toBe(JSON.stringify(whole));
  });

  it.each([
    ["an engine error", JSON.stringify({ err: { code: "bad_request", message: "no" } })],
    ["a second member beside ok", JSON.stringify({ ok: { type: "presentation", presentation: { slides: [] } }, err: {} })],
    ["slides that are not a list", JSON.stringify({ ok: { type: "presentation", presentation: { slides: {} } } })],
    ["a deck that is not an object", JSON.stringify({ ok: { type: "presentation", presentation: [] } })],
    ["a deck with no slides member", JSON.stringify({ ok: { type: "presentation", presentation: { master } } })],
    ["text after the reply", `${reply([slide(1, "x")])} {}`],
    ["a cut reply", reply([slide(1, "x")]).slice(0, -3)],
    ["a text that is never closed", reply([slide(1, "x")]).replace('"x"', '"x')],
    ["no JSON at all", "<html>"],
  ])("leaves a reply to be read whole: %s", (_, text) => {
    expect(deckReplyInParts(text)).toBeUndefined();
  });

  it("finds where each member and the first element lie", () => {
    const text = ' { "a" : [ {"b":"]"} , 2 ] , "c\\"d" : "x" } ';
    const found = objectMembers(text, 0);
    expect(found?.members.map(([name, [start, end]]) => [name, text.slice(start, end)])).toEqual([
      ["a", '[ {"b":"]"} , 2 ]'],
      ['c"d', '"x"'],
    ]);
    expect(found?.end).toBe(text.length - 1);
    const list = found?.members[0]?.[1][0] ?? 0;
    const first = firstElement(text, list);
    expect(first && text.slice(...first)).toBe('{"b":"]"}');
    expect(firstElement("[ ]", 0)).toBeUndefined();
  });
});
