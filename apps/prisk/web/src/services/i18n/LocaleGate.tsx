import { useEffect, useSyncExternalStore, type ReactNode } from "react";
import { currentTranslator, isLocaleReady, setLocale, subscribeLocale } from "./locale";
import type { Translator } from "./catalogs";

export interface LocaleGateProps {
  /** A language to show without storing it as the user's choice (the audience window's). */
  readonly language?: string;
  readonly children?: ReactNode;
}

/**
 * Keeps the page empty until the first language is active, so that no English flashes before the
 * chosen language is shown.
 */
export function LocaleGate({ language, children }: LocaleGateProps) {
  const ready = useSyncExternalStore(subscribeLocale, isLocaleReady);
  useEffect(() => {
    if (language !== undefined) void setLocale(language, { persist: false });
  }, [language]);
  return ready ? children : null;
}

/** The translator of the active language; components redraw when the language changes. */
export function useTranslate(): Translator {
  return useSyncExternalStore(subscribeLocale, currentTranslator);
}
