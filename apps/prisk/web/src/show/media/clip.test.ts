import { beforeEach, describe, expect, it, vi } from "vitest";
import type { MediaClip } from "../../model";
import { clipSettings, clipTimeUpdate, clipVolume, mediaObjectUrl, nativeLoop, playFrom } from "./clip";

const clip = (more: Record<string, unknown> = {}) => clipSettings({ kind: "audio", media: 1, ...more } as MediaClip);

describe("clip settings", () => {
  it("reads the engine's defaults and ignores values of the wrong kind", () => {
    expect(clip()).toMatchObject({ start: "onClick", volume: 100000, loop: false, trimStartMs: 0, bookmarks: [] });
    expect(clip({ start: "sometimes", volume: -5, trimStartMs: "2000", bookmarks: [{ name: "a", timeMs: 3 }, { name: 4 }] })).toMatchObject(
      {
        start: "onClick",
        volume: 100000,
        trimStartMs: 0,
        bookmarks: [{ name: "a", timeMs: 3 }],
      },
    );
  });

  it("leaves looping to the element only without an end trim", () => {
    expect(nativeLoop(clip({ loop: true }))).toBe(true);
    expect(nativeLoop(clip({ loop: true, trimEndMs: 1000 }))).toBe(false);
  });
});

describe("clipVolume", () => {
  it.each([
    // clip, position, duration, volume
    [{}, 3, 10, 1],
    [{ volume: 50000 }, 3, 10, 0.5],
    [{ volume: 250000 }, 3, 10, 1],
    [{ fadeInMs: 1000 }, 0.5, 10, 0.5],
    [{ fadeInMs: 1000, trimStartMs: 2000 }, 2.5, 10, 0.5],
    [{ fadeInMs: 1000, trimStartMs: 2000 }, 1, 10, 0],
    [{ fadeOutMs: 2000 }, 9, 10, 0.5],
    [{ fadeOutMs: 2000, trimEndMs: 1000 }, 8, 10, 0.5],
    [{ fadeOutMs: 2000 }, 9, NaN, 1],
    [{ fadeOutMs: 2000 }, 9, Infinity, 1],
    // Fades of length 0 change nothing, at the start as anywhere.
    [{ fadeInMs: 0, fadeOutMs: 0 }, 0, 0, 1],
    [{ fadeInMs: 0, fadeOutMs: 0, trimStartMs: 1000 }, 1, 1, 1],
    [{ volume: 80000, fadeInMs: 1000 }, NaN, 10, 0.8],
  ])("%j at %s s of %s s is %s", (more, position, duration, volume) => {
    const v = clipVolume(clip(more), position, duration);
    expect(Number.isFinite(v)).toBe(true);
    expect(v).toBeCloseTo(volume, 6);
  });
});

describe("a clip's time updates", () => {
  it("starts at its trim start", () => {
    const c = clip({ trimStartMs: 2000 });
    expect(playFrom(c, 0)).toBe(2);
    expect(playFrom(c, 2.5)).toBeUndefined();
  });

  it("jumps back to the trim start one second before its end with a loop, and stops without one", () => {
    const looping = clip({ trimStartMs: 2000, trimEndMs: 1000, loop: true });
    expect(clipTimeUpdate(looping, 8.5, 8.9, 10)).toMatchObject({ last: 8.9 });
    expect(clipTimeUpdate(looping, 8.9, 9, 10)).toMatchObject({ seek: 2, last: 2 });
    const once = clip({ trimEndMs: 1000 });
    expect(clipTimeUpdate(once, 8.9, 9.1, 10)).toMatchObject({ pause: true, stopped: true, last: 9.1 });
    expect(clipTimeUpdate(once, 8.9, 9.1, 10).seek).toBeUndefined();
    expect(clipTimeUpdate(clip({ trimEndMs: 1000, trimStartMs: 500, rewind: true }), 8.9, 9.1, 10)).toMatchObject({
      seek: 0.5,
      stopped: true,
    });
  });

  it("fires a bookmark once when playback passes it, and again after a seek back", () => {
    const c = clip({
      bookmarks: [
        { name: "late", timeMs: 5000 },
        { name: "mark", timeMs: 3000 },
      ],
    });
    let last = 0;
    const fired: string[] = [];
    const play = (to: number) => {
      for (let t = last + 0.25; t <= to + 1e-9; t += 0.25) {
        const update = clipTimeUpdate(c, last, t, 10);
        fired.push(...update.bookmarks);
        last = update.last;
      }
    };
    play(4);
    expect(fired).toEqual(["mark"]);
    // A seek resets the last seen position.
    last = 1;
    play(6);
    expect(fired).toEqual(["mark", "mark", "late"]);
    // One update that passes both fires them in time order.
    expect(clipTimeUpdate(c, 0, 6, 10).bookmarks).toEqual(["mark", "late"]);
  });
});

describe("mediaObjectUrl", () => {
  const made = new Map<string, Blob>();
  const read = async (url: string) => {
    const blob = made.get(url);
    return { type: blob?.type, bytes: [...new Uint8Array((await blob?.arrayBuffer()) ?? new ArrayBuffer(0))] };
  };
  beforeEach(() => {
    vi.spyOn(URL, "createObjectURL").mockImplementation((blob) => {
      const url = `blob:${made.size}`;
      made.set(url, blob as Blob);
      return url;
    });
  });

  it.each([
    ["data:audio/wav;base64,AAEC/w==", "audio/wav", [0, 1, 2, 255]],
    ["data:text/plain,a%20b%FF", "text/plain", [97, 32, 98, 255]],
    ["data:,%C3%A9é", "application/octet-stream", [0xc3, 0xa9, 0xc3, 0xa9]],
  ])("%s holds its bytes", async (url, type, bytes) => {
    const made = mediaObjectUrl(url);
    expect(made.startsWith("blob:")).toBe(true);
    expect(mediaObjectUrl(url)).toBe(made);
    expect(await read(made)).toEqual({ type, bytes });
  });

  it("gives back what is no data URL, or does not decode", () => {
    expect(mediaObjectUrl("blob:x")).toBe("blob:x");
    expect(mediaObjectUrl("data:audio/wav;base64,!!!")).toBe("data:audio/wav;base64,!!!");
  });
});
