import { translate } from "../../services/i18n/locale";
import type { TranslateParams } from "../../services/i18n/catalogs";

/**
 * A copy of `object` whose `label` is looked up each time it is read, so that item lists built once
 * follow the interface language.
 */
export function withLabel<T extends object>(object: T, key: string, params?: TranslateParams): T & { readonly label: string } {
  const copy = { ...object };
  Object.defineProperty(copy, "label", { get: () => translate(key, params), enumerable: true });
  return copy as T & { readonly label: string };
}
