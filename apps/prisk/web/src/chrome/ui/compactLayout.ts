// The switch between the normal and the compact (narrow or touch) layout: a window at most 899 CSS
// pixels wide is compact, unless the page global forces either form. Whoever changes the global
// sends "velkora:force-compact" so that every reader looks again.
import { useEffect, useState } from "react";

declare global {
  interface Window {
    __VELKORA_FORCE_COMPACT__?: unknown;
  }
}

export const compactMediaQuery = "(max-width: 899px)";
export const forceCompactEvent = "velkora:force-compact";

// One query list serves every reader while the window's matchMedia stays the same.
let asked: { readonly matchMedia: Window["matchMedia"]; readonly query: MediaQueryList } | undefined;

function mediaQuery(): MediaQueryList | undefined {
  const view = globalThis.window;
  const matchMedia = view?.matchMedia;
  if (typeof matchMedia !== "function") return undefined;
  if (asked?.matchMedia !== matchMedia) asked = { matchMedia, query: view.matchMedia(compactMediaQuery) };
  return asked.query;
}

export function isCompactLayout(): boolean {
  const forced = globalThis.window?.__VELKORA_FORCE_COMPACT__;
  if (typeof forced === "boolean") return forced;
  return mediaQuery()?.matches ?? false;
}

/** Calls the listener whenever the answer of `isCompactLayout` may have changed. */
export function subscribeCompactLayout(listener: () => void): () => void {
  const view = globalThis.window;
  if (!view) return () => undefined;
  const query = mediaQuery();
  query?.addEventListener("change", listener);
  view.addEventListener(forceCompactEvent, listener);
  return () => {
    query?.removeEventListener("change", listener);
    view.removeEventListener(forceCompactEvent, listener);
  };
}

/** The current layout; the component draws again when it changes. */
export function useCompactLayout(): boolean {
  const [compact, setCompact] = useState(isCompactLayout);
  useEffect(() => {
    const update = () => setCompact(isCompactLayout());
    const stop = subscribeCompactLayout(update);
    // A change between the first drawing and the subscription is not missed.
    update();
    return stop;
  }, []);
  return compact;
}
