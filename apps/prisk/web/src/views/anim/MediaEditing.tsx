// The Playback tab's Editing group: Trim Audio or Trim Video for one clip, and the fades of the
// selected clips; and the trim dialog of the first selected clip.
import { useEffect } from "react";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import { maxTimeMs } from "../../catalogue/editing";
import { clipSettings } from "../../show/media/clip";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { selectedMedia, setMediaProps } from "../../store/actions/media";
import { openDialog } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { TimeSpin } from "./TimeSpin";
import { TrimMediaDialog } from "./TrimMediaDialog";

const firstClip = (shapes: ReturnType<typeof selectedMedia>) => {
  const kind = shapes[0]?.kind;
  return kind?.kind === "media" ? kind.value : undefined;
};

function MediaEditing() {
  const t = useTranslate();
  const store = useEditorStore();
  const clips = useEditor(selectedMedia);
  const clip = firstClip(clips);
  const settings = clip ? clipSettings(clip) : undefined;
  const fade = (key: "fadeInMs" | "fadeOutMs", label: string) => (
    <label className="flex items-center gap-1 text-xs">
      {label}
      <TimeSpin
        label={label}
        valueMs={settings?.[key] ?? 0}
        min={0}
        max={maxTimeMs}
        disabled={!settings}
        onChange={(ms) => void setMediaProps(store, { [key]: ms })}
      />
    </label>
  );
  return (
    <>
      <RibbonButton
        label={t(clip?.kind === "video" ? "prisk.trim.video" : "prisk.trim.audio")}
        size="large"
        showLabel
        disabled={clips.length !== 1}
        onClick={() => openDialog(store, { kind: "trimMedia" })}
      />
      <div className="flex flex-col gap-0.5">
        {fade("fadeInMs", t("prisk.media.fadeIn"))}
        {fade("fadeOutMs", t("prisk.media.fadeOut"))}
      </div>
    </>
  );
}

export const mediaEditingGroup = (t: Translator): RibbonGroup => ({ label: t("prisk.media.editing"), items: <MediaEditing /> });

/** The trim dialog of the first selected clip; it closes when no clip is selected. */
export function TrimMediaHost({ onClose }: { readonly onClose: () => void }) {
  const store = useEditorStore();
  const clip = useEditor((s) => firstClip(selectedMedia(s)));
  // The media cache's version changes when the clip's data comes in.
  const version = useEditor((s) => s.doc.mediaVersion);
  const url = clip && version >= 0 ? store.media.get(clip.media) : undefined;
  useEffect(() => {
    if (!clip) onClose();
  }, [clip, onClose]);
  if (!clip) return null;
  return <TrimMediaDialog clip={clip} url={url} onClose={onClose} onTrim={(trim) => void setMediaProps(store, { ...trim })} />;
}
