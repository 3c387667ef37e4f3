// The assistant's "slide" picture source: the current slide as printing draws it.
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { PriskApi } from "../../engine/PriskApi";
import { ShapePathCache } from "../../engine/ShapePathCache";
import type { Presentation } from "../../model";
import { renderSlidePictures } from "../../print/slidePictures";
import { currentTranslator, setLocale } from "../../services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../services/i18n/pageCatalogs";
import { EditorStore } from "../../store/EditorStore";
import { PresentationAssistant } from "./PresentationAssistant";

vi.mock("../../print/slidePictures", () => ({ renderSlidePictures: vi.fn() }));

beforeAll(async () => {
  registerCommonCatalogs();
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

afterEach(() => vi.mocked(renderSlidePictures).mockReset());

const pres = {
  slideSize: { width: 12192000, height: 6858000 },
  slides: [
    { id: 5, layout: "blank", shapes: [] },
    { id: 6, layout: "blank", shapes: [] },
  ],
  master: {},
  layouts: [],
  theme: {},
  media: [],
} as unknown as Presentation;

function assistant(current: number | undefined) {
  const store = new EditorStore({ api: {} as PriskApi, shapePaths: new ShapePathCache() });
  store.set({ doc: { pres }, ui: { current } });
  const workshop = { load: () => Promise.resolve({ width: 1280, height: 720, image: {} as CanvasImageSource }), canvas: () => undefined };
  const source = new PresentationAssistant(store, currentTranslator(), workshop).attachSources.find((s) => s.id === "slide");
  if (!source) throw new Error("no slide source");
  return source;
}

describe("the slide picture source", () => {
  it("needs a current slide", () => {
    expect(assistant(undefined).unavailable()).toBe("No slide selected");
    expect(assistant(6).unavailable()).toBeUndefined();
  });

  it("sends the current slide's picture, labelled with its position", async () => {
    vi.mocked(renderSlidePictures).mockResolvedValue(["data:image/png;base64,AAAA"]);
    const picture = await assistant(6).picture();
    expect(vi.mocked(renderSlidePictures).mock.calls[0]?.[1]).toEqual([pres.slides[1]]);
    expect(picture).toMatchObject({ label: "Slide 2", mediaType: "image/png", data: "AAAA" });
  });

  it("says so when the slide could not be drawn", async () => {
    vi.mocked(renderSlidePictures).mockResolvedValue([""]);
    await expect(assistant(5).picture()).rejects.toThrow("The slide could not be drawn as a picture.");
  });
});
