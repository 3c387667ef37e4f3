// The store's picture and media actions against the real engine, on a deck with a cropped picture,
// a picture with a 3 pt border, an audio clip at volume 40000 and a video clip with one bookmark.
import { beforeAll, describe, expect, it } from "vitest";
import { storesOnEngine } from "../../../test/fake-shell/relayStore";
import type { Shape } from "../../model";
import { setLocale } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { insertMediaFile, setMediaPosterFile } from "../media/mediaFiles";
import { borderOfColor } from "./border";
import { insertPictureFile } from "./pictureFiles";
import { pictureStyles } from "./presets";
import type { EditorStore } from "../../store/EditorStore";
import { shapeById } from "../../store/queries";
import { selectedMedia, setMediaPoster, setMediaProps } from "../../store/actions/media";
import {
  applyPictureStyle,
  cancelCrop,
  commitCrop,
  resetPicture,
  selectedPictures,
  setPictureBorder,
  setPictureProps,
  startCrop,
  updateCrop,
} from "../../store/actions/pictures";
import { select } from "../../store/actions/selection";

const on = storesOnEngine();

beforeAll(async () => {
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

async function deck(selection: readonly number[]) {
  const opened = await on("media.json");
  select(opened.store, selection);
  return opened;
}

const shape = (store: EditorStore, id: number): Shape => {
  const found = shapeById(store.getState(), id);
  if (!found) throw new Error(`no shape ${id}`);
  return found;
};
const red = { kind: "rgb", value: "C00000" } as const;
const pngBytes = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";
const png = () => new File([Uint8Array.from(atob(pngBytes), (c) => c.charCodeAt(0))], "dot.png", { type: "image/png" });
/** A file whose bytes cannot be read. */
const unreadable = (name: string, type: string) => {
  const file = new File([], name, { type });
  Object.defineProperty(file, "arrayBuffer", { value: () => Promise.reject(new Error("the file is gone")) });
  return file;
};

describe("picture borders and styles", () => {
  it.each([
    ["without a line gets 1 pt", 140, 12700],
    ["with a 3 pt line keeps 3 pt", 141, 38100],
  ])("a border colour on a picture %s", async (_, id, width) => {
    const { store, applied } = await deck([id]);
    await setPictureBorder(store, borderOfColor(shape(store, id).line, red));
    const line = { fill: { kind: "solid", value: red }, width, dash: "solid" };
    expect(applied()).toEqual([{ type: "setShapeStyle", shapes: [id], line }]);
    expect(shape(store, id).line).toEqual(line);
  });

  it("sends a style as one step: its shape and shadow, and no line when it has none", async () => {
    const { store, applied } = await deck([141]);
    const byId = (id: string) => {
      const style = pictureStyles.find((s) => s.id === id);
      if (!style) throw new Error(`no style ${id}`);
      return style;
    };
    await applyPictureStyle(store, byId("oval"));
    expect(applied()).toEqual([
      {
        type: "compound",
        commands: [
          { type: "setPictureProps", shapes: [141], patch: { geometry: "ellipse", shadow: null } },
          { type: "setShapeStyle", shapes: [141], line: null },
        ],
      },
    ]);
    expect(shape(store, 141).line?.fill).toEqual({ kind: "none" });
    await applyPictureStyle(store, byId("frame"));
    const framed = shape(store, 141);
    expect(framed.kind.kind === "picture" && framed.kind.value.props).toMatchObject({ shadow: { alpha: 0.4, directionDeg: 45 } });
    expect(framed.kind.kind === "picture" && framed.kind.value.props?.geometry).toBeUndefined();
    expect(framed.line?.width).toBe(76200);
    expect(store.getState().doc.canUndo).toBe(true);
  });

  it("sets properties on every selected picture only, and resets them", async () => {
    const { store, applied } = await deck([140, 141, 142]);
    expect(selectedPictures(store.getState()).map((s) => s.id)).toEqual([140, 141]);
    await setPictureProps(store, { brightness: 0.2, contrast: -0.4 });
    expect(applied()).toEqual([{ type: "setPictureProps", shapes: [140, 141], patch: { brightness: 0.2, contrast: -0.4 } }]);
    await resetPicture(store, false);
    const reset = shape(store, 140);
    expect(reset.kind.kind === "picture" && reset.kind.value.props).toBeFalsy();
    expect(store.getState().ui.toasts).toEqual([]);
  });
});

describe("crop mode", () => {
  it("sends one crop with its frame, and nothing when nothing changed", async () => {
    const { store, applied } = await deck([140]);
    startCrop(store);
    const crop = store.getState().ui.crop;
    expect(crop).toEqual({ shape: 140, crop: { left: 0.1, top: 0.05, right: 0.1, bottom: 0.05 }, box: shape(store, 140).transform });
    await commitCrop(store);
    expect(store.getState().ui.crop).toBeUndefined();
    expect(applied()).toEqual([]);

    startCrop(store);
    const box = { x: 800000, y: 952500, w: 3238500, h: 2286000 };
    updateCrop(store, { left: 0.05, top: 0.05, right: 0.1, bottom: 0.05 }, box);
    await commitCrop(store);
    expect(applied()).toEqual([
      { type: "cropPicture", shape: 140, crop: { left: 0.05, top: 0.05, right: 0.1, bottom: 0.05 }, transform: box },
    ]);
    expect(shape(store, 140).transform).toEqual(box);
  });

  it("cancels without a command, and starts only for one picture", async () => {
    const { store, applied } = await deck([140]);
    startCrop(store);
    updateCrop(store, { left: 0.3, top: 0, right: 0, bottom: 0 }, { x: 0, y: 0, w: 10, h: 10 });
    cancelCrop(store);
    expect(store.getState().ui.crop).toBeUndefined();
    select(store, [140, 141]);
    startCrop(store);
    select(store, [142]);
    startCrop(store);
    expect(store.getState().ui.crop).toBeUndefined();
    expect(applied()).toEqual([]);
  });
});

describe("media clips", () => {
  it("inserts a clip selected under its real id, with the Playback tab shown and its media fetched", async () => {
    const { store, applied, backend } = await deck([]);
    const file = new File([new Uint8Array([0, 0, 0, 24, 102, 116, 121, 112])], "clip.mp4", { type: "" });
    await insertMediaFile(store, file);
    expect(applied()).toEqual([
      expect.objectContaining({ type: "insertMedia", slide: 1, contentType: "video/mp4", bytesBase64: "AAAAGGZ0eXA=" }),
    ]);
    const [clip] = selectedMedia(store.getState());
    expect(clip?.id).toBeGreaterThan(0);
    expect(store.getState().ui.ribbonTab).toBe("playback");
    await expect.poll(() => backend.sent.some((r) => r.type === "getMedia")).toBe(true);
  });

  it.each([
    [
      "an avi file without a type",
      () => new File([new Uint8Array([1])], "film.avi"),
      "film.avi: this file type cannot be inserted (use mp4, webm, mp3, wav or ogg)",
    ],
    ["a file that cannot be read", () => unreadable("song.mp3", "audio/mpeg"), "the file is gone"],
  ])("gives one toast for %s and sends nothing", async (_, file, message) => {
    const { store, backend } = await deck([]);
    await insertMediaFile(store, file());
    expect(store.getState().ui.toasts.map((t) => t.message)).toEqual([message]);
    expect(backend.sent).toEqual([]);
  });

  it("sets playback settings and the poster of the selected clip, and removes the poster", async () => {
    const { store, applied } = await deck([143]);
    await setMediaProps(store, { bookmarks: [{ name: "Bookmark 1", timeMs: 65500 }], loop: true });
    const clip = () => {
      const s = shape(store, 143);
      return s.kind.kind === "media" ? s.kind.value : undefined;
    };
    expect(clip()).toMatchObject({ loop: true, bookmarks: [{ name: "Bookmark 1", timeMs: 65500 }] });
    await setMediaPosterFile(store, png());
    expect(clip()?.poster).toEqual(expect.any(Number));
    await setMediaPoster(store, null);
    expect(clip()?.poster).toBeUndefined();
    expect(applied().map((c) => c.type)).toEqual(["setMediaProps", "setMediaPoster", "setMediaPoster"]);
    expect(applied()[2]).toEqual({ type: "setMediaPoster", shape: 143 });
  });

  it("sets no poster for two clips, and a poster or picture that cannot be read is one toast", async () => {
    const { store, backend } = await deck([142, 143]);
    await setMediaPosterFile(store, png());
    select(store, [143]);
    await setMediaPosterFile(store, unreadable("poster.png", "image/png"));
    await insertPictureFile(store, unreadable("photo.png", "image/png"));
    expect(store.getState().ui.toasts.map((t) => t.message)).toEqual(["the file is gone", "the file is gone"]);
    expect(backend.sent).toEqual([]);
  });

  it("inserts a picture file selected under its real id", async () => {
    const { store, applied } = await deck([]);
    await insertPictureFile(store, png());
    expect(applied()).toEqual([expect.objectContaining({ type: "insertPicture", contentType: "image/png", bytesBase64: pngBytes })]);
    expect(selectedPictures(store.getState())).toHaveLength(1);
  });
});
