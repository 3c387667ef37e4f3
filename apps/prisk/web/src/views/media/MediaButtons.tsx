// Insert's Media group: a video or an audio clip from a file, through hidden file choosers.
import { useRef } from "react";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import { audioAccept, videoAccept } from "../../geometry/newShapes";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { audioIcon, videoIcon } from "./mediaIcons";
import { insertMediaFile } from "./mediaFiles";

function MediaButton({ kind }: { readonly kind: "video" | "audio" }) {
  const store = useEditorStore();
  const t = useTranslate();
  const input = useRef<HTMLInputElement>(null);
  const enabled = useEditor((s) => currentSlide(s) !== undefined && s.ui.masterView === undefined);
  return (
    <>
      <RibbonButton
        label={t(kind === "video" ? "prisk.media.video" : "prisk.media.audio")}
        tooltip={t(kind === "video" ? "prisk.media.videoTip" : "prisk.media.audioTip")}
        icon={kind === "video" ? videoIcon : audioIcon}
        size="large"
        showLabel
        disabled={!enabled}
        onClick={() => input.current?.click()}
      />
      <input
        ref={input}
        type="file"
        hidden
        data-testid={`${kind}-input`}
        accept={kind === "video" ? videoAccept : audioAccept}
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          if (file) void insertMediaFile(store, file);
        }}
      />
    </>
  );
}

export function MediaButtons() {
  return (
    <>
      <MediaButton kind="video" />
      <MediaButton kind="audio" />
    </>
  );
}
