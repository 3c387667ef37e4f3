import { describe, expect, it, vi } from "vitest";
import { WindowTitle, type TitleDecorator } from "./WindowTitle";

function remoteClient() {
  let remote = false;
  const listeners = new Set<() => void>();
  const client: TitleDecorator = {
    decorateTitle: (text) => (remote ? `${text} (server)` : text),
    subscribe: (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
  const change = (value: boolean) => {
    remote = value;
    for (const listener of listeners) listener();
  };
  return { client, change };
}

describe("WindowTitle", () => {
  it("applies the decorated title again only when the decoration changes", async () => {
    const apply = vi.fn(() => Promise.resolve());
    const title = new WindowTitle(apply);
    const { client, change } = remoteClient();
    title.follow(client);
    change(true);
    expect(apply).not.toHaveBeenCalled();
    await title.set("Deck");
    change(true);
    change(false);
    expect(apply.mock.calls).toEqual([["Deck (server)"], ["Deck"]]);
    expect([title.raw, title.shown]).toEqual(["Deck", "Deck"]);
  });

  it("ignores a failure to apply a re-decorated title", async () => {
    const apply = vi.fn(() => Promise.reject(new Error("window gone")));
    const title = new WindowTitle(apply);
    const { client, change } = remoteClient();
    title.follow(client);
    await expect(title.set("Deck")).rejects.toThrow("window gone");
    change(true);
    await Promise.resolve();
    expect(apply).toHaveBeenCalledTimes(2);
  });
});
