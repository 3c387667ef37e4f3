// For the controls' tests: the English texts, and a page left as it was found.
import { cleanup } from "@testing-library/react";
import { setLocale } from "../services/i18n/locale";
import { registerCommonCatalogs } from "../services/i18n/pageCatalogs";

export async function loadEnglish(): Promise<void> {
  registerCommonCatalogs();
  await setLocale("en", { persist: false });
}

/** Unmounts what a test drew and lifts a forced layout. */
export function resetPage(): void {
  cleanup();
  delete window.__VELKORA_FORCE_COMPACT__;
}
