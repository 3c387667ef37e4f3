// The trim dialog of a clip: a player of it, the start and end times and the length between them;
// OK sends the trim when the end comes at least 10 ms after the start.
import { useRef, useState, type FormEvent } from "react";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import type { MediaClip } from "../../model";
import { mediaTimeText, readMediaTime } from "../../catalogue/timeText";
import { clipSettings } from "../../show/media/clip";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { OkCancel } from "../chart/OkCancel";
import { TimeField } from "./TimeSpin";
import { trimValues, type TrimValues } from "./trim";

export interface TrimMediaProps {
  readonly clip: MediaClip;
  /** The clip's address for the player; none while its data is not in. */
  readonly url: string | undefined;
  readonly onClose: () => void;
  readonly onTrim: (trim: TrimValues) => void;
}

export function TrimMediaDialog({ clip, url, onClose, onTrim }: TrimMediaProps) {
  const t = useTranslate();
  const settings = clipSettings(clip);
  const player = useRef<HTMLVideoElement & HTMLAudioElement>(null);
  const [length, setLength] = useState<number | undefined>(undefined);
  const [start, setStart] = useState(settings.trimStartMs);
  const [end, setEnd] = useState<number | undefined>(undefined);
  const shownEnd = end ?? (length === undefined ? Math.max(start + 1000, 0) : length - settings.trimEndMs);
  const trim = trimValues(start, shownEnd, length);
  const submit = (e: FormEvent) => {
    e.preventDefault();
    if (!trim) return;
    onClose();
    onTrim(trim);
  };
  const Player = clip.kind === "video" ? "video" : "audio";
  return (
    <ModalDialog open title={t(clip.kind === "video" ? "prisk.trim.video" : "prisk.trim.audio")} onClose={onClose}>
      <form data-testid="trim-dialog" onSubmit={submit} className="flex min-w-[20rem] flex-col gap-2 text-sm">
        <Player
          ref={player}
          data-testid="trim-preview"
          src={url}
          controls
          preload="metadata"
          className={clip.kind === "video" ? "max-h-60 w-full bg-black" : "w-full"}
          onLoadedMetadata={(e) => {
            const d = e.currentTarget.duration;
            if (Number.isFinite(d) && d > 0) setLength(Math.round(d * 1000));
          }}
          onTimeUpdate={(e) => {
            if (e.currentTarget.currentTime * 1000 >= shownEnd) e.currentTarget.pause();
          }}
          onPlay={(e) => {
            const at = e.currentTarget.currentTime * 1000;
            if (at < start || at >= shownEnd) e.currentTarget.currentTime = start / 1000;
          }}
        />
        <p data-testid="trim-duration">
          {t("prisk.trim.duration", { time: mediaTimeText(length === undefined ? 0 : Math.max(0, shownEnd - start)) })}
        </p>
        <div className="flex gap-4">
          <label className="flex items-center gap-2">
            {t("prisk.trim.start")}
            <TimeField
              label={t("prisk.trim.start")}
              valueMs={start}
              format={mediaTimeText}
              read={readMediaTime}
              onCommit={(ms) => setStart(Math.max(0, ms))}
              className="h-7 w-24"
            />
          </label>
          <label className="flex items-center gap-2">
            {t("prisk.trim.end")}
            <TimeField
              label={t("prisk.trim.end")}
              valueMs={shownEnd}
              format={mediaTimeText}
              read={readMediaTime}
              onCommit={setEnd}
              className="h-7 w-24"
            />
          </label>
        </div>
        {!trim && length !== undefined ? (
          <p role="alert" className="text-red-700">
            {t("prisk.trim.invalid")}
          </p>
        ) : null}
        <OkCancel onClose={onClose} okDisabled={!trim} />
      </form>
    </ModalDialog>
  );
}
