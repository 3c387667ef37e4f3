// An editor store over the fake engine for the store's tests: a four-slide deck whose first slide
// holds two rectangles, started and with its sent requests forgotten.
import { PriskApi } from "../../src/engine/PriskApi";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import type { Shape } from "../../src/model";
import { EditorStore } from "../../src/store/EditorStore";
import { init } from "../../src/store/actions/files";
import { FakeEngine } from "./engine";
import { engineBackend, type EngineBackend } from "./engineBackend";

export const rect = (id: number, x = 0, y = 0): Shape => ({
  id,
  name: `R${id}`,
  kind: { kind: "auto", value: { geometry: "rect" } },
  transform: { x, y, w: 100, h: 100 },
});

export const deck = {
  slides: [
    { id: 1, layout: "title", shapes: [rect(11, 1000, 2000), rect(12)] },
    { id: 2, layout: "blank", shapes: [] },
    { id: 3, layout: "blank", shapes: [] },
    { id: 4, layout: "blank", shapes: [] },
  ],
};

/** A file whose bytes the fake engine reads as the presentation. */
export const fakeFile = (pres: object) => Buffer.from(JSON.stringify(pres)).toString("base64");

// The store and the backend of the last start; importers see each new start (module bindings are live).
export let backend: EngineBackend;
export let store: EditorStore;

/** Starts a new store over a fresh fake engine holding the presentation. */
export async function started(pres: object = deck, windowWidth = 1000): Promise<EditorStore> {
  backend = engineBackend(new FakeEngine(pres));
  store = new EditorStore({ api: new PriskApi(backend), shapePaths: new ShapePathCache(), windowWidth: () => windowWidth });
  await init(store);
  backend.sent.length = 0;
  return store;
}

/** The types of the requests sent since the start, an "apply" named with its command's type. */
export const sentTypes = () => backend.sent.map((r) => (r.type === "apply" ? `apply:${(r["command"] as { type: string }).type}` : r.type));
