// The recording clock of a rehearsal: next, pause, the slide's time, repeat, and the total.
import { useEffect, useState } from "react";
import type { NodeId } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { ShowTimers } from "../controller/timers";
import { formatShowTime, repeatSlide, slideTime, togglePause, totalTime, type Rehearsal } from "./rehearsal";

export interface RehearseBarProps {
  readonly rehearsal: Rehearsal;
  readonly setRehearsal: (update: (r: Rehearsal) => Rehearsal) => void;
  readonly slide: NodeId | undefined;
  readonly onNext: () => void;
  readonly timers: ShowTimers;
}

const button = "flex h-7 min-w-7 items-center justify-center rounded px-1 text-white hover:bg-white/20 aria-pressed:bg-white/30";

export function RehearseBar({ rehearsal, setRehearsal, slide, onNext, timers }: RehearseBarProps) {
  const t = useTranslate();
  const [, tick] = useState(0);
  useEffect(() => {
    let cancel: () => void = () => undefined;
    const arm = () => {
      cancel = timers.after(500, () => {
        tick((n) => n + 1);
        arm();
      });
    };
    arm();
    return () => cancel();
  }, [timers]);
  const now = timers.now();
  return (
    <div role="toolbar" aria-label={t("prisk.rehearse.recording")} className="flex items-center gap-1 pl-2 text-sm text-white">
      <span>{t("prisk.rehearse.recording")}</span>
      <button type="button" className={button} aria-label={t("prisk.reading.next")} onClick={onNext}>
        ▶
      </button>
      <button
        type="button"
        className={button}
        aria-label={t("prisk.rehearse.pause")}
        aria-pressed={rehearsal.paused !== undefined}
        onClick={() => setRehearsal((r) => togglePause(r, timers.now()))}
      >
        ❚❚
      </button>
      <span data-testid="rehearse-slide-time" className="tabular-nums">
        {formatShowTime(slideTime(rehearsal, slide, now))}
      </span>
      <button
        type="button"
        className={button}
        aria-label={t("prisk.rehearse.repeat")}
        onClick={() => setRehearsal((r) => repeatSlide(r, timers.now()))}
      >
        ↺
      </button>
      <span data-testid="rehearse-total-time" className="tabular-nums">
        {formatShowTime(totalTime(rehearsal, slide, now))}
      </span>
    </div>
  );
}
