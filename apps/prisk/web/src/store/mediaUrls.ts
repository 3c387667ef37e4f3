// The addresses the views load media from. Where the host serves media itself, an item's address
// names the window's document and the item, with a token of the deck it belongs to, so that a deck
// opened later in the same window, whose ids start again at 1, is never shown a cached item of the
// one before. Elsewhere the item is a data URL of the bytes the deck or the engine gave.
import type { MediaEntry, MediaId } from "../model";
import type { EditorStore } from "./EditorStore";

const page = Date.now().toString(36);
let decks = 0;
const deckOf = new WeakMap<EditorStore, string>();

/** Starts the media of a newly installed deck: its items get addresses of their own. */
export function startDeckMedia(store: EditorStore): void {
  decks += 1;
  deckOf.set(store, `${page}.${decks}`);
}

/** The host's address of an item of the current deck, or none where the host serves no media. */
export function servedMediaUrl(store: EditorStore, id: MediaId): string | undefined {
  const address = store.api.backend.mediaAddress;
  if (!address) return undefined;
  let deck = deckOf.get(store);
  if (deck === undefined) {
    startDeckMedia(store);
    deck = deckOf.get(store) ?? "";
  }
  return `${address(id)}?d=${deck}`;
}

/** The address of one of the deck's own items: the host's, else the data URL of its bytes. */
export function entryUrl(store: EditorStore, entry: MediaEntry): string {
  return servedMediaUrl(store, entry.id) ?? `data:${entry.contentType};base64,${entry.data}`;
}
