// The timing dialog of the target animations: effect (text iteration, auto-reverse), timing (start,
// delay, duration, repeat, rewind, triggers) and text animation (the build); OK sends what changed.
import { useEffect, useState, type FormEvent, type ReactNode } from "react";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import type { Animation, Trigger } from "../../model";
import { maxTimeMs } from "../../catalogue/editing";
import { effectLabelKey, triggerLabelKey } from "../../catalogue/labels";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { targetAnimations, updateAnimations } from "../../store/actions/animations";
import type { Dialog } from "../../store/EditorState";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { OkCancel } from "../chart/OkCancel";
import { shapeName, slideBookmarks } from "./animMenus";
import { repeatChoices, repeatId, timingFields, timingPatch, type TimingFields } from "./timing";
import { TimeSpin } from "./TimeSpin";

type Tab = "effect" | "timing" | "text";
const tabs: readonly Tab[] = ["effect", "timing", "text"];
const triggers: readonly Trigger[] = ["onClick", "withPrevious", "afterPrevious"];

function Row({ label, children }: { readonly label: string; readonly children: ReactNode }) {
  return (
    <label className="flex items-center justify-between gap-3 py-1 text-sm">
      <span>{label}</span>
      {children}
    </label>
  );
}

const field = "rounded border border-ui-border bg-ui-bg px-1 py-0.5 text-sm text-ui-fg disabled:opacity-40";

export function AnimationTimingDialog({ dialog, onClose }: { readonly dialog: Dialog; readonly onClose: () => void }) {
  const first = useEditor((s) => targetAnimations(s)[0]);
  // Without a target animation there is nothing to set.
  return first ? (
    <TimingForm first={first} initialTab={tabs.find((x) => x === dialog["tab"]) ?? "timing"} onClose={onClose} />
  ) : (
    <Closing onClose={onClose} />
  );
}

function Closing({ onClose }: { readonly onClose: () => void }) {
  useEffect(() => onClose(), [onClose]);
  return null;
}

function TimingForm({ first, initialTab, onClose }: { readonly first: Animation; readonly initialTab: Tab; readonly onClose: () => void }) {
  const t = useTranslate();
  const store = useEditorStore();
  const slide = useEditor(currentSlide);
  const [tab, setTab] = useState<Tab>(initialTab);
  const [fields, setFields] = useState<TimingFields>(() => timingFields(first));
  const set = (change: Partial<TimingFields>) => setFields((f) => ({ ...f, ...change }));
  const shapes = slide?.shapes ?? [];
  const bookmarks = slideBookmarks(slide);
  const submit = (e: FormEvent) => {
    e.preventDefault();
    const patch = timingPatch(first, fields);
    onClose();
    if (patch) void updateAnimations(store, patch);
  };
  const emphasisLike = first.kind === "emphasis" || first.kind === "path";
  const untimed = first.effect === "appear" || first.kind === "media";
  const iterate = fields.iterate;
  const build = fields.build;
  const startKind = fields.startOn?.kind ?? "sequence";
  const onClickShape = () => shapes.find((s) => s.id !== first.shape) ?? shapes[0];
  const title = t(effectLabelKey(first.effect, first.kind));

  const effectTab = (
    <>
      <Row label={t("prisk.timingDlg.animateText")}>
        <select
          className={field}
          aria-label={t("prisk.timingDlg.animateText")}
          value={iterate?.unit ?? "all"}
          onChange={(e) => {
            const unit = e.target.value;
            set({ iterate: unit === "word" || unit === "letter" ? { unit, delayPct: iterate?.delayPct ?? 10000 } : undefined });
          }}
        >
          <option value="all">{t("prisk.timingDlg.allAtOnce")}</option>
          <option value="word">{t("prisk.timingDlg.byWord")}</option>
          <option value="letter">{t("prisk.timingDlg.byLetter")}</option>
        </select>
      </Row>
      <Row label={t("prisk.timingDlg.delayBetween")}>
        <input
          type="number"
          min={0}
          max={100}
          className={`${field} w-20`}
          aria-label={t("prisk.timingDlg.delayBetween")}
          disabled={!iterate}
          value={iterate ? iterate.delayPct / 1000 : 0}
          onChange={(e) => {
            const pct = Number(e.target.value);
            if (iterate && Number.isFinite(pct))
              set({ iterate: { ...iterate, delayPct: Math.round(Math.min(100, Math.max(0, pct)) * 1000) } });
          }}
        />
      </Row>
      <label className="flex items-center gap-2 py-1 text-sm">
        <input
          type="checkbox"
          checked={fields.autoReverse}
          disabled={!emphasisLike}
          onChange={(e) => set({ autoReverse: e.target.checked })}
        />
        {t("prisk.timingDlg.autoReverse")}
      </label>
    </>
  );

  const repeats = repeatChoices(first.repeat);
  const repeatLabel = (label: string | number) =>
    typeof label === "number" ? String(label) : label === "none" ? t("prisk.timingDlg.repeatNone") : t(`prisk.timingDlg.${label}`);
  const timingTab = (
    <>
      <Row label={t("prisk.start")}>
        <select
          className={field}
          aria-label={t("prisk.start")}
          value={fields.trigger}
          onChange={(e) => set({ trigger: e.target.value as Trigger })}
        >
          {triggers.map((x) => (
            <option key={x} value={x}>
              {t(triggerLabelKey(x))}
            </option>
          ))}
        </select>
      </Row>
      <Row label={t("prisk.delayS")}>
        <TimeSpin label={t("prisk.delayS")} valueMs={fields.delayMs} min={0} max={maxTimeMs} onChange={(ms) => set({ delayMs: ms })} />
      </Row>
      <Row label={t("prisk.durationS")}>
        <TimeSpin
          label={t("prisk.animDuration")}
          valueMs={fields.durationMs}
          min={10}
          max={maxTimeMs}
          disabled={untimed}
          onChange={(ms) => set({ durationMs: ms })}
        />
      </Row>
      <Row label={t("prisk.timingDlg.repeat")}>
        <select
          className={field}
          aria-label={t("prisk.timingDlg.repeat")}
          value={repeatId(fields.repeat)}
          onChange={(e) => set({ repeat: repeats.find((c) => c.id === e.target.value)?.repeat })}
        >
          {repeats.map((c) => (
            <option key={c.id} value={c.id}>
              {repeatLabel(c.label)}
            </option>
          ))}
        </select>
      </Row>
      <label className="flex items-center gap-2 py-1 text-sm">
        <input type="checkbox" checked={fields.rewind} onChange={(e) => set({ rewind: e.target.checked })} />
        {t("prisk.timingDlg.rewind")}
      </label>
      <fieldset className="mt-2 rounded border border-ui-border p-2 text-sm">
        <legend className="px-1">{t("prisk.timingDlg.triggers")}</legend>
        <label className="flex items-center gap-2 py-1">
          <input type="radio" name="anim-trigger" checked={startKind === "sequence"} onChange={() => set({ startOn: undefined })} />
          {t("prisk.timingDlg.inSequence")}
        </label>
        <div className="flex items-center gap-2 py-1">
          <label className="flex items-center gap-2">
            <input
              type="radio"
              name="anim-trigger"
              checked={startKind === "click"}
              disabled={shapes.length === 0}
              onChange={() => {
                const shape = onClickShape();
                if (shape) set({ startOn: { kind: "click", value: shape.id } });
              }}
            />
            {t("prisk.timingDlg.onClickOf")}
          </label>
          <select
            className={field}
            aria-label={t("prisk.timingDlg.onClickOf")}
            disabled={shapes.length === 0 || startKind !== "click"}
            value={fields.startOn?.kind === "click" ? String(fields.startOn.value) : ""}
            onChange={(e) => set({ startOn: { kind: "click", value: Number(e.target.value) } })}
          >
            {startKind === "click" ? null : <option value="" />}
            {shapes.map((s) => (
              <option key={s.id} value={s.id}>
                {shapeName(t, s)}
              </option>
            ))}
          </select>
        </div>
        <div className="flex items-center gap-2 py-1">
          <label className="flex items-center gap-2">
            <input
              type="radio"
              name="anim-trigger"
              checked={startKind === "bookmark"}
              disabled={bookmarks.length === 0}
              onChange={() => {
                const b = bookmarks[0];
                if (b) set({ startOn: { kind: "bookmark", value: { shape: b.shape.id, name: b.name } } });
              }}
            />
            {t("prisk.timingDlg.onBookmark")}
          </label>
          <select
            className={field}
            aria-label={t("prisk.timingDlg.onBookmark")}
            disabled={bookmarks.length === 0 || startKind !== "bookmark"}
            value={fields.startOn?.kind === "bookmark" ? `${fields.startOn.value.shape}\n${fields.startOn.value.name}` : ""}
            onChange={(e) => {
              const [shape, name] = e.target.value.split("\n");
              set({ startOn: { kind: "bookmark", value: { shape: Number(shape), name: name ?? "" } } });
            }}
          >
            {startKind === "bookmark" ? null : <option value="" />}
            {bookmarks.map((b) => (
              <option key={`${b.shape.id}\n${b.name}`} value={`${b.shape.id}\n${b.name}`}>
                {b.name}
              </option>
            ))}
          </select>
        </div>
      </fieldset>
    </>
  );

  const textTab = (
    <>
      <Row label={t("prisk.timingDlg.groupText")}>
        <select
          className={field}
          aria-label={t("prisk.timingDlg.groupText")}
          value={build === undefined ? "none" : String(build.level)}
          onChange={(e) => {
            const v = e.target.value;
            set({ build: v === "none" ? undefined : { ...build, level: Number(v) } });
          }}
        >
          <option value="none">{t("prisk.opt.asOneObject")}</option>
          <option value="0">{t("prisk.timingDlg.allParagraphs")}</option>
          {[1, 2, 3, 4, 5].map((n) => (
            <option key={n} value={n}>
              {t("prisk.timingDlg.byLevel", { n })}
            </option>
          ))}
        </select>
      </Row>
      <label className="flex items-center gap-2 py-1 text-sm">
        <input
          type="checkbox"
          checked={build?.animateBackground === true}
          disabled={!build}
          onChange={(e) => build && set({ build: { ...build, animateBackground: e.target.checked } })}
        />
        {t("prisk.timingDlg.attachedShape")}
      </label>
      <label className="flex items-center gap-2 py-1 text-sm">
        <input
          type="checkbox"
          checked={build?.reverse === true}
          disabled={!build}
          onChange={(e) => build && set({ build: { ...build, reverse: e.target.checked } })}
        />
        {t("prisk.timingDlg.reverse")}
      </label>
    </>
  );

  return (
    <ModalDialog open title={title} onClose={onClose}>
      <form data-testid="anim-timing-dialog" onSubmit={submit} className="min-w-[22rem]">
        <div role="tablist" className="mb-2 flex gap-1 border-b border-ui-border">
          {tabs.map((x) => (
            <button
              key={x}
              type="button"
              role="tab"
              aria-selected={tab === x}
              onClick={() => setTab(x)}
              className="rounded-t px-2 py-1 text-sm hover:bg-ui-hover aria-selected:bg-ui-active"
            >
              {t(`prisk.timingDlg.${x}`)}
            </button>
          ))}
        </div>
        <div role="tabpanel">{tab === "effect" ? effectTab : tab === "timing" ? timingTab : textTab}</div>
        <OkCancel onClose={onClose} />
      </form>
    </ModalDialog>
  );
}
