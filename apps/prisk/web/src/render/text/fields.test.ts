import { describe, expect, it } from "vitest";
import type { Theme } from "../../model";
import themes from "../../generated/themes.json";
import { dateFieldTexts, fieldDisplayText, formatDateField } from "./fields";
import { runCss } from "./runCss";

const moment = new Date(2026, 2, 7, 14, 5, 9);
const fmt = (locale: string, options: Intl.DateTimeFormatOptions) => new Intl.DateTimeFormat(locale, options).format(moment);

describe("date and slide-number fields", () => {
  it.each([
    { format: 1, options: { year: "numeric", month: "numeric", day: "numeric" } },
    { format: 2, options: { weekday: "long", year: "numeric", month: "long", day: "numeric" } },
    { format: 4, options: { year: "numeric", month: "long", day: "numeric" } },
    { format: 6, options: { year: "2-digit", month: "long" } },
    { format: 9, options: { year: "numeric", month: "numeric", day: "numeric", hour: "numeric", minute: "2-digit", second: "2-digit" } },
    { format: 10, options: { hour: "numeric", minute: "2-digit", hourCycle: "h23" } },
    { format: 13, options: { hour: "numeric", minute: "2-digit", second: "2-digit", hour12: true } },
    { format: 42, options: { year: "numeric", month: "numeric", day: "numeric" } },
  ] as const)("format $format follows the platform's option set", ({ format, options }) => {
    expect(formatDateField(format, moment, "de")).toBe(fmt("de-DE", options));
    expect(formatDateField(format, moment, "fr")).toBe(fmt("en-US", options));
  });

  it("composes formats 3, 5 and 7 from parts", () => {
    expect(formatDateField(3, moment, "en")).toBe(`7 ${fmt("en-US", { month: "long" })} 2026`);
    expect(formatDateField(3, moment, "de")).toBe(fmt("de-DE", { year: "numeric", month: "long", day: "numeric" }));
    expect(formatDateField(5, moment, "en")).toBe(`7-${fmt("en-US", { month: "short" })}-26`);
    expect(formatDateField(7, new Date(2005, 0, 1), "de")).toBe(`${new Intl.DateTimeFormat("de-DE", { month: "short" }).format(new Date(2005, 0, 1)).replace(/\.$/, "")}-05`);
    expect(Object.keys(dateFieldTexts(moment, "en"))).toEqual(Array.from({ length: 14 }, (_, i) => String(i)));
  });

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
    { props: { bold: true, underline: "single", strike: true }, css: { "font-weight": "700", "text-decoration": "underline line-through" } },
    { props: { underline: "none", color: { kind: "auto" } }, css: {} },
    { props: { color: { kind: "theme", value: { slot: "accent1", tint: 0 } } }, css: { color: "#4472C4" } },
    { props: { font: { kind: "theme", value: "majorLatin" } }, css: { "font-family": "\"Calibri Light\", sans-serif" } },
    { props: { font: { kind: "named", value: "Times \"New\"" } }, css: { "font-family": "\"Times New\", sans-serif" } },
  ] as const)("$props", ({ props, css }) => {
    expect(runCss(props, theme)).toEqual(css);
  });
});
