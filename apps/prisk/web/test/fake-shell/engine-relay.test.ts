import { afterEach, describe, expect, it } from "vitest";
import { EngineRelay } from "./engine-relay";

let relay: EngineRelay | undefined;
afterEach(async () => {
  await relay?.close();
  relay = undefined;
});

describe("the engine relay", () => {
  it("answers requests sent at once in their order, each process on its own document", async () => {
    relay = new EngineRelay();
    const replies = await Promise.all([
      relay.dispatch('{"type":"apply","command":{"type":"addSlide","layout":"blank","newId":-1}}'),
      relay.dispatch('{"type":"documentState"}'),
      relay.dispatch('["documentState"]'),
    ]);
    expect(JSON.parse(replies[0] ?? "")).toMatchObject({ ok: { envelope: { revision: 1 } } });
    expect(replies.slice(1).map((r) => JSON.parse(r) as unknown)).toEqual([
      { ok: { type: "documentState", dirty: true, revision: 1, name: null } },
      { ok: { type: "documentState", dirty: true, revision: 1, name: null } },
    ]);
    const other = new EngineRelay();
    expect(JSON.parse(await other.dispatch('{"type":"documentState"}'))).toMatchObject({ ok: { revision: 0 } });
    await other.close();
  });

  it("fails a missing executable with a message naming scripts/test", () => {
    const saved = process.env["PRISK_DISPATCH_STDIO"];
    process.env["PRISK_DISPATCH_STDIO"] = "/nonexistent/dispatch_stdio";
    try {
      expect(() => new EngineRelay()).toThrow(/scripts\/test/);
    } finally {
      if (saved === undefined) delete process.env["PRISK_DISPATCH_STDIO"];
      else process.env["PRISK_DISPATCH_STDIO"] = saved;
    }
  });

  it("answers what it was sent before it closes, and refuses later requests", async () => {
    relay = new EngineRelay();
    const waiting = relay.dispatch('{"type":"documentState"}');
    await relay.close();
    expect(await waiting).toMatch(/"documentState"/);
    await expect(relay.dispatch('{"type":"documentState"}')).rejects.toThrow(/closed/);
  });
});
