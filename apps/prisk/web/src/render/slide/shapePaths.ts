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
