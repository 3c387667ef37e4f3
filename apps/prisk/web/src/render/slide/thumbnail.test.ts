// When a memoised thumbnail draws again: a new slide order alone does not draw it, unless the slide
// shows its number and that number changed; a changed slide or design always does.
import { describe, expect, it } from "vitest";
import type { Presentation, Shape, Slide, Theme } from "../../model";
import themes from "../../generated/themes.json";
import { deckViewOf } from "./deck";
import { sameThumbnail, type SlideThumbnailProps } from "./SlideThumbnail";

const theme = (themes as unknown as { theme: Theme }[])[0]?.theme as Theme;
const numbered = {
  id: 9,
  name: "n",
  transform: { x: 0, y: 0, w: 1, h: 1 },
  kind: {
    kind: "auto",
    value: { geometry: "rect", text: { props: {}, paragraphs: [{ runs: [{ text: "1", field: { kind: "slideNumber" } }] }] } },
  },
} as unknown as Shape;
const plain = (id: number): Slide => ({ id, layout: "blank", shapes: [] });
const withNumber = (id: number): Slide => ({ id, layout: "blank", shapes: [numbered] });
// One design for every deck, as the mirror keeps it while only the slide order changes.
const design = { slideSize: { width: 12192000, height: 6858000 }, master: {}, layouts: [], theme, media: [] };
const deck = (slides: Slide[], more: Partial<Presentation> = {}) => deckViewOf({ ...design, slides, ...more });
const props = (d: ReturnType<typeof deck>, slide: Slide): SlideThumbnailProps => ({
  deck: d,
  slide,
  media: new Map(),
  mediaVersion: 0,
  width: 100,
});

describe("a thumbnail after a change", () => {
  const a = plain(1);
  const b = plain(2);
  const n = withNumber(3);
  const media = new Map();
  it.each<[string, boolean, SlideThumbnailProps, SlideThumbnailProps]>([
    ["reordered, without a number", true, props(deck([a, b, n]), a), props(deck([b, a, n]), a)],
    ["reordered, its number shown and changed", false, props(deck([n, a]), n), props(deck([a, n]), n)],
    ["reordered around it, its number shown and kept", true, props(deck([a, n, b]), n), props(deck([b, n, a]), n)],
    ["with a new theme", false, props(deck([a, b]), a), props(deck([a, b], { theme: { ...theme } }), a)],
    ["with the slide changed", false, props(deck([a, b]), a), props(deck([a, b]), { ...a, hidden: true })],
  ])("%s: kept %s", (_, same, before, after) => {
    expect(sameThumbnail({ ...before, media }, { ...after, media })).toBe(same);
  });
});
