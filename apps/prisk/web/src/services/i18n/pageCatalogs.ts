// The catalogs the page ships: English and German inside the main script, every other language as
// a module of its own that is loaded when first chosen. Three families: the common catalog shared
// with the suite's other programs, this program's own ("prisk."), and the texts of the document
// reader's import warnings ("reader." followed by the warning's code, one table per language in
// locales/warnings).
import type { Catalog } from "./catalogs";
import type { CatalogLoader } from "./localization";
import { registerCatalogs } from "./locale";

const idOfPath = /([a-z]{2})\.json$/;

function byLanguage(modules: Record<string, Catalog>): Record<string, Catalog> {
  const result: Record<string, Catalog> = {};
  for (const [path, catalog] of Object.entries(modules)) {
    const id = idOfPath.exec(path)?.[1];
    if (id !== undefined) result[id] = catalog;
  }
  return result;
}

const commonEager = import.meta.glob<Catalog>("../../locales/common/{en,de}.json", { eager: true, import: "default" });
const commonLazy: Record<string, CatalogLoader> = import.meta.glob(["../../locales/common/*.json", "!**/{en,de}.json"]);
const appEager = import.meta.glob<Catalog>("../../locales/app/{en,de}.json", { eager: true, import: "default" });
const appLazy: Record<string, CatalogLoader> = import.meta.glob(["../../locales/app/*.json", "!**/{en,de}.json"]);
const warningsEager = import.meta.glob<Catalog>("../../locales/warnings/{en,de}.json", { eager: true, import: "default" });
const warningsLazy: Record<string, CatalogLoader> = import.meta.glob(["../../locales/warnings/*.json", "!**/{en,de}.json"]);

/** Registers the common family; it must precede the first activation. */
export function registerCommonCatalogs(): void {
  registerCatalogs(byLanguage(commonEager), commonLazy);
}

/** Registers this program's families (its own texts and the import warnings'); the first activation waits for them as well. */
export function registerAppCatalogs(): void {
  registerCatalogs(byLanguage(appEager), appLazy);
  registerCatalogs(byLanguage(warningsEager), warningsLazy);
}
