import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { MediaClip, Shape } from "../../model";
import { ShowMedia } from "./ShowMedia";

const clip = { kind: "audio", media: 1, start: "automatically", trimStartMs: 2000 } as MediaClip;
const shape = { id: 31, name: "Clip", kind: { kind: "media", value: clip }, transform: { x: 0, y: 0, w: 952500, h: 952500 } } as Shape;
const media = new Map([[1, "data:audio/wav;base64,AAAA"]]);

describe("ShowMedia", () => {
  let refusal: unknown;
  beforeEach(() => {
    refusal = undefined;
    vi.spyOn(URL, "createObjectURL").mockImplementation(() => "blob:clip");
    vi.spyOn(HTMLMediaElement.prototype, "play").mockImplementation(function (this: HTMLMediaElement) {
      return refusal ? Promise.reject(refusal) : Promise.resolve();
    });
  });
  afterEach(cleanup);

  const show = async (more: Partial<Parameters<typeof ShowMedia>[0]> = {}) => {
    await act(async () => void render(<ShowMedia shape={shape} clip={clip} media={media} scale={1} controls {...more} />));
    return screen.getByTestId("show-media-31") as HTMLAudioElement;
  };

  it("starts a clip that plays by itself at its trim start", async () => {
    const el = await show();
    expect(el.currentTime).toBe(2);
    expect(el.getAttribute("src")).toBe("blob:clip");
    expect(screen.queryByTestId("tap-to-play-31")).toBeNull();
  });

  it("offers a tap to play when playback needs a gesture, and drops it once it plays", async () => {
    refusal = Object.assign(new Error("gesture"), { name: "NotAllowedError" });
    await show();
    const tap = screen.getByTestId("tap-to-play-31");
    expect(tap.textContent).toContain("▶");
    refusal = undefined;
    await act(async () => tap.click());
    expect(screen.queryByTestId("tap-to-play-31")).toBeNull();
  });

  it("ignores other play failures", async () => {
    refusal = Object.assign(new Error("no decoder"), { name: "NotSupportedError" });
    await show();
    expect(screen.queryByTestId("tap-to-play-31")).toBeNull();
  });

  it("carries out the slide's media commands, and holds a clip of the click sequence at its trim start", async () => {
    const inSequence = { ...clip, start: "inClickSequence" } as MediaClip;
    const paused = vi.spyOn(HTMLMediaElement.prototype, "pause");
    const el = await show({ clip: inSequence });
    expect(paused).toHaveBeenCalled();
    expect(el.currentTime).toBe(2);
    const plays = vi.mocked(HTMLMediaElement.prototype.play).mock.calls.length;
    await act(
      async () =>
        void render(<ShowMedia shape={shape} clip={inSequence} media={media} scale={1} controls command="play" />, {
          container: el.parentElement as HTMLElement,
        }),
    );
    expect(vi.mocked(HTMLMediaElement.prototype.play).mock.calls.length).toBe(plays + 1);
    el.currentTime = 5;
    await act(
      async () =>
        void render(<ShowMedia shape={shape} clip={inSequence} media={media} scale={1} controls command="stop" />, {
          container: el.parentElement as HTMLElement,
        }),
    );
    expect(el.currentTime).toBe(2);
  });

  it("fires each bookmark it passes and loops back at its end trim", async () => {
    const marked = { ...clip, loop: true, trimEndMs: 1000, bookmarks: [{ name: "intro", timeMs: 3000 }] } as MediaClip;
    const fired: string[] = [];
    const el = await show({ clip: marked, onTrigger: (key) => fired.push(key) });
    Object.defineProperty(el, "duration", { value: 10, configurable: true });
    for (const t of [2.5, 3.2, 4]) {
      el.currentTime = t;
      el.dispatchEvent(new Event("timeupdate"));
    }
    expect(fired).toEqual(["bmk:31:intro"]);
    el.currentTime = 9.1;
    el.dispatchEvent(new Event("timeupdate"));
    expect(el.currentTime).toBe(2);
    expect(el.loop).toBe(false);
  });

  it.each([
    { controls: false, events: [], shown: false, background: "transparent" },
    { controls: true, events: [], shown: true, background: "transparent" },
    { controls: false, events: ["playing"], shown: true, background: "#000" },
    { controls: true, events: ["error"], shown: false, background: "transparent" },
  ])(
    "leaves a video's poster frame in view until it plays: controls $controls, $events",
    async ({ controls, events, shown, background }) => {
      const video = { kind: "video", media: 1, poster: 2, start: "onClick" } as MediaClip;
      const el = await show({ clip: video, shape: { ...shape, kind: { kind: "media", value: video } } as Shape, controls });
      for (const name of events) await act(async () => void el.dispatchEvent(new Event(name)));
      expect(el.style.visibility).toBe(shown ? "visible" : "hidden");
      expect(el.style.background).toBe(background);
    },
  );
});
