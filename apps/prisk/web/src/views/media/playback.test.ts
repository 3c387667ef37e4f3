import { describe, expect, it } from "vitest";
import { bookmarkTimeText, parseBookmarkTime, volumeLevel, withBookmark } from "./playback";

describe("bookmark times", () => {
  it.each<[string, number | undefined]>([
    ["1:5,5", 65500],
    [" 00:01.250 ", 1250],
    ["12", 12000],
    ["0.0004", 0],
    ["2:00", 120000],
    ["1:", undefined],
    ["a", undefined],
    ["-1", undefined],
    ["1.2.3", undefined],
    ["", undefined],
  ])("%j is %s ms", (text, ms) => {
    expect(parseBookmarkTime(text)).toBe(ms);
  });

  it("writes minutes with two digits and seconds with three decimals", () => {
    expect([65250, 0, 600000 + 9999].map(bookmarkTimeText)).toEqual(["01:05.250", "00:00.000", "10:09.999"]);
  });
});

describe("adding a bookmark", () => {
  it("names it by the smallest free number and keeps the list in time order", () => {
    expect(withBookmark([], 65500)).toEqual([{ name: "Bookmark 1", timeMs: 65500 }]);
    const list = [
      { name: "Bookmark 1", timeMs: 3000 },
      { name: "Bookmark 3", timeMs: 1000 },
    ];
    expect(withBookmark(list, 2000)).toEqual([
      { name: "Bookmark 3", timeMs: 1000 },
      { name: "Bookmark 2", timeMs: 2000 },
      { name: "Bookmark 1", timeMs: 3000 },
    ]);
  });

  it("adds nothing at a time that already has one", () => {
    expect(withBookmark([{ name: "Intro", timeMs: 65500 }], 65500)).toBeUndefined();
  });
});

describe("the volume level", () => {
  it.each([
    [25000, false, "low"],
    [25001, false, "medium"],
    [40000, false, "medium"],
    [50000, false, "medium"],
    [50001, false, "high"],
    [100000, false, "high"],
    [100000, true, "mute"],
  ] as const)("%s (muted %s) is %s", (volume, muted, level) => {
    expect(volumeLevel({ volume, muted })).toBe(level);
  });
});
