// How a render reaches the outline cache: whoever owns the cache (the application root, a test
// page, the audience page) provides it above the slides it draws, and every shape node watches
// only its own entry, so that an arriving outline redraws the shapes that wait for it alone.
import { createContext, useCallback, useContext, useSyncExternalStore } from "react";
import type { ShapePaths } from "../../model";
import { notYet, type ShapePathCache } from "../../engine/ShapePathCache";
import { shapeKey, type ShapeQuery } from "../../engine/shapeQuery";

export const ShapePathsContext = createContext<ShapePathCache | null>(null);

/** The provided cache; drawing a slide without one is a fault of the caller. */
export function useShapePaths(): ShapePathCache {
  const paths = useContext(ShapePathsContext);
  if (!paths) throw new Error("a slide is drawn outside a ShapePathsContext provider");
  return paths;
}

/** The query's outline: undefined while it has not arrived, null when the engine has none. */
export function useShapeEntry(paths: ShapePathCache, query: ShapeQuery | undefined): ShapePaths | null | undefined {
  const key = query ? shapeKey(query) : "";
  // The query is read through its key: a new query object with the same key keeps the watch.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const watch = useCallback((listener: () => void) => (query ? paths.watch(query, listener) : () => {}), [paths, key]);
  const entry = useSyncExternalStore(watch, () => (query ? paths.peek(query) : null));
  return entry === notYet ? undefined : entry;
}

/**
 * The entries of many queries under one watch: the caller renders again when any of them is
 * stored or dropped. Gives a query's entry as `useShapeEntry` does. The queries are read through
 * the array: keep it the same while they stay the same.
 */
export function useShapeEntries(
  paths: ShapePathCache,
  queries: readonly ShapeQuery[],
): (query: ShapeQuery | undefined) => ShapePaths | null | undefined {
  const watch = useCallback(
    (listener: () => void) => {
      const stops = queries.map((query) => paths.watch(query, listener));
      return () => stops.forEach((stop) => stop());
    },
    [paths, queries],
  );
  useSyncExternalStore(watch, paths.getVersion);
  return (query) => {
    const entry = query ? paths.peek(query) : null;
    return entry === notYet ? undefined : entry;
  };
}
