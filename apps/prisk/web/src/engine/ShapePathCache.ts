// The cache of the engine's evaluated outlines, one per page: the editor store makes it and hands
// it to everything that draws. Every query asked for during one turn of the event loop travels in
// one "shapePaths" request; an answer (also "none") is kept until the cache is cleared, at most
// `limit` of them, the oldest stored leaving first. A drawing watches the entries it draws, one key
// each; `subscribe` tells of any change, for those that need the whole cache.
import type { ShapePaths } from "../model";
import { shapeKey, type ShapeQuery } from "./shapeQuery";

export type ShapeEntry = ShapePaths | null;
export type ShapeFetcher = (queries: readonly ShapeQuery[]) => Promise<readonly ShapeEntry[]>;

/** "Not yet": the entry has not arrived. */
export const notYet: unique symbol = Symbol("notYet");

export class ShapePathCache {
  readonly limit: number;
  private readonly map = new Map<string, ShapeEntry>();
  private pending = new Map<string, ShapeQuery>();
  private readonly waiting = new Map<string, { promise: Promise<void>; settle: () => void }>();
  private scheduled = false;
  private fetcher: ShapeFetcher | undefined;
  private version = 0;
  private readonly listeners = new Set<() => void>();
  private readonly watchers = new Map<string, { readonly query: ShapeQuery; readonly listeners: Set<() => void> }>();

  constructor(limit = 5000) {
    this.limit = limit;
  }

  get size(): number {
    return this.map.size;
  }

  /** The stored entry, or `notYet` after asking for it. */
  get(query: ShapeQuery): ShapeEntry | typeof notYet {
    const key = shapeKey(query);
    if (this.map.has(key)) return this.map.get(key) ?? null;
    this.ask(key, query);
    return notYet;
  }

  peek(query: ShapeQuery): ShapeEntry | typeof notYet {
    const key = shapeKey(query);
    return this.map.has(key) ? (this.map.get(key) ?? null) : notYet;
  }

  /** Settles when every query's entry has arrived (at once without a fetcher). */
  async ensure(queries: readonly ShapeQuery[]): Promise<void> {
    if (!this.fetcher) return;
    const waits: Promise<void>[] = [];
    for (const query of queries) {
      const key = shapeKey(query);
      if (this.map.has(key)) continue;
      waits.push(this.ask(key, query));
    }
    await Promise.all(waits);
  }

  /** [key, entry] of the distinct stored, non-null keys of the queries (or of all). */
  entries(queries?: readonly ShapeQuery[]): [string, ShapePaths][] {
    const keys = queries ? [...new Set(queries.map(shapeKey))] : [...this.map.keys()];
    const result: [string, ShapePaths][] = [];
    for (const key of keys) {
      const entry = this.map.get(key);
      if (entry) result.push([key, entry]);
    }
    return result;
  }

  load(pairs: readonly (readonly [string, ShapeEntry])[]): void {
    const changed: string[] = [];
    for (const [key, entry] of pairs) changed.push(key, ...this.store(key, entry));
    this.bump(changed);
  }

  /** Empties the cache; the entries still watched are asked for again. */
  clear(): void {
    this.map.clear();
    this.pending.clear();
    for (const { settle } of this.waiting.values()) settle();
    this.waiting.clear();
    for (const [key, { query }] of this.watchers) void this.ask(key, query);
    this.bump(this.watchers.keys());
  }

  setFetcher(fetcher: ShapeFetcher | undefined): void {
    this.fetcher = fetcher;
    if (fetcher && this.pending.size > 0) this.schedule();
  }

  /**
   * Calls the listener whenever the query's entry is stored or dropped, and asks for the entry when
   * it is not stored; gives the function that stops watching.
   */
  watch(query: ShapeQuery, listener: () => void): () => void {
    const key = shapeKey(query);
    let watched = this.watchers.get(key);
    if (!watched) this.watchers.set(key, (watched = { query, listeners: new Set() }));
    const { listeners } = watched;
    listeners.add(listener);
    if (!this.map.has(key)) void this.ask(key, query);
    return () => {
      listeners.delete(listener);
      if (listeners.size === 0 && this.watchers.get(key)?.listeners === listeners) this.watchers.delete(key);
    };
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  getVersion = (): number => this.version;

  private ask(key: string, query: ShapeQuery): Promise<void> {
    const known = this.waiting.get(key);
    if (known) return known.promise;
    let settle = () => {};
    const promise = new Promise<void>((resolve) => (settle = resolve));
    this.waiting.set(key, { promise, settle });
    this.pending.set(key, query);
    this.schedule();
    return promise;
  }

  private schedule(): void {
    if (this.scheduled || !this.fetcher) return;
    this.scheduled = true;
    queueMicrotask(() => {
      this.scheduled = false;
      void this.flush();
    });
  }

  private async flush(): Promise<void> {
    const fetcher = this.fetcher;
    if (!fetcher || this.pending.size === 0) return;
    const batch = [...this.pending];
    this.pending = new Map();
    const entries = await this.fetchBatch(
      fetcher,
      batch.map(([, query]) => query),
    );
    const stored: string[] = [];
    batch.forEach(([key], index) => {
      const waiter = this.waiting.get(key);
      if (!waiter) return; // cleared while the batch was on its way
      stored.push(key, ...this.store(key, entries[index] ?? null));
      this.waiting.delete(key);
      waiter.settle();
    });
    this.bump(stored);
  }

  // One unreadable query fails the engine's whole request; so a failed batch of several asks each
  // query alone once, and only the queries that fail alone are stored as "no outline".
  private async fetchBatch(fetcher: ShapeFetcher, queries: readonly ShapeQuery[]): Promise<readonly ShapeEntry[]> {
    try {
      return await fetcher(queries);
    } catch {
      if (queries.length === 1) return [null];
    }
    return Promise.all(
      queries.map(async (query) => {
        try {
          return (await fetcher([query]))[0] ?? null;
        } catch {
          return null;
        }
      }),
    );
  }

  /** Stores one entry; gives the keys that made room for it. */
  private store(key: string, entry: ShapeEntry): string[] {
    this.map.delete(key);
    this.map.set(key, entry);
    const dropped: string[] = [];
    while (this.map.size > this.limit) {
      const oldest = this.map.keys().next().value;
      if (oldest === undefined) break;
      this.map.delete(oldest);
      dropped.push(oldest);
    }
    return dropped;
  }

  /** Raises the version, then tells the watchers of the changed keys and every subscriber. */
  private bump(keys: Iterable<string>): void {
    this.version += 1;
    const told: (() => void)[] = [];
    for (const key of new Set(keys)) for (const listener of this.watchers.get(key)?.listeners ?? []) told.push(listener);
    for (const listener of told) listener();
    for (const listener of [...this.listeners]) listener();
  }
}
