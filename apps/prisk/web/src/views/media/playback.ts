// The Playback tab's rules: bookmark times as the user types and reads them, adding a bookmark,
// and the volume level a clip's settings show.
import type { Bookmark, ClipSettings } from "../../show/media/clip";

const timePattern = /^\s*(?:(\d+):)?(\d+(?:[.,]\d+)?)\s*$/;

/** Milliseconds of "m:ss.fff" (the minutes optional, a comma for the point); none when it does not match. */
export function parseBookmarkTime(text: string): number | undefined {
  const match = timePattern.exec(text);
  if (!match) return undefined;
  const minutes = match[1] === undefined ? 0 : Number(match[1]);
  const seconds = Number((match[2] ?? "").replace(",", "."));
  return Math.round((minutes * 60 + seconds) * 1000);
}

/** "01:05.250" for 65250 ms. */
export function bookmarkTimeText(ms: number): string {
  const minutes = Math.floor(ms / 60000);
  const seconds = (ms - minutes * 60000) / 1000;
  return `${String(minutes).padStart(2, "0")}:${seconds.toFixed(3).padStart(6, "0")}`;
}

/**
 * The bookmarks with one more at the time, named "Bookmark N" by the smallest free N and sorted by
 * time; none when a bookmark already has exactly that time.
 */
export function withBookmark(bookmarks: readonly Bookmark[], ms: number): Bookmark[] | undefined {
  const timeMs = Math.max(0, ms);
  if (bookmarks.some((b) => b.timeMs === timeMs)) return undefined;
  const names = new Set(bookmarks.map((b) => b.name));
  let n = 1;
  while (names.has(`Bookmark ${n}`)) n++;
  return [...bookmarks, { name: `Bookmark ${n}`, timeMs }].sort((a, b) => a.timeMs - b.timeMs);
}

export type VolumeLevel = "low" | "medium" | "high" | "mute";

export const volumeLevels: readonly (readonly [VolumeLevel, number | undefined])[] = [
  ["low", 25000],
  ["medium", 50000],
  ["high", 100000],
  ["mute", undefined],
];

/** Mute while muted, else by the volume: up to 25000 low, up to 50000 medium, above high. */
export function volumeLevel(clip: Pick<ClipSettings, "volume" | "muted">): VolumeLevel {
  if (clip.muted) return "mute";
  return clip.volume <= 25000 ? "low" : clip.volume <= 50000 ? "medium" : "high";
}
