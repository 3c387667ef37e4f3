import { describe, expect, it } from "vitest";
import type { ShapePaths } from "../model";
import { notYet, ShapePathCache, type ShapeEntry } from "./ShapePathCache";
import { shapeKey, type ShapeQuery } from "./shapeQuery";

const preset = (value: string, w = 100, h = 50, adjust?: Record<string, number>): ShapeQuery =>
  adjust ? { kind: { kind: "preset", value }, w, h, adjust } : { kind: { kind: "preset", value }, w, h };

const answer = (q: ShapeQuery): ShapePaths => ({ paths: [], sites: [], textRect: { l: 0, t: 0, r: q.w, b: q.h } });

/** A cache whose fetcher records every batch and fails batches holding a query named "bad". */
function recordingCache(limit?: number) {
  const batches: string[][] = [];
  const cache = new ShapePathCache(limit);
  cache.setFetcher((queries) => {
    batches.push(queries.map((q) => String(q.kind.value)));
    if (queries.some((q) => q.kind.value === "bad")) return Promise.reject(new Error("bad_request"));
    return Promise.resolve(queries.map(answer));
  });
  return { cache, batches };
}

describe("shapeKey", () => {
  it.each([
    [preset("rect", 100.4, 49.6), '{"kind":"preset","value":"rect"}|100x50|'],
    [preset("roundRect", 10, 20, { b: 2, a: 1 }), '{"kind":"preset","value":"roundRect"}|10x20|a=1,b=2'],
    [
      { kind: { kind: "connector", value: { kind: "elbow", bends: 3 } }, w: 1, h: 2 } as ShapeQuery,
      '{"kind":"connector","value":{"kind":"elbow","bends":3}}|1x2|',
    ],
  ])("keys %j as %s", (query, key) => {
    expect(shapeKey(query)).toBe(key);
  });
});

describe("ShapePathCache", () => {
  it("sends what one turn asks for in one batch, each key once", async () => {
    const { cache, batches } = recordingCache();
    expect(cache.get(preset("rect"))).toBe(notYet);
    cache.get(preset("rect"));
    cache.get(preset("rect"));
    cache.get(preset("star5", 1, 1, { adj: 1, hf: 2 }));
    cache.get(preset("star5", 1, 1, { hf: 2, adj: 1 }));
    await cache.ensure([preset("rect")]);
    expect(batches).toEqual([["rect", "star5"]]);
    expect(cache.get(preset("rect"))).toEqual(answer(preset("rect")));
    expect(cache.size).toBe(2);
  });

  it("asks each query of a failed batch alone, storing none only for the failures", async () => {
    const { cache, batches } = recordingCache();
    await cache.ensure([preset("rect"), preset("bad"), preset("ellipse")]);
    expect(batches).toEqual([["rect", "bad", "ellipse"], ["rect"], ["bad"], ["ellipse"]]);
    expect(cache.peek(preset("rect"))).toEqual(answer(preset("rect")));
    expect(cache.peek(preset("bad"))).toBeNull();
    // A stored none is an answer: it is not asked for again.
    expect(cache.get(preset("bad"))).toBeNull();
    await Promise.resolve();
    expect(batches).toHaveLength(4);
    expect(cache.entries().map(([key]) => key)).toEqual([shapeKey(preset("rect")), shapeKey(preset("ellipse"))]);
  });

  it("drops the oldest stored entry past its limit; reading does not refresh", () => {
    const cache = new ShapePathCache(5000);
    const pairs: [string, ShapeEntry][] = Array.from({ length: 5001 }, (_, i) => [`k${i}`, null]);
    cache.load(pairs.slice(0, 5000));
    cache.entries();
    cache.load(pairs.slice(5000));
    expect(cache.size).toBe(5000);
    expect(cache.peek({ kind: { kind: "preset", value: "x" }, w: 0, h: 0 })).toBe(notYet);
    const keys = new Set(cache.entries().map(([k]) => k));
    expect(keys.has("k0")).toBe(false);
  });

  it("waits for a fetcher, and settles at once without one", async () => {
    const cache = new ShapePathCache();
    await cache.ensure([preset("rect")]);
    expect(cache.get(preset("rect"))).toBe(notYet);
    const versions: number[] = [];
    cache.subscribe(() => versions.push(cache.getVersion()));
    cache.setFetcher((queries) => Promise.resolve(queries.map(answer)));
    await cache.ensure([preset("rect")]);
    expect(cache.peek(preset("rect"))).not.toBe(notYet);
    cache.clear();
    expect(cache.size).toBe(0);
    expect(versions).toEqual([1, 2]);
  });

  it("tells the watchers of an entry alone, asks for what they watch, and asks again after a clear", async () => {
    const { cache, batches } = recordingCache();
    const told: string[] = [];
    const stopRect = cache.watch(preset("rect"), () => told.push("rect"));
    cache.watch(preset("star5", 1, 1, { hf: 2, adj: 1 }), () => told.push("star5"));
    await cache.ensure([preset("ellipse")]);
    expect(batches).toEqual([["rect", "star5", "ellipse"]]);
    expect(told).toEqual(["rect", "star5"]);
    await cache.ensure([preset("cloud")]);
    expect(told).toEqual(["rect", "star5"]);
    stopRect();
    cache.clear();
    expect(told).toEqual(["rect", "star5", "star5"]);
    await cache.ensure([preset("star5", 1, 1, { adj: 1, hf: 2 })]);
    expect(batches.at(-1)).toEqual(["star5"]);
    expect(told).toEqual(["rect", "star5", "star5", "star5"]);
  });

  it("tells a watcher when its entry makes room for a newer one", () => {
    const cache = new ShapePathCache(2);
    cache.load([[shapeKey(preset("rect")), null]]);
    let told = 0;
    cache.watch(preset("rect"), () => told++);
    cache.load([["a", null]]);
    expect(told).toBe(0);
    cache.load([["b", null]]);
    expect(told).toBe(1);
    expect(cache.peek(preset("rect"))).toBe(notYet);
  });
});
