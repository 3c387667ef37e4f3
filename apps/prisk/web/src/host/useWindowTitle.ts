import { useEffect, useSyncExternalStore } from "react";
import type { Backend } from "./Backend";
import { currentLocale, subscribeLocale, translate } from "../services/i18n/locale";

const productName = "Velkora Prisk";

/** A document window's title: a bullet while unsaved, the document's name and the product's. */
export function windowTitle(name: string | undefined, dirty: boolean, untitled: string): string {
  return `${dirty ? "• " : ""}${name ?? untitled} – ${productName}`;
}

/** Keeps the window's title on the document's name and saved state, in the interface language. */
export function useWindowTitle(backend: Backend, name: string | undefined, dirty: boolean): void {
  const locale = useSyncExternalStore(subscribeLocale, currentLocale);
  useEffect(() => {
    backend.setTitle(windowTitle(name, dirty, translate("doc.untitled"))).catch(() => undefined);
  }, [backend, name, dirty, locale]);
}
