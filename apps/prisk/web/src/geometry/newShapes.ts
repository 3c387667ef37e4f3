// The shapes the ribbon inserts and the media files it accepts.
import type { Color, NodeId, Shape, SlideSize } from "../model";

export type NewShapeKind = "rect" | "ellipse" | "line" | "textBox";

const accent = (tint: number): Color => ({ kind: "theme", value: { slot: "accent1", tint } });
const insets = { left: 91440, top: 45720, right: 91440, bottom: 45720 };

/** A new shape of the kind centred on the slide, with an empty name for the engine to fill in. */
export function newShapePreset(kind: NewShapeKind, slide: SlideSize, id: NodeId): Shape {
  const [w, h] = kind === "line" ? [2743200, 0] : kind === "textBox" ? [900000, 369332] : [1828800, 1371600];
  const transform = { x: Math.round((slide.width - w) / 2), y: Math.round((slide.height - h) / 2), w, h, rotationDeg: 0 };
  const noLine = { fill: { kind: "none" as const }, width: 12700, dash: "solid" as const };
  switch (kind) {
    case "line":
      return {
        id,
        name: "",
        transform,
        kind: { kind: "auto", value: { geometry: "line" } },
        fill: { kind: "none" },
        line: { fill: { kind: "solid", value: accent(0) }, width: 25400, dash: "solid" },
      };
    case "textBox":
      return {
        id,
        name: "",
        transform,
        kind: {
          kind: "auto",
          value: {
            geometry: "rect",
            text: { props: { anchor: "top", wrap: false, insets, autofit: "resize" }, paragraphs: [{ runs: [] }] },
          },
        },
        fill: { kind: "none" },
        line: noLine,
      };
    default:
      return {
        id,
        name: "",
        transform,
        kind: {
          kind: "auto",
          value: { geometry: kind, text: { props: { anchor: "middle", wrap: true, insets, autofit: "none" }, paragraphs: [{ runs: [] }] } },
        },
        fill: { kind: "solid", value: accent(0) },
        line: { fill: { kind: "solid", value: accent(-0.25) }, width: 12700, dash: "solid" },
        textColor: { kind: "theme", value: { slot: "light1", tint: 0 } },
      };
  }
}

const mediaTypes: Readonly<Record<string, string>> = {
  mp4: "video/mp4",
  m4v: "video/mp4",
  webm: "video/webm",
  ogv: "video/ogg",
  mov: "video/quicktime",
  mp3: "audio/mpeg",
  wav: "audio/wav",
  ogg: "audio/ogg",
  oga: "audio/ogg",
  m4a: "audio/mp4",
};

/** The content type of a media file: its own audio or video type, else by extension; none when unknown. */
export function mediaTypeOf(file: { readonly name: string; readonly type: string }): string | undefined {
  if (file.type.startsWith("audio/") || file.type.startsWith("video/")) return file.type;
  const dot = file.name.lastIndexOf(".");
  return dot >= 0 ? mediaTypes[file.name.slice(dot + 1).toLowerCase()] : undefined;
}

export const videoAccept = "video/mp4,video/webm,video/ogg,.mp4,.webm,.ogv,.m4v";
export const audioAccept = "audio/mpeg,audio/wav,audio/ogg,audio/mp4,.mp3,.wav,.ogg,.m4a";
