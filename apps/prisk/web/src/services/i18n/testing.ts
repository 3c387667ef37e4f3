// For the tests of what shows texts: the English catalogs, loaded as the page loads them.
import { setLocale } from "./locale";
import { registerCommonCatalogs } from "./pageCatalogs";

export async function loadEnglish(): Promise<void> {
  registerCommonCatalogs();
  await setLocale("en", { persist: false });
}
