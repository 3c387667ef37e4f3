// An editor store on the real engine for the store's tests: a fresh relay process per start, the
// deck of test/fixtures/decks restored into it, and the requests sent from then on recorded.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach } from "vitest";
import { PriskApi } from "../../src/engine/PriskApi";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import type { PriskCommand } from "../../src/model";
import { layoutTextFit } from "../../src/render/text/textFit";
import { EditorStore } from "../../src/store/EditorStore";
import { restoreRecovery } from "../../src/store/actions/files";
import { EngineRelay } from "./engine-relay";
import { engineBackend, type EngineBackend } from "./engineBackend";

export interface StoreOnEngine {
  readonly store: EditorStore;
  readonly backend: EngineBackend<EngineRelay>;
  /** The commands of the "apply" requests sent since the start. */
  applied(): PriskCommand[];
  close(): Promise<void>;
}

export const deckText = (name: string) => readFileSync(join(import.meta.dirname, "../fixtures/decks", name), "utf8");

/** A store over a fresh engine holding the deck (a file of test/fixtures/decks), its first slide current. */
export async function storeOnEngine(deck = "editing.json"): Promise<StoreOnEngine> {
  const relay = new EngineRelay();
  const backend = engineBackend(relay);
  const store = new EditorStore({
    api: new PriskApi(backend),
    shapePaths: new ShapePathCache(),
    windowWidth: () => 1000,
    textFit: layoutTextFit,
  });
  if (!(await restoreRecovery(store, deckText(deck), "deck.pptx"))) throw new Error(`the engine did not take ${deck}`);
  backend.sent.length = 0;
  return {
    store,
    backend,
    applied: () => backend.sent.filter((r) => r.type === "apply").map((r) => r["command"] as PriskCommand),
    close: () => relay.close(),
  };
}

/** Starts stores on the engine for the tests of one file; each test's store is closed after it. */
export function storesOnEngine(): (deck?: string) => Promise<StoreOnEngine> {
  let opened: StoreOnEngine | undefined;
  afterEach(async () => {
    await opened?.close();
    opened = undefined;
  });
  return async (deck) => (opened = await storeOnEngine(deck));
}
