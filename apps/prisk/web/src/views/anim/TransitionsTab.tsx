// The Transitions tab: the preview, the current slide's (or the selected slides') transition with
// its effect options, and its timing: sound, duration, apply to all, and the advance rules.
import { useRef } from "react";
import { GalleryControl } from "../../chrome/controls/GalleryControl";
import { ItemGallery } from "../../chrome/controls/ItemGallery";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import { mediaTypeOf } from "../../geometry/newShapes";
import type { Transition } from "../../model";
import { transitionGroups, transitions } from "../../catalogue/catalogue";
import { maxTimeMs } from "../../catalogue/editing";
import { transitionDirectionLabelKey, transitionGroupLabelKey, transitionLabelKey, transitionOptionLabelKey } from "../../catalogue/labels";
import { advanceText, readAdvance } from "../../catalogue/timeText";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { startPreview } from "../../store/actions/animations";
import { pushError } from "../../store/actions/errors";
import { applyTransitionToAll, setTransition, setTransitionSound, setTransitionSoundLoop } from "../../store/actions/transitions";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { readBase64 } from "../../services/readBase64";
import { TransitionPicture } from "./pictures";
import { SheetButton, SheetRow, TimingCheck, TimingGroup } from "./TimingSheet";
import { TimeField, TimeSpin } from "./TimeSpin";

const quickKinds = ["none", "fade", "push", "wipe", "cover", "split", "cut", "zoom"];
export const soundAccept = "audio/wav,audio/x-wav,audio/mpeg,audio/ogg,.wav,.mp3,.ogg";

const useTransition = () => useEditor((s): Transition | undefined => currentSlide(s)?.transition);

/** A sound file's type: its own, else the one its name gives when that is audio, else WAV. */
export function soundType(file: { readonly name: string; readonly type: string }): string {
  if (file.type.startsWith("audio/")) return file.type;
  const byName = mediaTypeOf({ name: file.name, type: "" });
  return byName?.startsWith("audio/") ? byName : "audio/wav";
}

function PreviewButton() {
  const t = useTranslate();
  const store = useEditorStore();
  const playable = useEditor((s) => (currentSlide(s)?.transition?.durationMs ?? 0) > 0);
  return (
    <RibbonButton
      label={t("prisk.preview")}
      icon="present"
      size="large"
      showLabel
      disabled={!playable}
      onClick={() => startPreview(store, "transition")}
    />
  );
}

function TransitionPicks() {
  const t = useTranslate();
  const store = useEditorStore();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const transition = useTransition();
  const kind = transition?.kind ?? "none";
  const kinds = quickKinds.includes(kind) ? quickKinds : [...quickKinds, kind];
  const item = (k: string) => ({ id: k, label: t(transitionLabelKey(k)), preview: <TransitionPicture kind={k} /> });
  const choose = (k: string) => void setTransition(store, { kind: k });
  const entry = transitions[kind];
  const directions: MenuEntry[] = (entry?.directions ?? []).map((d) => ({
    id: `dir-${d}`,
    label: t(transitionDirectionLabelKey(d, kind)),
    checked: (transition?.direction ?? entry?.defaultDirection) === d,
    onSelect: () => void setTransition(store, { direction: d }),
  }));
  const options: MenuEntry[] = (entry?.options ?? []).map((o) => ({
    id: `opt-${o}`,
    label: t(transitionOptionLabelKey(o)),
    checked: (transition?.option ?? entry?.defaultOption) === o,
    onSelect: () => void setTransition(store, { option: o }),
  }));
  const menu = [...directions, ...(directions.length > 0 && options.length > 0 ? [{ separator: true as const }] : []), ...options];
  return (
    <>
      <GalleryControl
        label={t("prisk.transitions")}
        items={kinds.map(item)}
        selected={kind}
        disabled={!hasSlide}
        onSelect={choose}
        itemClassName="h-12 w-12"
      />
      <MenuButton
        label={t("prisk.moreTransitions")}
        icon="chevronDown"
        disabled={!hasSlide}
        menu={(close) => (
          <div data-testid="transition-gallery" className="flex max-h-[70vh] flex-col gap-2 overflow-y-auto p-1">
            {transitionGroups.map((group) => (
              <section key={group.id}>
                <h3 className="px-1 pb-1 text-xs font-semibold">{t(transitionGroupLabelKey(group.id))}</h3>
                <ItemGallery
                  label={t(transitionGroupLabelKey(group.id))}
                  items={group.kinds.map(item)}
                  selected={kind}
                  columns={8}
                  itemClassName="h-14 w-16"
                  autoFocus={group.id === "subtle"}
                  onPick={(k) => {
                    close();
                    choose(k);
                  }}
                />
              </section>
            ))}
          </div>
        )}
      />
      <MenuButton label={t("prisk.effectOptions")} icon="arrange" size="large" disabled={menu.length === 0} menu={menu} />
    </>
  );
}

function useSoundFile() {
  const store = useEditorStore();
  const input = useRef<HTMLInputElement>(null);
  const element = (
    <input
      ref={input}
      type="file"
      hidden
      data-testid="sound-input"
      accept={soundAccept}
      onChange={(e) => {
        const file = e.target.files?.[0];
        e.target.value = "";
        if (!file) return;
        void readBase64(file).then(
          (bytesBase64) => setTransitionSound(store, { file: { contentType: soundType(file), bytesBase64 } }),
          (error: unknown) => pushError(store, error),
        );
      }}
    />
  );
  return { element, choose: () => input.current?.click() };
}

function soundChoice(transition: Transition | undefined): "none" | "stop" | "file" {
  const sound = transition?.sound;
  return sound === undefined ? "none" : sound.kind === "stopPrevious" ? "stop" : "file";
}

/** The Timing group's controls, in the ribbon or as the rows of the compact sheet. */
export function TransitionTiming({ touch = false }: { readonly touch?: boolean }) {
  const t = useTranslate();
  const store = useEditorStore();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const transition = useTransition();
  const sound = useSoundFile();
  const choice = soundChoice(transition);
  const playing = transition?.sound?.kind === "play" ? transition.sound.value : undefined;
  const soundNames = { none: t("prisk.sound.none"), stop: t("prisk.sound.stop"), file: t("prisk.sound.file") };
  const pick = (c: "none" | "stop" | "file") => {
    if (c === "file") sound.choose();
    else void setTransitionSound(store, c === "stop" ? { stop: true } : undefined);
  };
  const timed = transition !== undefined && transition.kind !== "none" && transition.kind !== "cut";
  const after = transition?.advanceAfterMs;
  const duration = (
    <TimeSpin
      label={t("prisk.durationS")}
      valueMs={transition?.durationMs ?? 0}
      min={0}
      max={maxTimeMs}
      disabled={!timed}
      touch={touch}
      onChange={(ms) => void setTransition(store, { durationMs: ms })}
    />
  );
  const onClick = (
    <TimingCheck
      label={t("prisk.onMouseClick")}
      checked={transition?.advanceOnClick !== false}
      disabled={!hasSlide}
      touch={touch}
      onChange={(on) => void setTransition(store, { advanceOnClick: on })}
    />
  );
  const afterBox = (
    <TimingCheck
      label={t("prisk.after")}
      checked={after !== undefined}
      disabled={!hasSlide}
      touch={touch}
      onChange={(on) => void setTransition(store, { advanceAfterMs: on ? (after ?? 0) : undefined })}
    />
  );
  const afterField = (
    <TimeField
      label={t("prisk.afterTime")}
      valueMs={after ?? 0}
      disabled={!hasSlide}
      format={advanceText}
      read={readAdvance}
      onCommit={(ms) => void setTransition(store, { advanceAfterMs: ms })}
      className={touch ? "h-11 w-28 text-base" : "h-6 w-20"}
    />
  );
  const loop = (
    <TimingCheck
      label={t("prisk.sound.loop")}
      checked={playing?.loop === true}
      disabled={!playing}
      touch={touch}
      onChange={(on) => void setTransitionSoundLoop(store, on)}
    />
  );
  if (touch) {
    return (
      <>
        {sound.element}
        <SheetRow label={t("prisk.sound")}>
          <select
            aria-label={t("prisk.sound")}
            value={choice}
            disabled={!hasSlide}
            onChange={(e) => pick(e.target.value as "none" | "stop" | "file")}
            className="min-h-11 rounded border border-ui-border bg-ui-bg px-2"
          >
            {(["none", "stop", "file"] as const).map((c) => (
              <option key={c} value={c}>
                {soundNames[c]}
              </option>
            ))}
          </select>
        </SheetRow>
        {loop}
        <SheetRow label={t("prisk.durationS")}>{duration}</SheetRow>
        <SheetButton label={t("prisk.applyToAll")} disabled={!hasSlide} onClick={() => void applyTransitionToAll(store)} />
        {onClick}
        <SheetRow>
          {afterBox}
          {afterField}
        </SheetRow>
      </>
    );
  }
  const soundMenu: MenuEntry[] = [
    { id: "none", label: soundNames.none, checked: choice === "none", onSelect: () => pick("none") },
    { id: "stop", label: soundNames.stop, checked: choice === "stop", onSelect: () => pick("stop") },
    { id: "file", label: soundNames.file, checked: choice === "file", onSelect: () => pick("file") },
    { separator: true },
    {
      id: "loop",
      label: t("prisk.sound.loop"),
      disabled: !playing,
      checked: playing?.loop === true,
      onSelect: () => void setTransitionSoundLoop(store, !playing?.loop),
    },
  ];
  // Two rows, as many as the toolbar holds.
  return (
    <div className="flex gap-3">
      {sound.element}
      <div className="flex flex-col gap-0.5">
        <div className="flex h-6 items-center gap-1">
          <MenuButton label={t("prisk.sound")} showLabel disabled={!hasSlide} menu={soundMenu} />
          <span data-testid="transition-sound" className="max-w-[8rem] truncate text-xs">
            {soundNames[choice]}
          </span>
        </div>
        <label className="flex h-6 items-center gap-1 text-xs">
          {t("prisk.durationS")}
          {duration}
        </label>
      </div>
      <div className="flex flex-col items-start gap-0.5">
        <RibbonButton label={t("prisk.applyToAll")} showLabel disabled={!hasSlide} onClick={() => void applyTransitionToAll(store)} />
      </div>
      <div className="flex flex-col gap-0.5">
        <div className="flex h-6 items-center">{onClick}</div>
        <div className="flex h-6 items-center gap-1">
          {afterBox}
          {afterField}
        </div>
      </div>
    </div>
  );
}

export function transitionsGroups(t: Translator): RibbonGroup[] {
  return [
    { label: t("prisk.preview"), items: <PreviewButton /> },
    { label: t("prisk.transToSlide"), items: <TransitionPicks /> },
    { label: t("prisk.timing"), items: <TimingGroup controls={TransitionTiming} /> },
  ];
}
