// The picture part of the Format Background pane: a picture file as the background, tiled or
// stretched, its transparency, and the tile's offset and scale or the stretched picture's offsets.
// Nothing is sent until a file is chosen; the options work on a picture background that exists.
import { useRef } from "react";
import type { PictureFill } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setBackgroundPictureFile } from "../../store/actions/design";
import { pushError } from "../../store/actions/errors";
import { useEditorStore } from "../../store/useEditor";
import { readBase64 } from "../../services/readBase64";
import { currentPicture, pictureBackground, type PaneTarget } from "./backgroundEdits";
import { NumberField } from "./NumberField";
import { Section, type Send } from "./PaneSection";

export const pictureTypes = "image/png,image/jpeg,image/gif,image/bmp,image/webp,image/svg+xml";
const emuPerPoint = 12700;
const round1 = (v: number) => Math.round(v * 10) / 10;

export function PictureSection({ pane, send }: { readonly pane: PaneTarget; readonly send: Send }) {
  const store = useEditorStore();
  const t = useTranslate();
  const input = useRef<HTMLInputElement>(null);
  const picture = currentPicture(pane.own);
  // The options are changed on the picture as the requests before left it.
  const put = (change: (now: PictureFill) => Partial<PictureFill>) =>
    send((now) => {
      const shown = currentPicture(now.own);
      return shown ? pictureBackground(shown, change(shown)) : undefined;
    });
  const chosen = async (file: File | undefined) => {
    if (!file) return;
    try {
      const bytesBase64 = await readBase64(file);
      await setBackgroundPictureFile(
        store,
        pane.target,
        { type: file.type, bytesBase64 },
        { tile: picture?.tile ?? false, transparency: picture?.transparency ?? 0 },
      );
    } catch (error) {
      pushError(store, error);
    }
  };
  const tile = picture?.tile === true;
  const transparency = Math.round((picture?.transparency ?? 0) * 100);
  const offsets = picture?.offsets ?? [0, 0, 0, 0];
  const tileOffset = picture?.tileOffset ?? [0, 0];
  const tileScale = picture?.tileScale ?? [1, 1];
  const none = picture === undefined;
  // Stretched offsets are kept as [left, top, right, bottom].
  const sides = [
    ["prisk.bg.offset.left", 0],
    ["prisk.bg.offset.right", 2],
    ["prisk.bg.offset.top", 1],
    ["prisk.bg.offset.bottom", 3],
  ] as const;
  return (
    <Section testId="bg-picture">
      <div className="flex items-center gap-2 text-xs">
        <span className="w-[6.5rem] shrink-0">{t("prisk.bg.pictureSource")}</span>
        <button
          type="button"
          onClick={() => input.current?.click()}
          className="rounded border border-ui-border px-2 py-0.5 text-xs hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
        >
          {t("prisk.bg.insertPicture")}
        </button>
        <input
          ref={input}
          type="file"
          hidden
          data-testid="bg-picture-file"
          accept={pictureTypes}
          onChange={(event) => {
            void chosen(event.target.files?.[0]);
            event.target.value = "";
          }}
        />
      </div>
      <label className="flex items-center gap-1.5 text-xs">
        <input
          type="checkbox"
          data-testid="bg-tile"
          checked={tile}
          disabled={none}
          onChange={(event) => {
            const tile = event.target.checked;
            put(() => ({ tile }));
          }}
        />
        {t("prisk.bg.tile")}
      </label>
      <label className="flex flex-col gap-0.5 text-xs">
        <span>
          {t("prisk.bg.transparency")} {transparency} %
        </span>
        <input
          type="range"
          data-testid="bg-transparency"
          min={0}
          max={100}
          step={1}
          value={transparency}
          disabled={none}
          onChange={(event) => {
            const transparency = Number(event.target.value) / 100;
            put(() => ({ transparency }));
          }}
        />
      </label>
      {tile ? (
        <>
          {([0, 1] as const).map((axis) => (
            <NumberField
              key={`offset-${axis}`}
              label={t(axis === 0 ? "prisk.bg.offsetX" : "prisk.bg.offsetY")}
              value={round1(tileOffset[axis] / emuPerPoint)}
              min={-1000}
              max={1000}
              suffix="pt"
              disabled={none}
              onCommit={(points) =>
                put((now) => {
                  const next: [number, number] = [...(now.tileOffset ?? [0, 0])];
                  next[axis] = Math.round(points * emuPerPoint);
                  return { tileOffset: next };
                })
              }
            />
          ))}
          {([0, 1] as const).map((axis) => (
            <NumberField
              key={`scale-${axis}`}
              label={t(axis === 0 ? "prisk.bg.scaleX" : "prisk.bg.scaleY")}
              value={round1(tileScale[axis] * 100)}
              min={1}
              max={1000}
              suffix="%"
              disabled={none}
              onCommit={(value) =>
                put((now) => {
                  const next: [number, number] = [...(now.tileScale ?? [1, 1])];
                  next[axis] = value / 100;
                  return { tileScale: next };
                })
              }
            />
          ))}
        </>
      ) : (
        sides.map(([key, at]) => (
          <NumberField
            key={key}
            label={t(key)}
            value={round1(offsets[at] * 100)}
            min={-100}
            max={100}
            suffix="%"
            disabled={none}
            onCommit={(value) =>
              put((now) => {
                const next: [number, number, number, number] = [...(now.offsets ?? [0, 0, 0, 0])];
                next[at] = value / 100;
                return { offsets: next };
              })
            }
          />
        ))
      )}
    </Section>
  );
}
