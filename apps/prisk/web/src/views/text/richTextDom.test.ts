import { describe, expect, it } from "vitest";
import { buildRichTextDom, locateDomPoint, measureDomOffset, patchRichTextDom, readDomText, type RichParagraph } from "./richTextDom";

function element(paragraphs: readonly RichParagraph[]): HTMLElement {
  const root = document.createElement("div");
  document.body.append(root);
  buildRichTextDom(root, paragraphs);
  return root;
}

const cases: { name: string; paragraphs: RichParagraph[]; text: string }[] = [
  {
    name: "runs with a line break, an empty paragraph and a field",
    paragraphs: [
      { level: 0, runs: [{ text: "ab" }, { text: "c\nd" }] },
      { level: 1, runs: [] },
      { level: 0, runs: [{ text: "7", field: "slideNumber" }, { text: "yz" }] },
    ],
    text: "abc\vd\n\n7yz",
  },
  {
    name: "a paragraph ending in a line break, then empty runs",
    paragraphs: [
      { level: 0, runs: [{ text: "one\v" }] },
      { level: 0, runs: [{ text: "" }, { text: "" }] },
    ],
    text: "one\v\n",
  },
  {
    name: "only empty paragraphs",
    paragraphs: [
      { level: 0, runs: [] },
      { level: 0, runs: [] },
      { level: 2, runs: [] },
    ],
    text: "\n\n",
  },
];

describe("rich text in the page", () => {
  it.each(cases)("maps every offset and back: $name", ({ paragraphs, text }) => {
    const root = element(paragraphs);
    expect(readDomText(root)).toBe(text);
    for (let offset = 0; offset <= text.length; offset++) {
      const at = locateDomPoint(root, offset);
      expect([offset, measureDomOffset(root, at.node, at.offset)]).toEqual([offset, offset]);
    }
    // Past the end is the end.
    const end = locateDomPoint(root, text.length + 5);
    expect(measureDomOffset(root, end.node, end.offset)).toBe(text.length);
  });

  it("counts positions on the element itself by the paragraphs before them", () => {
    const root = element(cases[0]?.paragraphs ?? []);
    expect([0, 1, 2, 3, 9].map((n) => measureDomOffset(root, root, n))).toEqual([0, 6, 7, 10, 10]);
    // Inside a paragraph's block, before its second run.
    expect(measureDomOffset(root, root.children[0] as Element, 1)).toBe(2);
    expect(measureDomOffset(root, document.body, 0)).toBe(0);
  });

  it("builds one block per paragraph with its bullet, runs and line breaks, never markup", () => {
    const root = element([
      {
        level: 1,
        runs: [{ text: "<b>x</b>", style: { color: "red" }, link: true }, { text: "" }, { text: "y\n", field: "dateTime" }],
        style: { "padding-left": "12px" },
        bullet: { label: "•", width: "10px", font: "20px Arial", color: "#123456" },
        emptyFont: "20px Arial",
      },
      { level: 0, runs: [], emptyFont: "bold 30px Arial" },
    ]);
    const [first, second] = [...root.children] as HTMLElement[];
    expect([first?.dataset["p"], first?.dataset["level"], first?.dataset["bullet"]]).toEqual(["0", "1", "•"]);
    expect(first?.style.getPropertyValue("--bullet-width")).toBe("10px");
    expect(first?.style.getPropertyValue("padding-left")).toBe("12px");
    expect(first?.style.getPropertyValue("font-size")).toBe("0px");
    expect([...(first?.children ?? [])].map((c) => [c.tagName, c.textContent, c.getAttribute("data-field")])).toEqual([
      ["A", "<b>x</b>", null],
      ["SPAN", "y\n", "dateTime"],
    ]);
    expect(first?.querySelector("b")).toBeNull();
    expect(first?.lastElementChild?.lastElementChild?.tagName).toBe("BR");
    expect([second?.style.getPropertyValue("font"), second?.firstElementChild?.tagName]).toEqual(["bold 30px Arial", "BR"]);
  });
});

describe("patching rich text", () => {
  const p = (text: string): RichParagraph => ({ level: 0, runs: [{ text }] });
  it.each([
    { name: "a letter typed in the middle", from: ["a", "b", "c"], to: ["a", "bx", "c"], kept: ["a", "bx", "c"] },
    { name: "a paragraph split", from: ["a", "bc", "d"], to: ["a", "b", "c", "d"], kept: ["a", "d"] },
    { name: "paragraphs joined", from: ["a", "b", "c", "d"], to: ["a", "bc", "d"], kept: ["a", "d"] },
    { name: "a repeated paragraph added", from: ["a", "a"], to: ["a", "a", "a"], kept: ["a", "a"] },
    { name: "nothing changed", from: ["a", "b"], to: ["a", "b"], kept: ["a", "b"] },
    { name: "everything replaced", from: ["a", "b"], to: ["c"], kept: [] },
  ])("makes only what changed: $name", ({ from, to, kept }) => {
    const root = document.createElement("div");
    const keys = patchRichTextDom(root, from.map(p), undefined);
    const before = [...root.children];
    const after = patchRichTextDom(root, to.map(p), keys);
    const fresh = document.createElement("div");
    buildRichTextDom(fresh, to.map(p));
    expect(root.innerHTML).toBe(fresh.innerHTML);
    expect(after).toEqual(to.map((t) => JSON.stringify(p(t))));
    expect([...root.children].filter((c) => before.includes(c)).map((c) => c.textContent)).toEqual(kept);
  });

  it("builds whole when the element no longer matches its keys", () => {
    const root = document.createElement("div");
    const keys = patchRichTextDom(root, [p("a"), p("b")], undefined);
    root.append(document.createElement("div"));
    patchRichTextDom(root, [p("a"), p("c")], keys);
    expect(readDomText(root)).toBe("a\nc");
  });
});
