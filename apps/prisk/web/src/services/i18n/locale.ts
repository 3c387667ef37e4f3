// The page's one localisation state. Every other module translates through these functions.
import { createLocalization } from "./localization";
import { formatSavedTimeIn } from "./formatSavedTime";
import { languageOf } from "./languages";
import { readerWarningLines, readerWarningText, type ReaderWarning } from "./warningText";

const page = createLocalization();

export const catalogs = page.catalogs;
export const registerCatalogs = page.registerCatalogs;
export const setLocale = page.setLocale;
export const startLocale = page.startLocale;
export const currentLocale = page.currentLocale;
export const requestedLocale = page.requestedLocale;
export const isLocaleReady = page.isReady;
export const isLocaleAvailable = page.isAvailable;
export const subscribeLocale = page.subscribeLocale;
export const currentTranslator = page.translator;
export const translate = page.translate;

/** The tag of the active language, for number and date formatting. */
export function localeTag(): string {
  return languageOf(currentLocale()).tag;
}

/** The browser's preferred languages: their list, or the single preferred one when it is empty. */
export function browserLanguages(): readonly string[] | string | undefined {
  const nav = globalThis.navigator;
  if (!nav) return undefined;
  return nav.languages.length > 0 ? nav.languages : nav.language;
}

/** The text of one import warning in a language (the active one when none is given). */
export function warningText(warning: ReaderWarning, language: string = currentLocale()): string {
  return readerWarningText(catalogs, warning, language);
}

/** The import warnings as the user reads them, one line each, in a language (the active one when none is given). */
export function warningLines(warnings: readonly ReaderWarning[], language: string = currentLocale()): string[] {
  return readerWarningLines(catalogs, warnings, language);
}

/** A save time in the active language: the time today, else day, short month and time. */
export function formatSavedTime(timestamp: number, now: number = Date.now()): string {
  return formatSavedTimeIn(localeTag(), timestamp, now);
}

/** A number formatter of the active language. */
export function numberFormat(options?: Intl.NumberFormatOptions): Intl.NumberFormat {
  return new Intl.NumberFormat(localeTag(), options);
}

/** A date and time formatter of the active language. */
export function dateTimeFormat(options?: Intl.DateTimeFormatOptions): Intl.DateTimeFormat {
  return new Intl.DateTimeFormat(localeTag(), options);
}
