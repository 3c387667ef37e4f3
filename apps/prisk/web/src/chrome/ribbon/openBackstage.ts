// Opening the File view from anywhere on the page: a cancelable window event that the shown
// ribbon shell takes while it has a backstage.
import { useEffect, useLayoutEffect, useRef } from "react";
import type { BackstagePage } from "../backstage/items";

export const openBackstageEvent = "velkora:open-backstage";

const pages: readonly string[] = ["home", "print", "open", "saveAs"];

/** Asks the ribbon shell to open the backstage at `page`; true when a shell took it. */
export function openBackstage(page: BackstagePage = "home"): boolean {
  const event = new CustomEvent<BackstagePage>(openBackstageEvent, { detail: page, cancelable: true });
  window.dispatchEvent(event);
  return event.defaultPrevented;
}

/** The page an open request asks for; the start page when it names none. */
export function requestedPage(event: Event): BackstagePage {
  const detail: unknown = event instanceof CustomEvent ? event.detail : undefined;
  return typeof detail === "string" && pages.includes(detail) ? (detail as BackstagePage) : "home";
}

/** While `listening`, takes every open request: cancels it and hands the page to `open`. */
export function useOpenBackstageRequests(listening: boolean, open: (page: BackstagePage) => void): void {
  const latest = useRef(open);
  useLayoutEffect(() => {
    latest.current = open;
  });
  useEffect(() => {
    if (!listening) return;
    const take = (event: Event) => {
      event.preventDefault();
      latest.current(requestedPage(event));
    };
    window.addEventListener(openBackstageEvent, take);
    return () => window.removeEventListener(openBackstageEvent, take);
  }, [listening]);
}
