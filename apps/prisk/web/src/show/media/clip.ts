// A media shape's clip as the show plays it: its settings with their defaults, its volume at a
// position, and what one time update asks of the player (bookmarks fired, the end trim reached).
// Times are in seconds, as the media elements give them.
import type { MediaClip } from "../../model";

export type ClipStart = "onClick" | "automatically" | "inClickSequence";

export interface Bookmark {
  readonly name: string;
  readonly timeMs: number;
}

export interface ClipSettings {
  readonly kind: "audio" | "video";
  readonly start: ClipStart;
  readonly loop: boolean;
  readonly hideWhenNotPlaying: boolean;
  /** Thousandths of a percent, 100000 being full volume. */
  readonly volume: number;
  readonly muted: boolean;
  readonly playAcrossSlides: boolean;
  readonly rewind: boolean;
  readonly trimStartMs: number;
  readonly trimEndMs: number;
  readonly fadeInMs: number;
  readonly fadeOutMs: number;
  readonly bookmarks: readonly Bookmark[];
}

const count = (v: unknown, fallback = 0) => (typeof v === "number" && Number.isFinite(v) && v >= 0 ? v : fallback);
const flag = (v: unknown) => v === true;
const starts: readonly ClipStart[] = ["onClick", "automatically", "inClickSequence"];

export function clipSettings(clip: MediaClip): ClipSettings {
  const bookmarks = Array.isArray(clip["bookmarks"]) ? (clip["bookmarks"] as unknown[]) : [];
  return {
    kind: clip.kind,
    start: starts.find((s) => s === clip["start"]) ?? "onClick",
    loop: flag(clip["loop"]),
    hideWhenNotPlaying: flag(clip["hideWhenNotPlaying"]),
    volume: count(clip["volume"], 100000),
    muted: flag(clip["muted"]),
    playAcrossSlides: flag(clip["playAcrossSlides"]),
    rewind: flag(clip["rewind"]),
    trimStartMs: count(clip["trimStartMs"]),
    trimEndMs: count(clip["trimEndMs"]),
    fadeInMs: count(clip["fadeInMs"]),
    fadeOutMs: count(clip["fadeOutMs"]),
    bookmarks: bookmarks.flatMap((b) => {
      const { name, timeMs } = (b ?? {}) as Partial<Bookmark>;
      return typeof name === "string" && typeof timeMs === "number" ? [{ name, timeMs }] : [];
    }),
  };
}

const clamp01 = (v: number) => (v > 1 ? 1 : v > 0 ? v : 0);

/** Where the clip's playable part ends, or undefined while the length is unknown. */
export function clipEnd(clip: ClipSettings, duration: number): number | undefined {
  return Number.isFinite(duration) && duration > 0 ? duration - clip.trimEndMs / 1000 : undefined;
}

/**
 * The element's volume at a position: the clip's volume times its fades. A fade counts only while
 * its length is above 0, so the volume is always a number from 0 to 1.
 */
export function clipVolume(clip: ClipSettings, position: number, duration: number): number {
  const start = clip.trimStartMs / 1000;
  const end = clipEnd(clip, duration);
  let fade = 1;
  if (clip.fadeInMs > 0) fade = Math.min(fade, (position - start) / (clip.fadeInMs / 1000));
  if (clip.fadeOutMs > 0 && end !== undefined) fade = Math.min(fade, (end - position) / (clip.fadeOutMs / 1000));
  const volume = clamp01(clip.volume / 100000) * clamp01(Number.isNaN(fade) ? 1 : fade);
  return Number.isFinite(volume) ? volume : 0;
}

/** Native looping is left to the element only when nothing is cut from the end. */
export const nativeLoop = (clip: ClipSettings) => clip.loop && clip.trimEndMs === 0;

export interface ClipUpdate {
  readonly volume: number;
  /** Bookmark names passed since the last seen position, in time order. */
  readonly bookmarks: readonly string[];
  /** A position to seek to. */
  readonly seek?: number;
  readonly pause?: boolean;
  /** The clip counts as stopped (its end trim reached without looping). */
  readonly stopped?: boolean;
  /** The last seen position from now on. */
  readonly last: number;
}

/** What one time update at `position` asks, the last seen position being `last`. */
export function clipTimeUpdate(clip: ClipSettings, last: number, position: number, duration: number): ClipUpdate {
  const bookmarks = clip.bookmarks
    .filter((b) => b.timeMs / 1000 > last && b.timeMs / 1000 <= position)
    .sort((a, b) => a.timeMs - b.timeMs)
    .map((b) => b.name);
  const volume = clipVolume(clip, position, duration);
  const end = clipEnd(clip, duration);
  const start = clip.trimStartMs / 1000;
  if (clip.trimEndMs > 0 && end !== undefined && position >= end) {
    if (clip.loop) return { volume, bookmarks, seek: start, last: start };
    return clip.rewind
      ? { volume, bookmarks, pause: true, stopped: true, seek: start, last: start }
      : { volume, bookmarks, pause: true, stopped: true, last: position };
  }
  return { volume, bookmarks, last: position };
}

/** Where playback starts from: the trim start when the position is before it. */
export function playFrom(clip: ClipSettings, position: number): number | undefined {
  const start = clip.trimStartMs / 1000;
  return position < start ? start : undefined;
}

const objectUrls = new Map<string, string>();

/** The bytes of a data URL's text: Base64, or percent-encoded bytes with the rest as UTF-8. */
function dataBytes(data: string, base64: boolean): Uint8Array<ArrayBuffer> {
  if (base64) {
    const text = atob(data.replace(/\s/g, ""));
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  const out: number[] = [];
  const encoder = new TextEncoder();
  for (let i = 0; i < data.length; i++) {
    const hex = data.slice(i + 1, i + 3);
    if (data[i] === "%" && /^[0-9a-fA-F]{2}$/.test(hex)) {
      out.push(parseInt(hex, 16));
      i += 2;
    } else {
      const code = data.codePointAt(i) ?? 0;
      const char = String.fromCodePoint(code);
      out.push(...encoder.encode(char));
      i += char.length - 1;
    }
  }
  return new Uint8Array(out);
}

/**
 * An object URL for a data URL's bytes, made once per data URL for the page's lifetime; any other
 * text (an object URL already, or a data URL that does not decode) comes back unchanged.
 */
export function mediaObjectUrl(url: string): string {
  const found = objectUrls.get(url);
  if (found) return found;
  const m = /^data:([^,]*?)(;base64)?,/i.exec(url);
  if (!m) return url;
  let bytes: Uint8Array<ArrayBuffer>;
  try {
    bytes = dataBytes(url.slice(m[0].length), m[2] !== undefined);
  } catch {
    return url;
  }
  const made = URL.createObjectURL(new Blob([bytes], { type: m[1] || "application/octet-stream" }));
  objectUrls.set(url, made);
  return made;
}
