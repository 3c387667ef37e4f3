import { describe, expect, it } from "vitest";
import themes from "../../generated/themes.json";
import type { Hyperlink, Presentation, Shape, Slide, Theme } from "../../model";
import { deckViewOf } from "../../render/slide/deck";
import { linkAreas, openableUrl, resolveClickAction } from "./clickActions";

describe("resolveClickAction", () => {
  const show = [5, 7, 9];
  it.each<[Hyperlink["target"], unknown]>([
    [
      { kind: "url", value: "https://example.com" },
      { kind: "url", url: "https://example.com" },
    ],
    [{ kind: "endShow" }, { kind: "end" }],
    [
      { kind: "customShow", value: { id: 3, returnAfter: true } },
      { kind: "customShow", id: 3, returnAfter: true },
    ],
    [
      { kind: "customShow", value: { id: 3 } as never },
      { kind: "customShow", id: 3, returnAfter: false },
    ],
    [
      { kind: "slide", value: { kind: "id", value: 9 } },
      { kind: "goto", index: 2 },
    ],
    // Hidden, or outside the custom show being played.
    [{ kind: "slide", value: { kind: "id", value: 6 } }, { kind: "none" }],
    [{ kind: "slide", value: { kind: "first" } }, { kind: "first" }],
    [{ kind: "slide", value: { kind: "last" } }, { kind: "last" }],
    [{ kind: "slide", value: { kind: "next" } }, { kind: "next" }],
    [{ kind: "slide", value: { kind: "previous" } }, { kind: "previous" }],
    [{ kind: "slide", value: { kind: "lastViewed" } }, { kind: "back" }],
  ])("%j", (target, action) => {
    expect(resolveClickAction({ target }, show)).toEqual(action);
  });
});

describe("openableUrl", () => {
  it.each([
    ["https://example.com/a", "https://example.com/a"],
    ["  HTTP://example.com ", "HTTP://example.com"],
    ["mailto:a@example.com", "mailto:a@example.com"],
    // The shell opens no other scheme: these would look clickable and do nothing.
    ["tel:+4912345", undefined],
    ["ftp://files.example.com", undefined],
    ["javascript:alert(1)", undefined],
    ["file:///etc/passwd", undefined],
    ["data:text/html,<b>x</b>", undefined],
    ["example.com", undefined],
    ["httpx://example.com", undefined],
    ["", undefined],
  ])("%j opens %j", (url, opened) => {
    expect(openableUrl(url)).toBe(opened);
  });
});

describe("linkAreas", () => {
  const [theme] = (themes as unknown as { theme: Theme }[]).map((t) => t.theme) as [Theme];
  const link: Hyperlink = { target: { kind: "url", value: "https://example.com" }, tooltip: "Example" };
  const frame = { x: 952500, y: 1905000, w: 2857500, h: 952500 };
  const shapes: Shape[] = [
    {
      id: 1,
      name: "Button",
      kind: { kind: "auto", value: { geometry: "rect" } },
      transform: frame,
      clickAction: { target: { kind: "endShow" } },
    },
    { id: 2, name: "Clip", kind: { kind: "media", value: { kind: "audio", media: 1 } }, transform: frame, clickAction: link },
    { id: 3, name: "Hidden", kind: { kind: "auto", value: { geometry: "rect" } }, transform: frame, clickAction: link, hidden: true },
    {
      id: 4,
      name: "Text",
      kind: {
        kind: "auto",
        value: {
          geometry: "rect",
          text: {
            props: { anchor: "top", wrap: true },
            paragraphs: [
              { runs: [{ text: "see " }, { text: "here", hyperlink: link }, { text: " and " }, { text: "   ", hyperlink: link }] },
            ],
          },
        },
      },
      transform: frame,
    },
  ] as Shape[];
  const slide: Slide = { id: 10, layout: "blank", shapes };
  const pres = {
    slideSize: { width: 12192000, height: 6858000 },
    slides: [slide],
    layouts: [],
    theme,
    media: [],
    master: { shapes: [] },
  } as unknown as Presentation;

  it("covers click-action frames and linked non-blank text only", () => {
    const areas = linkAreas(deckViewOf(pres), slide);
    expect(areas.map((a) => [a.shape, a.link.target.kind])).toEqual([
      [1, "endShow"],
      [4, "url"],
    ]);
    expect(areas[0]).toMatchObject({ x: 100, y: 200, width: 300, height: 100 });
    const text = areas[1];
    // Inside the shape's frame, after the unlinked "see ", one line of 1.2 × the font size.
    expect(text?.x).toBeGreaterThan(100);
    expect(text?.y).toBeGreaterThanOrEqual(200);
    expect((text?.x ?? 0) + (text?.width ?? 0)).toBeLessThan(400);
    expect(text?.height).toBeCloseTo(1.2 * 24, 0);
  });
});
