import { describe, expect, it } from "vitest";
import type { Theme } from "../../model";
import themes from "../../generated/themes.json";
import { fieldDisplayText } from "./fields";
import { runCss } from "./runCss";

const moment = new Date(2026, 2, 7, 14, 5, 9);

describe("slide-number fields", () => {
  it.each([
    { field: { kind: "slideNumber" }, slide: 3, want: "3" },
    { field: { kind: "slideNumber" }, slide: undefined, want: "‹#›" },
    { field: { kind: "other", value: { type: "title" } }, slide: 3, want: "stored" },
  ] as const)("$field.kind on slide $slide shows $want", ({ field, slide, want }) => {
    expect(fieldDisplayText(field, slide, "stored", "en", moment)).toBe(want);
  });
});

describe("runCss", () => {
  const theme = (themes as unknown as { theme: Theme }[])[0]?.theme as Theme;
  it.each([
    { props: { size: 6000 }, css: { "font-size": "28pt" } },
    { props: { size: 1000 }, css: { "font-size": "8pt" } },
    { props: { size: 3200, bold: false, italic: true }, css: { "font-size": "16pt", "font-weight": "400", "font-style": "italic" } },
    {
      props: { bold: true, underline: "single", strike: true },
      css: { "font-weight": "700", "text-decoration": "underline line-through" },
    },
    { props: { underline: "none", color: { kind: "auto" } }, css: {} },
    { props: { color: { kind: "theme", value: { slot: "accent1", tint: 0 } } }, css: { color: "#4472C4" } },
    { props: { font: { kind: "theme", value: "majorLatin" } }, css: { "font-family": '"Calibri Light", sans-serif' } },
    { props: { font: { kind: "named", value: 'Times "New"' } }, css: { "font-family": '"Times New", sans-serif' } },
  ] as const)("$props", ({ props, css }) => {
    expect(runCss(props, theme)).toEqual(css);
  });
});
