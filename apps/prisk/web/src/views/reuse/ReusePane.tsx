// The Reuse Slides pane: another presentation chosen from a file, its slides drawn small, and one or
// all of them inserted after the current slide, with or without their own design.
import { useMemo, useRef, useState } from "react";
import type { MediaId, Presentation } from "../../model";
import { deckViewOf } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { SlideThumbnail } from "../../render/slide/SlideThumbnail";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { peekReuse, reuseSlides } from "../../store/actions/reuse";
import { toggleReusePane } from "../../store/actions/view";
import type { EditorStore } from "../../store/EditorStore";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { slideTitleText } from "../dialogs/linkValues";
import { readChosenFile } from "../readBase64";
import { SidePane } from "../panes/SidePane";

export const pptxAccept = ".pptx,application/vnd.openxmlformats-officedocument.presentationml.presentation";

const button =
  "rounded border border-ui-border px-2 py-1 text-xs hover:bg-ui-hover disabled:opacity-40 focus-visible:outline-2 focus-visible:outline-ui-focus";

export function ReusePane() {
  const open = useEditor((s) => s.ui.reusePane);
  return open ? <Pane /> : null;
}

/** Reads the chosen file and peeks into it; a file that cannot be read is one toast. */
async function peekFile(store: EditorStore, file: File): Promise<void> {
  const bytesBase64 = await readChosenFile(store, file);
  if (bytesBase64 !== undefined) await peekReuse(store, { name: file.name, bytesBase64 });
}

function Pane() {
  const store = useEditorStore();
  const t = useTranslate();
  const reuse = useEditor((s) => s.ui.reuse);
  const [keep, setKeep] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  return (
    <SidePane
      testId="reuse-pane"
      label={t("prisk.reuse.title")}
      width="w-[16rem]"
      scrolls={true}
      onClose={() => toggleReusePane(store, false)}
    >
      <div className="px-3 pb-2">
        <button type="button" className={button} onClick={() => input.current?.click()}>
          {t("prisk.reuse.browse")}
        </button>
        <input
          ref={input}
          type="file"
          hidden
          data-testid="reuse-input"
          accept={pptxAccept}
          onChange={(event) => {
            const file = event.target.files?.[0];
            // Emptied at once, so that choosing the same file again reads it again.
            event.target.value = "";
            if (file) void peekFile(store, file);
          }}
        />
      </div>
      {reuse ? (
        <Peeked name={reuse.name} pres={reuse.pres} keep={keep} onKeep={setKeep} />
      ) : (
        <p className="px-3 text-xs text-ui-muted">{t("prisk.reuse.hint")}</p>
      )}
    </SidePane>
  );
}

interface PeekedProps {
  readonly name: string;
  readonly pres: Presentation;
  readonly keep: boolean;
  readonly onKeep: (keep: boolean) => void;
}

function Peeked({ name, pres, keep, onKeep }: PeekedProps) {
  const store = useEditorStore();
  const t = useTranslate();
  const deck = useMemo(() => deckViewOf(pres), [pres]);
  // The peeked file's pictures, served from its own media list.
  const media: MediaMap = useMemo(
    () => new Map<MediaId, string>(pres.media.map((m) => [m.id, `data:${m.contentType};base64,${m.data}`])),
    [pres],
  );
  const from = t("prisk.reuse.from", { name, count: pres.slides.length });
  return (
    <div className="flex flex-col gap-2 px-3 pb-3 text-xs">
      <p data-testid="reuse-from" className="truncate" title={name}>
        {from}
      </p>
      <label className="flex items-center gap-2">
        <input type="checkbox" checked={keep} onChange={(e) => onKeep(e.target.checked)} />
        {t("prisk.reuse.keep")}
      </label>
      <ul aria-label={t("prisk.reuse.slides")} className="flex flex-col gap-2">
        {pres.slides.map((slide, i) => (
          <li key={slide.id}>
            <button
              type="button"
              data-testid={`reuse-slide-${i + 1}`}
              title={t("prisk.reuse.insertTip")}
              onClick={() => void reuseSlides(store, [slide.id], keep)}
              className="flex w-full flex-col items-start gap-1 rounded p-1 text-left hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
            >
              <span className="pointer-events-none block bg-white shadow">
                <SlideThumbnail deck={deck} slide={slide} media={media} mediaVersion={0} width={220} />
              </span>
              <span className="w-full truncate">{`${i + 1}. ${slideTitleText(slide) || t("prisk.reuse.untitled")}`}</span>
            </button>
          </li>
        ))}
      </ul>
      <button
        type="button"
        className={button}
        onClick={() =>
          void reuseSlides(
            store,
            pres.slides.map((s) => s.id),
            keep,
          )
        }
      >
        {t("prisk.reuse.insertAll")}
      </button>
    </div>
  );
}
