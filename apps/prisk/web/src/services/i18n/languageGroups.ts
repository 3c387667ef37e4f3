import { languages, type Language } from "./languages";

export interface LanguageGroup {
  readonly letter: string;
  readonly items: readonly Language[];
}

export interface LanguagePicker {
  /** The current language when it matches the query; it is not repeated in the groups. */
  readonly current: Language | null;
  readonly groups: readonly LanguageGroup[];
}

/** Canonical decomposition without combining marks, lower-cased: "Čeština" matches "cestina". */
function fold(text: string): string {
  return text.normalize("NFD").replace(/\p{M}/gu, "").toLowerCase();
}

const collator = new Intl.Collator("en");

/** The language picker's model: matching languages sorted by label, grouped by initial letter. */
export function languageGroups(currentId: string, query: string): LanguagePicker {
  const wanted = fold(query.trim());
  const matches = (language: Language) =>
    wanted === "" || fold(language.label).includes(wanted) || fold(language.english).includes(wanted) || language.id === wanted;
  const current = languages.find((language) => language.id === currentId && matches(language)) ?? null;
  const others = languages
    .filter((language) => language.id !== currentId && matches(language))
    .sort((a, b) => collator.compare(a.label, b.label));
  const groups: { letter: string; items: Language[] }[] = [];
  for (const language of others) {
    const letter = language.label.normalize("NFD").replace(/\p{M}/gu, "").charAt(0).toUpperCase();
    const last = groups.at(-1);
    if (last && last.letter === letter) last.items.push(language);
    else groups.push({ letter, items: [language] });
  }
  return { current, groups };
}
