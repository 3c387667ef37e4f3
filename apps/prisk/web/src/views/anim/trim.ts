// The trim dialog's rule: a start and an end time on a clip of known (or not yet known) length.

export interface TrimValues {
  readonly trimStartMs: number;
  readonly trimEndMs: number;
}

/** The trim of the clip, or none when the times do not make one (an end under 10 ms after the start). */
export function trimValues(start: number, end: number, durationMs: number | undefined): TrimValues | undefined {
  if (durationMs === undefined) return start >= 0 && end > start ? { trimStartMs: Math.round(start), trimEndMs: 0 } : undefined;
  const s = Math.min(durationMs, Math.max(0, start));
  const e = Math.min(durationMs, Math.max(0, end));
  if (e - s < 10) return undefined;
  return { trimStartMs: Math.round(s), trimEndMs: Math.round(durationMs - e) };
}
