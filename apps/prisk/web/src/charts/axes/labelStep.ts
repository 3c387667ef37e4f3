// How many category labels to step over so that the drawn ones do not overlap.

/**
 * Every how many categories a label is drawn: labels `extent` px long (plus `pad`) along an axis
 * `length` px long that holds `count` categories.
 */
export function labelStep(count: number, extent: number, length: number, pad: number): number {
  if (count <= 1 || !(length > 0)) return 1;
  const step = Math.ceil((extent + pad) / (length / count));
  return Number.isFinite(step) ? Math.max(1, step) : 1;
}
