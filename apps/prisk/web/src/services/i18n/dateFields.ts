// The texts of date-time fields in the date formats 0 to 13: what a field shows and what a saved
// file carries. Dates use the platform's locale formatting: German for a German interface, US
// English for every other language.

type Options = Intl.DateTimeFormatOptions;

const ymd: Options = { year: "numeric", month: "numeric", day: "numeric" };
const longDate: Options = { year: "numeric", month: "long", day: "numeric" };
const clock24: Options = { hour: "numeric", minute: "2-digit", hourCycle: "h23" };
const clock12: Options = { hour: "numeric", minute: "2-digit", hour12: true };

/** The option set of each format; 5 and 7 are composed from parts instead. */
export const dateFormatOptions: Readonly<Record<number, Options>> = {
  0: ymd,
  1: ymd,
  2: { weekday: "long", ...longDate },
  3: longDate,
  4: longDate,
  6: { year: "2-digit", month: "long" },
  8: { ...ymd, hour: "numeric", minute: "2-digit" },
  9: { ...ymd, hour: "numeric", minute: "2-digit", second: "2-digit" },
  10: clock24,
  11: { ...clock24, second: "2-digit" },
  12: clock12,
  13: { ...clock12, second: "2-digit" },
};

export function dateLocaleOf(language: string): "de-DE" | "en-US" {
  return language === "de" || language.startsWith("de-") ? "de-DE" : "en-US";
}

function shortMonth(moment: Date, locale: string): string {
  return new Intl.DateTimeFormat(locale, { month: "short" }).format(moment).replace(/\.$/, "");
}

function twoDigitYear(moment: Date): string {
  return String(moment.getFullYear() % 100).padStart(2, "0");
}

export function formatDateField(format: number, moment: Date, language: string): string {
  const locale = dateLocaleOf(language);
  if (format === 5) return `${moment.getDate()}-${shortMonth(moment, locale)}-${twoDigitYear(moment)}`;
  if (format === 7) return `${shortMonth(moment, locale)}-${twoDigitYear(moment)}`;
  const formatter = new Intl.DateTimeFormat(locale, dateFormatOptions[format] ?? ymd);
  if (format === 3 && locale === "en-US") {
    const parts = formatter.formatToParts(moment);
    const part = (type: Intl.DateTimeFormatPartTypes) => parts.find((p) => p.type === type)?.value ?? "";
    return `${part("day")} ${part("month")} ${part("year")}`;
  }
  return formatter.format(moment);
}

/** Formats 0 to 13 at one moment: the texts saved date fields carry. */
export function dateFieldTexts(moment: Date, language: string): Record<string, string> {
  const texts: Record<string, string> = {};
  for (let format = 0; format <= 13; format++) texts[String(format)] = formatDateField(format, moment, language);
  return texts;
}
