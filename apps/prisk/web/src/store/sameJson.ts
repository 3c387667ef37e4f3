// Equality of plain JSON values written in the same key order, as the mirror and the builders make them.
export const sameJson = (a: unknown, b: unknown): boolean => JSON.stringify(a) === JSON.stringify(b);
