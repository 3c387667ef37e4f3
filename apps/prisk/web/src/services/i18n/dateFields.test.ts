import { describe, expect, it } from "vitest";
import { dateFieldTexts, formatDateField } from "./dateFields";

const moment = new Date(2026, 2, 7, 14, 5, 9);
const fmt = (locale: string, options: Intl.DateTimeFormatOptions) => new Intl.DateTimeFormat(locale, options).format(moment);

describe("date fields", () => {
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
    expect(formatDateField(7, new Date(2005, 0, 1), "de")).toBe(
      `${new Intl.DateTimeFormat("de-DE", { month: "short" }).format(new Date(2005, 0, 1)).replace(/\.$/, "")}-05`,
    );
    expect(Object.keys(dateFieldTexts(moment, "en"))).toEqual(Array.from({ length: 14 }, (_, i) => String(i)));
  });
});
