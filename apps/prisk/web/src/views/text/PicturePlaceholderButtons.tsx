// A button over every empty picture placeholder of the slide that opens the file chooser and
// puts the chosen picture into that placeholder.
import { useRef } from "react";
import { Icon } from "../../chrome/ui/Icon";
import type { NodeId, Shape, Slide } from "../../model";
import { EMU_PER_PX } from "../../render/text/types";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { EditorStore } from "../../store/EditorStore";
import { insertPictureFile, pictureAccept } from "../picture/pictureFiles";

export interface PicturePlaceholderButtonsProps {
  readonly store: EditorStore;
  readonly slide: Slide;
  readonly scale: number;
}

const SIZE = 32;

/** A picture placeholder whose text is absent or holds only empty runs without fields. */
export function isEmptyPicturePlaceholder(shape: Shape): boolean {
  if (shape.kind.kind !== "auto" || shape.placeholder !== "picture") return false;
  const body = shape.kind.value.text;
  return !body || body.paragraphs.every((p) => p.runs.every((r) => r.text === "" && !r.field));
}

export function PicturePlaceholderButtons({ store, slide, scale }: PicturePlaceholderButtonsProps) {
  const t = useTranslate();
  const input = useRef<HTMLInputElement>(null);
  const target = useRef<NodeId | undefined>(undefined);
  const empty = slide.shapes.filter(isEmptyPicturePlaceholder);
  const chosen = (file: File | undefined) => {
    const shape = target.current;
    if (file && shape !== undefined) void insertPictureFile(store, file, shape);
  };
  return (
    <>
      {empty.map((shape) => {
        const { x, y, w, h } = shape.transform;
        const label = t("prisk.insertPictureInto");
        return (
          <button
            key={shape.id}
            type="button"
            data-testid={`ph-picture-${shape.id}`}
            aria-label={label}
            title={label}
            className="absolute flex items-center justify-center rounded border border-neutral-300 bg-white/90 text-neutral-700 shadow-sm hover:bg-neutral-100"
            style={{
              left: ((x + w / 2) / EMU_PER_PX) * scale - SIZE / 2,
              top: ((y + h / 2) / EMU_PER_PX) * scale - SIZE / 2,
              width: SIZE,
              height: SIZE,
            }}
            onPointerDown={(e) => e.stopPropagation()}
            onTouchStart={(e) => e.stopPropagation()}
            onClick={() => {
              target.current = shape.id;
              input.current?.click();
            }}
          >
            <Icon name="image" size={18} />
          </button>
        );
      })}
      <input
        ref={input}
        type="file"
        hidden
        data-testid="ph-picture-input"
        accept={pictureAccept}
        onChange={(event) => {
          chosen(event.target.files?.[0]);
          event.target.value = "";
        }}
      />
    </>
  );
}
