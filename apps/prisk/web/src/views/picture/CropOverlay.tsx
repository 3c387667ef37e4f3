// Crop mode on the stage: the whole image dimmed behind a veil, the crop frame showing it undimmed,
// and the eight handles. Dragging the frame pans the image under it, dragging a handle moves its
// edges; Enter or a press outside applies the crop, Escape leaves it as it was.
import { useEffect, useRef, type PointerEvent as ReactPointerEvent } from "react";
import type { Transform } from "../../model";
import { resolveColor } from "../../color/color";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { cancelCrop, commitCrop, updateCrop } from "../../store/actions/pictures";
import type { CropState } from "../../store/EditorState";
import type { EditorStore } from "../../store/EditorStore";
import { shapeById } from "../../store/queries";
import { useEditor } from "../../store/useEditor";
import { dragCropEdge, fullImageBox, panCropImage } from "./cropGeometry";
import { pictureFilterCss } from "./pictureFilter";
import { cropHandles, type CropHandleId } from "./presets";

const EMU_PER_PX = 9525;

export interface CropOverlayProps {
  readonly store: EditorStore;
  /** Screen pixels per slide pixel. */
  readonly scale: number;
}

interface Drag {
  readonly pointer: number;
  readonly x: number;
  readonly y: number;
  readonly at: CropState;
  /** The handle, or none for the frame's body. */
  readonly handle: CropHandleId | undefined;
}

/** Marks of the handles in screen pixels: squares at the corners, bars along the edges. */
const markSize = (id: CropHandleId) => (id.length === 2 ? [12, 12] : id === "t" || id === "b" ? [18, 5] : [5, 18]);

export function CropOverlay({ store, scale }: CropOverlayProps) {
  const t = useTranslate();
  const crop = useEditor((s) => s.ui.crop);
  const shape = useEditor((s) => (s.ui.crop ? shapeById(s, s.ui.crop.shape) : undefined));
  const theme = useEditor((s) => s.doc.pres?.theme);
  useEditor((s) => s.doc.mediaVersion);
  const drag = useRef<Drag | undefined>(undefined);
  const cropping = crop !== undefined;

  // Enter and Escape are crop mode's before any other key handler hears them.
  useEffect(() => {
    if (!cropping) return;
    const keyDown = (event: KeyboardEvent) => {
      if (event.key !== "Enter" && event.key !== "Escape") return;
      event.preventDefault();
      event.stopImmediatePropagation();
      if (event.key === "Enter") void commitCrop(store);
      else cancelCrop(store);
    };
    window.addEventListener("keydown", keyDown, true);
    return () => window.removeEventListener("keydown", keyDown, true);
  }, [cropping, store]);

  if (!crop || shape?.kind.kind !== "picture" || scale <= 0) return null;
  const picture = shape.kind.value;
  const url = store.media.get(picture.media);
  const filter = pictureFilterCss({ ...picture.props, shadow: undefined }, (c) => resolveColor(theme, c)) || undefined;
  const px = (emu: number) => (emu / EMU_PER_PX) * scale;
  const full = fullImageBox(crop.crop, crop.box);
  const frame = crop.box;
  const image = (origin: { readonly x: number; readonly y: number }) =>
    url ? (
      <img
        src={url}
        alt=""
        draggable={false}
        className="pointer-events-none absolute block max-w-none select-none"
        style={{ left: px(full.x - origin.x), top: px(full.y - origin.y), width: px(full.w), height: px(full.h), filter }}
      />
    ) : (
      <span
        className="pointer-events-none absolute block bg-neutral-400"
        style={{ left: px(full.x - origin.x), top: px(full.y - origin.y), width: px(full.w), height: px(full.h), filter }}
      />
    );

  // The pressed element names its handle; the frame's body has none.
  const press = (event: ReactPointerEvent<HTMLElement>) => {
    if (event.button !== 0) return;
    const handle = cropHandles.find((h) => h.id === event.currentTarget.dataset["handle"])?.id;
    event.stopPropagation();
    event.preventDefault();
    try {
      event.currentTarget.setPointerCapture(event.pointerId);
    } catch {
      // A pointer the browser does not track (an event made by a script) is followed uncaptured.
    }
    const now = store.getState().ui.crop;
    if (now) drag.current = { pointer: event.pointerId, x: event.clientX, y: event.clientY, at: now, handle };
  };
  const move = (event: ReactPointerEvent<HTMLElement>) => {
    const d = drag.current;
    if (d?.pointer !== event.pointerId) return;
    const dx = ((event.clientX - d.x) / scale) * EMU_PER_PX;
    const dy = ((event.clientY - d.y) / scale) * EMU_PER_PX;
    if (d.handle === undefined) updateCrop(store, panCropImage(d.at.crop, d.at.box, dx, dy), d.at.box);
    else {
      const next = dragCropEdge(d.at.crop, d.at.box, d.handle, dx, dy);
      updateCrop(store, next.crop, next.box as Transform);
    }
  };
  const release = (event: ReactPointerEvent<HTMLElement>) => {
    if (drag.current?.pointer === event.pointerId) drag.current = undefined;
  };
  const dragging = { onPointerDown: press, onPointerMove: move, onPointerUp: release, onPointerCancel: release };

  return (
    <div
      data-testid="crop-overlay"
      data-crop={[crop.crop.left, crop.crop.top, crop.crop.right, crop.crop.bottom].join(",")}
      className="absolute inset-0 z-30 touch-none overflow-hidden"
      onPointerDown={(event) => {
        if (event.button === 0) void commitCrop(store);
      }}
    >
      {image({ x: 0, y: 0 })}
      <div className="pointer-events-none absolute inset-0 bg-black/50" />
      <div
        data-testid="crop-frame"
        aria-label={t("prisk.pic.cropArea")}
        className="absolute overflow-hidden outline outline-1 outline-black"
        style={{ left: px(frame.x), top: px(frame.y), width: px(frame.w), height: px(frame.h), cursor: "move" }}
        {...dragging}
      >
        {image(frame)}
      </div>
      {cropHandles.map((h) => {
        const [w, hgt] = markSize(h.id);
        return (
          <div
            key={h.id}
            data-testid={`crop-handle-${h.id}`}
            data-handle={h.id}
            aria-label={t("prisk.pic.cropHandle")}
            className="absolute flex items-center justify-center"
            style={{
              left: px(frame.x + h.x * frame.w) - 16,
              top: px(frame.y + h.y * frame.h) - 16,
              width: 32,
              height: 32,
              cursor: h.cursor,
            }}
            {...dragging}
          >
            <span className="block bg-black ring-2 ring-white" style={{ width: w, height: hgt }} />
          </div>
        );
      })}
    </div>
  );
}
