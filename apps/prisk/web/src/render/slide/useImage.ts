// Images by URL, one page-wide element per URL: loaded once, shared by every node that shows them.
import { useSyncExternalStore } from "react";

interface Entry {
  readonly image: HTMLImageElement;
  readonly done: Promise<void>;
  readonly subscribe: (listener: () => void) => () => void;
}

const images = new Map<string, Entry>();

function entryOf(url: string): Entry {
  let entry = images.get(url);
  if (entry) return entry;
  const image = new Image();
  const listeners = new Set<() => void>();
  const done = new Promise<void>((resolve) => {
    const settle = () => {
      resolve();
      for (const listener of [...listeners]) listener();
    };
    image.addEventListener("load", settle, { once: true });
    image.addEventListener("error", settle, { once: true });
  });
  const subscribe = (listener: () => void) => {
    listeners.add(listener);
    return () => listeners.delete(listener);
  };
  entry = { image, done, subscribe };
  images.set(url, entry);
  image.src = url;
  return entry;
}

function loaded(entry: Entry): HTMLImageElement | undefined {
  return entry.image.complete && entry.image.naturalWidth > 0 ? entry.image : undefined;
}

const noSubscription = () => () => {};

/** The image at `url` once it has loaded; none while it loads, after a failure or without a URL. */
export function useImage(url: string | undefined): HTMLImageElement | undefined {
  const entry = url === undefined ? undefined : entryOf(url);
  return useSyncExternalStore(entry ? entry.subscribe : noSubscription, () => (entry ? loaded(entry) : undefined));
}

/** Settles when every image has loaded or failed. */
export async function preloadImages(urls: readonly string[]): Promise<void> {
  await Promise.all(urls.map((url) => entryOf(url).done));
}
