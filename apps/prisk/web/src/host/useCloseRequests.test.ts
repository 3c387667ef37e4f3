import { describe, expect, it, vi } from "vitest";
import type { CloseHooks } from "./Backend";
import { watchCloseRequests } from "./useCloseRequests";

function hooks() {
  const calls: string[] = [];
  let handler: (() => void) | undefined;
  const h: CloseHooks = {
    setGuard: (on) => (calls.push(`guard ${on}`), Promise.resolve()),
    listen: (l) => ((handler = l), () => (handler = undefined)),
    close: () => (calls.push("close"), Promise.resolve()),
    cancelled: () => (calls.push("cancelled"), Promise.resolve()),
  };
  return { hooks: h, calls, request: () => handler?.(), listening: () => handler !== undefined };
}

describe("close requests", () => {
  it.each([
    [false, ["guard false", "close"]],
    [true, ["cancelled"]],
  ])("with unsaved changes %s answer %j", async (dirty, answer) => {
    const h = hooks();
    const stop = watchCloseRequests(h.hooks, () => dirty);
    h.request();
    await vi.waitFor(() => expect(h.calls).toEqual(answer));
    stop();
    expect(h.listening()).toBe(false);
  });

  it("clears the guard before it closes, and closes once for two quick requests", async () => {
    const h = hooks();
    let release: () => void = () => undefined;
    h.hooks.setGuard = (on) => (h.calls.push(`guard ${on}`), new Promise<void>((r) => (release = r)));
    watchCloseRequests(h.hooks, () => false);
    h.request();
    h.request();
    expect(h.calls).toEqual(["guard false"]);
    release();
    await vi.waitFor(() => expect(h.calls).toEqual(["guard false", "close"]));
  });
});
