import { fallbackLanguage, languageOf } from "./languages";

/** A flat map from dotted key to text; texts may hold "{name}" placeholders. */
export type Catalog = Readonly<Record<string, string>>;
export type TranslateParams = Readonly<Record<string, string | number>>;
export type Translator = (key: string, params?: TranslateParams) => string;

const placeholder = /\{([A-Za-z0-9_]+)\}/g;

/** Fills every "{name}" that has a parameter; a placeholder without one stays as it is. */
export function fillPlaceholders(text: string, params?: TranslateParams): string {
  if (!params) return text;
  return text.replace(placeholder, (whole, name: string) => (Object.hasOwn(params, name) ? String(params[name]) : whole));
}

/** The merged catalogs of every language: each registration adds to a language's map. */
export class Catalogs {
  readonly fallback = fallbackLanguage;
  private readonly byLanguage = new Map<string, Map<string, string>>();
  private readonly pluralRules = new Map<string, Intl.PluralRules>();

  constructor(initial?: Readonly<Record<string, Catalog>>) {
    if (initial) this.extend(initial);
  }

  /** Merges catalogs by language; a later text for the same key wins. */
  extend(catalogsByLanguage: Readonly<Record<string, Catalog>>): void {
    for (const [language, catalog] of Object.entries(catalogsByLanguage)) {
      let merged = this.byLanguage.get(language);
      if (!merged) {
        merged = new Map();
        this.byLanguage.set(language, merged);
      }
      for (const [key, text] of Object.entries(catalog)) merged.set(key, text);
    }
  }

  /** True when the language's own catalog holds the key or its ".other" plural form. */
  has(language: string, key: string): boolean {
    const catalog = this.byLanguage.get(language);
    return catalog !== undefined && (catalog.has(key) || catalog.has(`${key}.other`));
  }

  /** The text of a key: the language's own, else English, else the key itself. */
  translate(language: string, key: string, params?: TranslateParams): string {
    const text = this.lookup(language, key, params) ?? this.lookup(this.fallback, key, params);
    return text === undefined ? key : fillPlaceholders(text, params);
  }

  bind(language: string): Translator {
    return (key, params) => this.translate(language, key, params);
  }

  private lookup(language: string, key: string, params?: TranslateParams): string | undefined {
    const catalog = this.byLanguage.get(language);
    if (!catalog) return undefined;
    const count = params?.["count"];
    if (typeof count === "number") {
      const category = this.rulesOf(language).select(count);
      return catalog.get(`${key}.${category}`) ?? catalog.get(`${key}.other`) ?? catalog.get(key);
    }
    return catalog.get(key);
  }

  private rulesOf(language: string): Intl.PluralRules {
    let rules = this.pluralRules.get(language);
    if (!rules) {
      rules = new Intl.PluralRules(languageOf(language).tag);
      this.pluralRules.set(language, rules);
    }
    return rules;
  }
}
