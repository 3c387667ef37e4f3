import { describe, expect, it } from "vitest";
import { formatShowTime, leaveSlide, repeatSlide, slideTime, startRehearsal, sumTimes, togglePause, totalTime } from "./rehearsal";

describe("rehearsal", () => {
  it("adds each visit's time to its slide", () => {
    let r = startRehearsal(0);
    r = leaveSlide(r, 1, 4400);
    r = leaveSlide(r, 2, 10000);
    r = leaveSlide(r, 3, 11200);
    expect([...r.times]).toEqual([
      [1, 4400],
      [2, 5600],
      [3, 1200],
    ]);
    r = leaveSlide(r, 1, 12200);
    expect(r.times.get(1)).toBe(5400);
    expect(sumTimes(r.times)).toBe(12200);
  });

  it("leaves a 10 s pause out", () => {
    let r = startRehearsal(0);
    r = togglePause(r, 2000);
    expect(slideTime(r, 1, 12000)).toBe(2000);
    r = togglePause(r, 12000);
    expect(slideTime(r, 1, 13000)).toBe(3000);
    // A pause running across a slide change stays a pause on the next slide.
    r = togglePause(r, 13000);
    r = leaveSlide(r, 1, 20000);
    expect(r.times.get(1)).toBe(3000);
    expect(slideTime(r, 2, 25000)).toBe(0);
    expect(totalTime(togglePause(r, 25000), 2, 26000)).toBe(4000);
  });

  it("repeats the visit from 0 and keeps earlier visits", () => {
    let r = leaveSlide(startRehearsal(0), 1, 3000);
    r = leaveSlide(r, 2, 5000);
    r = repeatSlide(r, 9000);
    expect(slideTime(r, 2, 10000)).toBe(3000);
  });

  it.each([
    [59_000, "00:59"],
    [59_999, "00:59"],
    [3_720_000, "1:02:00"],
    [-5, "00:00"],
  ])("formatShowTime(%d) = %s", (ms, text) => {
    expect(formatShowTime(ms)).toBe(text);
  });
});
