// The 24 interface languages, in the order the language picker lists them: id, native label,
// English name, and the tag used for plural rules and for number and date formatting.

export interface Language {
  readonly id: string;
  readonly label: string;
  readonly english: string;
  readonly tag: string;
}

const table: readonly (readonly [string, string, string, string])[] = [
  ["bg", "Български", "Bulgarian", "bg-BG"],
  ["cs", "Čeština", "Czech", "cs-CZ"],
  ["da", "Dansk", "Danish", "da-DK"],
  ["de", "Deutsch", "German", "de-DE"],
  ["el", "Ελληνικά", "Greek", "el-GR"],
  ["en", "English", "English", "en-US"],
  ["es", "Español", "Spanish", "es-ES"],
  ["et", "Eesti", "Estonian", "et-EE"],
  ["fi", "Suomi", "Finnish", "fi-FI"],
  ["fr", "Français", "French", "fr-FR"],
  ["ga", "Gaeilge", "Irish", "ga-IE"],
  ["hr", "Hrvatski", "Croatian", "hr-HR"],
  ["hu", "Magyar", "Hungarian", "hu-HU"],
  ["it", "Italiano", "Italian", "it-IT"],
  ["lt", "Lietuvių", "Lithuanian", "lt-LT"],
  ["lv", "Latviešu", "Latvian", "lv-LV"],
  ["mt", "Malti", "Maltese", "mt-MT"],
  ["nl", "Nederlands", "Dutch", "nl-NL"],
  ["pl", "Polski", "Polish", "pl-PL"],
  ["pt", "Português", "Portuguese", "pt-PT"],
  ["ro", "Română", "Romanian", "ro-RO"],
  ["sk", "Slovenčina", "Slovak", "sk-SK"],
  ["sl", "Slovenščina", "Slovenian", "sl-SI"],
  ["sv", "Svenska", "Swedish", "sv-SE"],
];

export const languages: readonly Language[] = table.map(([id, label, english, tag]) => ({ id, label, english, tag }));

export const fallbackLanguage = "en";

const byId = new Map(languages.map((language) => [language.id, language]));

export function isLanguageId(id: string): boolean {
  return byId.has(id);
}

/** The record of a language id; an unknown id gives English. */
export function languageOf(id: string): Language {
  return byId.get(id) ?? (byId.get(fallbackLanguage) as Language);
}

/**
 * The first supported language among preferred tags: each candidate trimmed and lower-cased, cut at
 * its first "-" or "_" ("pt_BR" and "PT-br" both give "pt"); "en" when none is supported.
 */
export function pickLanguage(candidates: string | readonly string[] | null | undefined): string {
  const list = typeof candidates === "string" ? [candidates] : (candidates ?? []);
  for (const candidate of list) {
    const primary = candidate.trim().toLowerCase().split(/[-_]/, 1)[0] ?? "";
    if (primary !== "" && isLanguageId(primary)) return primary;
  }
  return fallbackLanguage;
}
