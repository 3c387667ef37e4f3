import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { continueAcrossSlides, playTransitionSound, stopShowSounds } from "./sounds";

class FakeAudio {
  static made: FakeAudio[] = [];
  loop = false;
  volume = 1;
  currentTime = 0;
  playing = false;
  constructor(readonly src: string) {
    FakeAudio.made.push(this);
  }
  play() {
    this.playing = true;
    return Promise.reject(Object.assign(new Error("no output"), { name: "NotSupportedError" }));
  }
  pause() {
    this.playing = false;
  }
  removeAttribute() {}
  load() {}
}

describe("show sounds", () => {
  beforeEach(() => {
    FakeAudio.made = [];
    vi.stubGlobal("Audio", FakeAudio);
    vi.spyOn(URL, "createObjectURL").mockImplementation(() => "blob:sound");
  });
  afterEach(() => stopShowSounds());

  const media = new Map([[7, "data:audio/wav;base64,AAAA"]]);
  const playing = () => FakeAudio.made.filter((a) => a.playing).map((a) => a.src);

  it("plays one transition sound at a time, stops it for stopPrevious, and ignores a failed play", () => {
    playTransitionSound({ kind: "play", value: { media: 7, loop: true } }, media);
    expect(playing()).toEqual(["blob:sound"]);
    expect(FakeAudio.made[0]?.loop).toBe(true);
    playTransitionSound({ kind: "play", value: { media: 7, loop: false } }, media);
    expect(FakeAudio.made.map((a) => a.playing)).toEqual([false, true]);
    playTransitionSound({ kind: "stopPrevious" }, media);
    expect(playing()).toEqual([]);
    // A sound whose media is missing plays nothing.
    playTransitionSound({ kind: "play", value: { media: 8, loop: false } }, media);
    expect(FakeAudio.made).toHaveLength(2);
  });

  it("stops the sounds that play across slides when the show ends", () => {
    continueAcrossSlides("blob:clip", 4.5, true, Number.NaN);
    playTransitionSound({ kind: "play", value: { media: 7, loop: false } }, media);
    expect(FakeAudio.made[0]).toMatchObject({ src: "blob:clip", currentTime: 4.5, loop: true, volume: 1, playing: true });
    stopShowSounds();
    expect(playing()).toEqual([]);
  });
});
