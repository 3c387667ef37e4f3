import { describe, expect, it } from "vitest";
import { engineBackend } from "../../test/fake-shell/engineBackend";
import { PriskApi } from "../engine/PriskApi";
import { EditorStore } from "./EditorStore";

const newStore = () => new EditorStore({ api: new PriskApi(engineBackend()) });

describe("the store core", () => {
  it("replaces only the half a change names and tells the listeners in the order they came", () => {
    const store = newStore();
    const told: string[] = [];
    store.subscribe(() => told.push("first"));
    const stop = store.subscribe(() => told.push("second"));
    const before = store.getState();
    store.set({ ui: { zoom: 2 } });
    expect(store.getState().doc).toBe(before.doc);
    expect(store.getState().ui).toMatchObject({ ...before.ui, zoom: 2 });
    stop();
    store.set({ doc: { dirty: true } });
    expect(store.getState().ui).not.toBe(before.ui);
    expect(store.getState().doc.dirty).toBe(true);
    expect(told).toEqual(["first", "second", "first"]);
  });

  it("runs requests one after another and goes on after a failure", async () => {
    const store = newStore();
    const order: string[] = [];
    let release = () => {};
    const first = store.enqueue(() => new Promise<void>((done) => (release = done)).then(() => void order.push("first")));
    const failed = store.enqueue(() => Promise.reject(new Error("no")));
    const third = store.enqueue(async () => void order.push("third"));
    await Promise.resolve();
    expect(order).toEqual([]);
    release();
    await first;
    await expect(failed).rejects.toThrow("no");
    await third;
    expect(order).toEqual(["first", "third"]);
    expect([store.nextTempId(), store.nextTempId()]).toEqual([-1, -2]);
  });
});
