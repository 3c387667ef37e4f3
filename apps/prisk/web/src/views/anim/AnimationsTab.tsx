// The Animations tab: the preview, the effect of the selected shapes and its options, adding
// animations, the pane, triggers and the painter, and the timing of the target animations.
import { useEffect, useRef } from "react";
import { MenuButton } from "../../chrome/controls/MenuButton";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import type { Animation, Trigger } from "../../model";
import { clampDurationMs, clampShortTimeMs, maxTimeMs } from "../../catalogue/editing";
import { effectLabelKey, triggerLabelKey } from "../../catalogue/labels";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import {
  addAnimation,
  animations,
  applyEffect,
  armCustomPath,
  canMoveAnimation,
  moveAnimation,
  selectedAnimation,
  startPreview,
  targetAnimations,
  toggleAnimationPainter,
  updateAnimations,
} from "../../store/actions/animations";
import { openDialog, toggleAnimPane } from "../../store/actions/view";
import { animationsOfShape } from "../../store/commands/animations";
import { currentSlide, shapeById } from "../../store/queries";
import { shallowEqual, useEditor, useEditorStore } from "../../store/useEditor";
import { AnimationGallery } from "./AnimationGallery";
import { effectOptionsMenu, triggerMenu } from "./animMenus";
import { EffectPicture } from "./pictures";
import { SheetButton, SheetRow, TimingGroup } from "./TimingSheet";
import { TimeSpin } from "./TimeSpin";

const useTargets = () => useEditor(targetAnimations, shallowEqual);
const triggers: readonly Trigger[] = ["onClick", "withPrevious", "afterPrevious"];
const untimed = (a: Animation | undefined) => !a || a.effect === "appear" || a.kind === "media";

function PreviewButton() {
  const t = useTranslate();
  const store = useEditorStore();
  const any = useEditor((s) => animations(s).length > 0);
  return (
    <RibbonButton
      label={t("prisk.preview")}
      icon="present"
      size="large"
      showLabel
      disabled={!any}
      onClick={() => startPreview(store, "animations")}
    />
  );
}

/** Picks from the gallery: the custom path arms drawing instead of adding anything. */
function usePick(apply: (kind: Animation["kind"], effect: string) => void) {
  const store = useEditorStore();
  return (choice: { readonly kind: Animation["kind"]; readonly effect: string } | undefined, close: () => void) => {
    close();
    if (choice?.effect === "pathCustom") armCustomPath(store, true);
    else if (choice) apply(choice.kind, choice.effect);
    else void applyEffect(store, undefined);
  };
}

function AnimationGroup() {
  const t = useTranslate();
  const store = useEditorStore();
  const targets = useTargets();
  const first = targets[0];
  const hasSelection = useEditor((s) => s.ui.selection.length > 0);
  const shape = useEditor((s) => (first ? shapeById(s, first.shape) : undefined));
  const pick = usePick((kind, effect) => void applyEffect(store, { kind, effect }));
  const name = first ? t(effectLabelKey(first.effect, first.kind)) : undefined;
  return (
    <>
      <MenuButton
        label={t("prisk.animStyles")}
        tooltip={name}
        icon={(size) => <EffectPicture cls={first?.kind ?? "entrance"} size={size} />}
        size="large"
        disabled={!hasSelection}
        menu={(close) => <AnimationGallery withNone current={first} onPick={(c) => pick(c, close)} />}
      />
      <MenuButton
        label={t("prisk.effectOptions")}
        icon="options"
        size="large"
        disabled={!first}
        menu={first ? effectOptionsMenu(store, t, first, shape) : []}
      />
    </>
  );
}

function PainterButton() {
  const t = useTranslate();
  const store = useEditorStore();
  const active = useEditor((s) => s.ui.animPainter !== undefined);
  const able = useEditor((s) => {
    const slide = currentSlide(s);
    const only = s.ui.selection.length === 1 ? s.ui.selection[0] : undefined;
    return slide !== undefined && only !== undefined && animationsOfShape(slide, only).length > 0;
  });
  const waiting = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(waiting.current), []);
  const click = () => {
    if (waiting.current !== undefined) {
      clearTimeout(waiting.current);
      waiting.current = undefined;
      toggleAnimationPainter(store, true);
      return;
    }
    if (store.getState().ui.animPainter) {
      toggleAnimationPainter(store);
      return;
    }
    waiting.current = setTimeout(() => {
      waiting.current = undefined;
      toggleAnimationPainter(store, false);
    }, 250);
  };
  return (
    <RibbonButton
      label={t("prisk.animPainter")}
      tooltip={t("prisk.animPainterTip")}
      showLabel
      pressed={active}
      disabled={!able && !active}
      onClick={click}
    />
  );
}

function AdvancedGroup() {
  const t = useTranslate();
  const store = useEditorStore();
  const hasSelection = useEditor((s) => s.ui.selection.length > 0);
  const paneOpen = useEditor((s) => s.ui.animPane);
  const targets = useTargets();
  const first = targets[0];
  const slide = useEditor(currentSlide);
  const pick = usePick((kind, effect) => void addAnimation(store, kind, effect));
  return (
    <>
      <MenuButton
        label={t("prisk.addAnimation")}
        icon="plus"
        size="large"
        disabled={!hasSelection}
        menu={(close) => <AnimationGallery withNone={false} current={undefined} onPick={(c) => pick(c, close)} />}
      />
      <div className="flex flex-col items-start gap-0.5">
        <div className="flex gap-0.5">
          <RibbonButton label={t("prisk.animPane")} showLabel pressed={paneOpen} onClick={() => toggleAnimPane(store)} />
          <MenuButton label={t("prisk.trigger")} showLabel disabled={!first} menu={first ? triggerMenu(store, t, first, slide) : []} />
        </div>
        <PainterButton />
      </div>
    </>
  );
}

/** The Timing group's controls, in the ribbon or as the rows of the compact sheet. */
export function AnimationTiming({ touch = false }: { readonly touch?: boolean }) {
  const t = useTranslate();
  const store = useEditorStore();
  const targets = useTargets();
  const first = targets[0];
  const selected = useEditor((s) => selectedAnimation(s) !== undefined);
  const earlier = useEditor((s) => canMoveAnimation(s, -1));
  const later = useEditor((s) => canMoveAnimation(s, 1));
  const start = (
    <select
      aria-label={t("prisk.start")}
      value={first?.trigger ?? "onClick"}
      disabled={!first}
      onChange={(e) => void updateAnimations(store, { trigger: e.target.value })}
      className={`rounded border border-ui-border bg-ui-bg px-1 text-ui-fg disabled:opacity-40 ${touch ? "min-h-11 text-sm" : "h-6 text-xs"}`}
    >
      {triggers.map((trigger) => (
        <option key={trigger} value={trigger}>
          {t(triggerLabelKey(trigger))}
        </option>
      ))}
    </select>
  );
  const duration = (
    <TimeSpin
      label={t("prisk.animDuration")}
      valueMs={first?.durationMs ?? 0}
      min={10}
      max={maxTimeMs}
      disabled={untimed(first)}
      touch={touch}
      onChange={(ms) => void updateAnimations(store, { durationMs: clampDurationMs(ms) })}
    />
  );
  const delay = (
    <TimeSpin
      label={t("prisk.delayS")}
      valueMs={first?.delayMs ?? 0}
      min={0}
      max={maxTimeMs}
      disabled={!first}
      touch={touch}
      onChange={(ms) => void updateAnimations(store, { delayMs: clampShortTimeMs(ms) })}
    />
  );
  const dialog = () => openDialog(store, { kind: "animTiming", tab: "timing" });
  if (touch) {
    return (
      <>
        <SheetRow label={t("prisk.start")}>{start}</SheetRow>
        <SheetRow label={t("prisk.durationS")}>{duration}</SheetRow>
        <SheetRow label={t("prisk.delayS")}>{delay}</SheetRow>
        <SheetButton label={t("prisk.timingDialog")} disabled={!first} onClick={dialog} />
        <SheetButton label={t("prisk.moveEarlier")} disabled={!selected || !earlier} onClick={() => void moveAnimation(store, -1)} />
        <SheetButton label={t("prisk.moveLater")} disabled={!selected || !later} onClick={() => void moveAnimation(store, 1)} />
      </>
    );
  }
  // Two rows, as many as the toolbar holds.
  return (
    <div className="flex gap-3">
      <div className="flex flex-col items-end gap-0.5 text-xs">
        <label className="flex h-6 items-center gap-1">
          {t("prisk.start")}
          {start}
        </label>
        <label className="flex h-6 items-center gap-1">
          {t("prisk.durationS")}
          {duration}
        </label>
      </div>
      <div className="flex flex-col items-start gap-0.5 text-xs">
        <label className="flex h-6 items-center gap-1">
          {t("prisk.delayS")}
          {delay}
        </label>
        <RibbonButton label={t("prisk.timingDialog")} showLabel disabled={!first} onClick={dialog} />
      </div>
      <div className="flex flex-col items-start gap-0.5">
        <RibbonButton
          label={t("prisk.moveEarlier")}
          icon="chevronUp"
          showLabel
          disabled={!selected || !earlier}
          onClick={() => void moveAnimation(store, -1)}
        />
        <RibbonButton
          label={t("prisk.moveLater")}
          icon="chevronDown"
          showLabel
          disabled={!selected || !later}
          onClick={() => void moveAnimation(store, 1)}
        />
      </div>
    </div>
  );
}

export function animationsGroups(t: Translator): RibbonGroup[] {
  return [
    { label: t("prisk.preview"), items: <PreviewButton /> },
    { label: t("prisk.animation"), items: <AnimationGroup /> },
    { label: t("prisk.advancedAnim"), items: <AdvancedGroup /> },
    { label: t("prisk.timing"), items: <TimingGroup controls={AnimationTiming} /> },
  ];
}
