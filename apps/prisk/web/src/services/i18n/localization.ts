import { onLocaleStored, readLocale, writeLocale } from "../settings";
import { Catalogs, type Catalog, type TranslateParams, type Translator } from "./catalogs";
import { fallbackLanguage, isLanguageId, languageOf, pickLanguage } from "./languages";

/** Loads one language's catalog: a module whose default export is the catalog, or the catalog. */
export type CatalogLoader = () => Promise<unknown>;

/** One registration: the languages already merged, a loader per further language, loads running. */
interface CatalogSet {
  readonly loaded: Set<string>;
  readonly lazy: ReadonlyMap<string, CatalogLoader>;
  readonly loading: Map<string, Promise<void>>;
}

export interface LocaleOptions {
  /** Store the choice for later pages (default true). */
  readonly persist?: boolean;
}

export interface Localization {
  readonly catalogs: Catalogs;
  registerCatalogs(eager: Readonly<Record<string, Catalog>>, lazy?: Readonly<Record<string, CatalogLoader>>): void;
  setLocale(id: string, options?: LocaleOptions): Promise<void>;
  /**
   * Activates the first language: the stored one when valid, else the first of `preferred`; then
   * follows the language another window stores (chosen in its options).
   */
  startLocale(preferred: readonly string[] | string | undefined): Promise<void>;
  currentLocale(): string;
  requestedLocale(): string;
  isReady(): boolean;
  /** Whether a language's catalogs are shipped (loaded or loadable); others show English. */
  isAvailable(id: string): boolean;
  subscribeLocale(listener: () => void): () => void;
  /** The translator of the active language; a new function after every change. */
  translator(): Translator;
  translate(key: string, params?: TranslateParams): string;
}

const loaderName = /([a-z]{2})\.json$/;

function catalogOfModule(module: unknown): Catalog {
  if (module !== null && typeof module === "object" && "default" in module) {
    return (module as { default: Catalog }).default;
  }
  return module as Catalog;
}

function noCatalogList(): unknown {
  return (globalThis as { __velkoraNoCatalog?: unknown }).__velkoraNoCatalog;
}

export function createLocalization(catalogs: Catalogs = new Catalogs()): Localization {
  const sets: CatalogSet[] = [];
  const listeners = new Set<() => void>();
  const toldUnavailable = new Set<string>();
  let requested = fallbackLanguage;
  let active = fallbackLanguage;
  let ready = false;
  let bound: Translator = catalogs.bind(active);

  const notify = () => {
    bound = catalogs.bind(active);
    for (const listener of [...listeners]) listener();
  };

  const isAvailable = (id: string): boolean => {
    if (id === fallbackLanguage) return true;
    if (!isLanguageId(id)) return false;
    const excluded = noCatalogList();
    if (Array.isArray(excluded) && excluded.includes(id)) return false;
    return sets.some((set) => set.loaded.has(id) || set.lazy.has(id));
  };

  // A failed load is forgotten, so that the next attempt starts it again.
  const load = (set: CatalogSet, id: string): Promise<void> => {
    const running = set.loading.get(id);
    if (running) return running;
    const loader = set.lazy.get(id);
    if (!loader) return Promise.resolve();
    // A loader that throws at once fails like one whose promise rejects.
    const promise = new Promise<unknown>((resolve) => resolve(loader()))
      .then((module) => {
        catalogs.extend({ [id]: catalogOfModule(module) });
        set.loaded.add(id);
      })
      .finally(() => set.loading.delete(id));
    set.loading.set(id, promise);
    return promise;
  };

  const missingIn = (id: string) => sets.filter((set) => !set.loaded.has(id) && set.lazy.has(id));

  const activate = (id: string) => {
    const changed = id !== active;
    const wasReady = ready;
    active = id;
    const root = globalThis.document?.documentElement;
    if (root) {
      root.lang = id;
      root.dir = "ltr";
    }
    ready = true;
    if (changed || !wasReady) notify();
  };

  // Loads the target into every set, again while sets registered meanwhile still lack it; only the
  // latest request is activated.
  const settle = async (id: string, target: string): Promise<void> => {
    for (;;) {
      const missing = missingIn(target);
      if (missing.length === 0) break;
      try {
        await Promise.all(missing.map((set) => load(set, target)));
      } catch (error) {
        console.warn(`velkora: could not load the ${languageOf(target).english} catalogs – showing English`, error);
        if (requested === id) activate(fallbackLanguage);
        return;
      }
      if (requested !== id) return;
    }
    if (requested === id) activate(target);
  };

  let following: (() => void) | undefined;

  const setLocale = (id: string, options: LocaleOptions = {}): Promise<void> => {
    if (options.persist ?? true) writeLocale(id);
    requested = id;
    let target = id;
    if (!isAvailable(id)) {
      target = fallbackLanguage;
      if (isLanguageId(id) && !toldUnavailable.has(id)) {
        toldUnavailable.add(id);
        console.info(`velkora: no ${languageOf(id).english} (${id}) translation yet – showing English`);
      }
    }
    if (missingIn(target).length === 0) {
      activate(target);
      return Promise.resolve();
    }
    return settle(id, target);
  };

  const registerCatalogs: Localization["registerCatalogs"] = (eager, lazy = {}) => {
    catalogs.extend(eager);
    const loaders = new Map<string, CatalogLoader>();
    for (const [name, loader] of Object.entries(lazy)) {
      const id = loaderName.exec(name)?.[1];
      if (id !== undefined && isLanguageId(id)) loaders.set(id, loader);
    }
    const set: CatalogSet = { loaded: new Set(Object.keys(eager)), lazy: loaders, loading: new Map() };
    sets.push(set);
    if (ready && !set.loaded.has(active) && set.lazy.has(active)) {
      load(set, active).then(notify, () => undefined);
    }
  };

  return {
    catalogs,
    registerCatalogs,
    setLocale,
    startLocale: (preferred) => {
      following ??= onLocaleStored((id) => {
        if (isLanguageId(id) && id !== requested) void setLocale(id, { persist: false });
      });
      return setLocale(readLocale(isLanguageId) ?? pickLanguage(preferred), { persist: false });
    },
    currentLocale: () => active,
    requestedLocale: () => requested,
    isReady: () => ready,
    isAvailable,
    subscribeLocale: (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    translator: () => bound,
    translate: (key, params) => catalogs.translate(active, key, params),
  };
}
