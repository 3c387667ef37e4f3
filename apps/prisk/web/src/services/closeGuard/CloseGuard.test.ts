import { describe, expect, it, vi } from "vitest";
import type { CloseHooks } from "./closeHost";
import { CloseGuard, type GuardedDocument } from "./CloseGuard";

interface Fixture {
  readonly guard: CloseGuard;
  readonly log: string[];
  readonly doc: { dirty: boolean; name: string | null; saveWorks: boolean };
  readonly fire: () => void;
}

function fixture(options: { windows?: boolean; failGuard?: number; hooks?: boolean } = {}): Fixture {
  const log: string[] = [];
  const doc = { dirty: false, name: "Talk.pptx" as string | null, saveWorks: true };
  let failures = options.failGuard ?? 0;
  let handler: (() => void) | null = null;
  const hooks: CloseHooks = {
    setGuard: async (on) => {
      await Promise.resolve();
      if (failures > 0) {
        failures -= 1;
        log.push(`setGuard ${on} failed`);
        throw new Error("no shell");
      }
      log.push(`setGuard ${on}`);
    },
    listen: (h) => {
      handler = h;
      return () => (handler = null);
    },
    close: async () => void log.push("close"),
    cancelled: async () => void log.push("cancelled"),
  };
  const guarded: GuardedDocument = {
    dirty: () => doc.dirty,
    name: () => doc.name,
    defaultName: "Presentation.pptx",
    save: async (name) => {
      log.push(`save ${name ?? "-"}`);
      if (!doc.saveWorks) throw new Error("disk full");
      doc.dirty = false;
      return true;
    },
  };
  const host = {
    kind: "native",
    ...(options.hooks === false ? {} : { closeHooks: hooks }),
    ...(options.windows
      ? { windows: { newWindow: async () => void log.push("newWindow"), closeWindow: async () => void log.push("closeWindow") } }
      : {}),
  };
  const guard = new CloseGuard(host, guarded, () => "Untitled");
  return { guard, log, doc, fire: () => handler?.() };
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("the close guard", () => {
  it.each([
    ["discard", true, ["setGuard true", "setGuard false", "close"]],
    ["cancel", false, ["setGuard true", "cancelled"]],
    ["save", true, ["setGuard true", "save -", "setGuard false", "close"]],
  ] as const)("on a close request of a dirty window answers %s", async (answer, closes, log) => {
    const f = fixture();
    f.doc.dirty = true;
    f.guard.watchWindow();
    await settled();
    const closing = f.guard.closeRequested();
    expect(f.guard.getState()).toEqual({ kind: "save", name: "Talk.pptx" });
    f.guard.choose(answer);
    expect(await closing).toBe(closes);
    expect(f.log).toEqual(log);
    expect(f.guard.getState()).toBeNull();
  });

  it("closes a clean window without asking, the guard cleared before the close", async () => {
    const f = fixture();
    f.guard.watchWindow();
    await settled();
    expect(await f.guard.closeRequested()).toBe(true);
    expect(f.log).toEqual(["setGuard false", "setGuard false", "close"]);
  });

  it("keeps the window open and tells the shell when the save fails", async () => {
    const f = fixture();
    f.doc.dirty = true;
    f.doc.saveWorks = false;
    f.guard.watchWindow();
    await settled();
    const closing = f.guard.closeRequested();
    f.guard.choose("save");
    expect(await closing).toBe(false);
    expect(f.log.slice(-2)).toEqual(["save -", "cancelled"]);
  });

  it("answers a second request at once while the question is open, and names an untitled document", async () => {
    const f = fixture();
    f.doc.dirty = true;
    f.doc.name = null;
    f.guard.watchWindow();
    await settled();
    const first = f.guard.closeRequested();
    expect(await f.guard.closeRequested()).toBe(false);
    expect(f.log).toEqual(["setGuard true", "cancelled"]);
    expect(f.guard.getState()).toEqual({ kind: "save", name: "Untitled" });
    f.guard.choose("discard");
    expect(await first).toBe(true);
  });

  it("sends the flag again after a failed send, and only a change after a good one", async () => {
    const f = fixture({ failGuard: 1 });
    f.doc.dirty = true;
    f.guard.watchWindow();
    await settled();
    expect(await f.guard.syncDirty()).toBe(true);
    expect(await f.guard.syncDirty()).toBe(true);
    f.doc.dirty = false;
    await f.guard.syncDirty();
    expect(f.log).toEqual(["setGuard true failed", "setGuard true", "setGuard false"]);
  });

  it("listens to the shell's event and stops when the watch is removed", async () => {
    const f = fixture();
    const stop = f.guard.watchWindow();
    await settled();
    f.fire();
    await settled();
    expect(f.log).toContain("close");
    stop();
    expect(await f.guard.closeRequested()).toBe(false);
  });
});

describe("the guard's operations", () => {
  it.each([
    ["a told shell", { windows: true }, 0, false],
    ["a failed send", { windows: true, failGuard: 2 }, 0, true],
    ["no hooks", { windows: true, hooks: false }, 0, true],
  ] as const)("opens a file into a dirty window with %s: asks %s", async (_, options, __, asks) => {
    const f = fixture(options);
    f.doc.dirty = true;
    f.guard.watchWindow();
    await settled();
    const action = vi.fn();
    const opening = f.guard.runOpen(action);
    await settled();
    await settled();
    expect(f.guard.getState() !== null).toBe(asks);
    if (asks) f.guard.choose("discard");
    expect(await opening).toBe(true);
    expect(action).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["cancel", false, 0],
    ["discard", true, 1],
  ] as const)("runs an action around the question: %s", async (answer, result, calls) => {
    const f = fixture({ windows: true });
    f.doc.dirty = true;
    const action = vi.fn();
    const running = f.guard.run(action);
    f.guard.choose(answer);
    expect(await running).toBe(result);
    expect(action).toHaveBeenCalledTimes(calls);
  });

  it("opens a new window for a new document where the host has windows, else asks here", async () => {
    const withWindows = fixture({ windows: true });
    withWindows.doc.dirty = true;
    const action = vi.fn();
    expect(await withWindows.guard.runNew(action)).toBe(true);
    expect([withWindows.log, action.mock.calls.length]).toEqual([["newWindow"], 0]);
    const alone = fixture();
    alone.doc.dirty = true;
    const asking = alone.guard.runNew(action);
    expect(alone.guard.getState()).not.toBeNull();
    alone.guard.choose("discard");
    expect(await asking).toBe(true);
    expect(action).toHaveBeenCalledTimes(1);
  });
});
