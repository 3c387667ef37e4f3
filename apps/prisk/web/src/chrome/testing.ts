// For the controls' tests: the English texts, and a page left as it was found.
import { cleanup } from "@testing-library/react";

export { loadEnglish } from "../services/i18n/testing";

/** Unmounts what a test drew and lifts a forced layout. */
export function resetPage(): void {
  cleanup();
  delete window.__VELKORA_FORCE_COMPACT__;
}
