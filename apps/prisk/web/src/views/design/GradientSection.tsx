// The gradient part of the Format Background pane: the preset gradients, the type and angle, and
// the stop bar with its stops' colour, position and transparency.
import { useState } from "react";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import type { BgGradient, GradientShape, Theme, ThemeColorSlot } from "../../model";
import { themePalette } from "../../color/color";
import { fillCss, resolveBackground } from "../../color/fill";
import { useTranslate } from "../../services/i18n/LocaleGate";
import {
  addStop,
  currentGradient,
  editStop,
  gradientBackground,
  maxStops,
  minStops,
  removeStop,
  type PaneTarget,
  type StopEdit,
} from "./backgroundEdits";
import { Section, type Send } from "./PaneSection";
import { NumberField } from "./NumberField";
import { gradientKinds, gradientPreset } from "./presets";

const accents: readonly ThemeColorSlot[] = ["accent1", "accent2", "accent3", "accent4", "accent5", "accent6"];
const shapes: readonly (readonly [GradientShape, string])[] = [
  ["linear", "prisk.bg.typeLinear"],
  ["circle", "prisk.bg.typeRadial"],
  ["rect", "prisk.bg.typeRect"],
  ["shape", "prisk.bg.typePath"],
];

const percent = (fraction: number) => Math.round(fraction * 1000) / 10;

export function GradientSection({
  pane,
  theme,
  send,
}: {
  readonly pane: PaneTarget;
  readonly theme: Theme | undefined;
  readonly send: Send;
}) {
  const t = useTranslate();
  const gradient = currentGradient(pane.own, pane.resolved);
  // The selected stop, forgotten when the target changes.
  const [selection, setSelection] = useState({ key: pane.key, index: 0 });
  const count = gradient.stops.length;
  const selected = selection.key === pane.key ? Math.min(selection.index, count - 1) : 0;
  const select = (index: number) => setSelection({ key: pane.key, index });
  // Each change is made of the gradient as the requests before it left it, and selects its stop.
  const put = (change: (now: BgGradient) => StopEdit | undefined) =>
    send((now) => {
      const done = change(currentGradient(now.own, now.resolved));
      if (!done) return undefined;
      select(done.selected);
      return gradientBackground(done.gradient);
    });
  const keep = (patch: Partial<BgGradient>) => put((now) => ({ gradient: { ...now, ...patch }, selected }));
  const edit = (patch: Parameters<typeof editStop>[2]) => put((now) => editStop(now, selected, patch));
  const sorted = [...gradient.stops].sort((a, b) => a.pos - b.pos);
  const stop = sorted[selected];
  const palette = themePalette(theme);
  const resolved = resolveBackground(theme, gradientBackground(gradient));
  const bar = resolved.kind === "gradient" ? fillCss({ ...resolved, angleDeg: 0, shape: "linear" }) : undefined;
  return (
    <Section testId="bg-gradient">
      <span className="text-xs">{t("prisk.bg.presets")}</span>
      <div className="grid grid-cols-6 gap-1">
        {gradientKinds.flatMap((kind) =>
          accents.map((slot) => {
            const preset = gradientPreset(kind, slot);
            const label = t("prisk.bg.presetOf", { kind: t(`prisk.bg.preset.${kind}`), color: t(`prisk.color.${slot}`) });
            return (
              <button
                key={`${kind}-${slot}`}
                type="button"
                data-testid={`bg-preset-${kind}-${slot}`}
                aria-label={label}
                title={label}
                onClick={() => put(() => ({ gradient: preset, selected: 0 }))}
                className="h-6 w-6 rounded-sm border border-ui-border focus-visible:outline-2 focus-visible:outline-ui-focus"
                style={{ background: fillCss(resolveBackground(theme, { kind: "gradient", value: preset })) }}
              />
            );
          }),
        )}
      </div>
      <label className="flex items-center gap-2 text-xs">
        <span className="w-[6.5rem] shrink-0">{t("prisk.bg.type")}</span>
        <select
          value={gradient.shape ?? "linear"}
          onChange={(event) => keep({ shape: event.target.value as GradientShape })}
          className="min-w-0 flex-1 rounded border border-ui-border bg-ui-bg px-1 py-0.5 text-xs"
        >
          {shapes.map(([shape, key]) => (
            <option key={shape} value={shape}>
              {t(key)}
            </option>
          ))}
        </select>
      </label>
      {(gradient.shape ?? "linear") === "linear" ? (
        <NumberField
          label={t("prisk.bg.angle")}
          value={Math.round((gradient.angleDeg ?? 0) * 10) / 10}
          min={0}
          max={359.9}
          step={1}
          suffix="°"
          testId="bg-angle"
          onCommit={(angleDeg) => keep({ angleDeg })}
        />
      ) : null}
      <span className="text-xs">{t("prisk.bg.stops")}</span>
      <div className="relative h-5 rounded-sm border border-ui-border" style={{ background: bar }}>
        {sorted.map((s, i) => (
          <button
            key={i}
            type="button"
            data-testid="bg-stop"
            aria-label={t("prisk.bg.stopN", { n: i + 1 })}
            title={t("prisk.bg.stopN", { n: i + 1 })}
            aria-pressed={i === selected}
            onClick={() => select(i)}
            className="absolute top-full h-3 w-2.5 -translate-x-1/2 border border-ui-fg bg-ui-bg aria-pressed:bg-ui-focus"
            style={{ left: `${s.pos * 100}%` }}
          />
        ))}
      </div>
      <div className="mt-3 flex gap-2">
        <button type="button" className={smallLook} disabled={count >= maxStops} onClick={() => put((now) => addStop(now, selected))}>
          {t("prisk.bg.addStop")}
        </button>
        <button type="button" className={smallLook} disabled={count <= minStops} onClick={() => put((now) => removeStop(now, selected))}>
          {t("prisk.bg.removeStop")}
        </button>
      </div>
      {stop ? (
        <>
          <div className="flex items-center gap-2 text-xs">
            <span className="w-[6.5rem] shrink-0">{t("prisk.bg.stopColor")}</span>
            <ColorPickerButton
              label={t("prisk.bg.stopColor")}
              kind="fill"
              value={stop.color}
              theme={palette}
              onSelect={(color) => color && edit({ color })}
            />
          </div>
          <NumberField
            label={t("prisk.bg.position")}
            value={percent(stop.pos)}
            min={0}
            max={100}
            suffix="%"
            testId="bg-stop-position"
            onCommit={(value) => edit({ pos: Math.round(value * 10) / 1000 })}
          />
          <NumberField
            label={t("prisk.bg.transparency")}
            value={percent(stop.transparency ?? 0)}
            min={0}
            max={100}
            suffix="%"
            testId="bg-stop-transparency"
            onCommit={(value) => edit({ transparency: Math.round(value * 10) / 1000 })}
          />
        </>
      ) : null}
    </Section>
  );
}

const smallLook =
  "rounded border border-ui-border px-2 py-0.5 text-xs hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus disabled:opacity-40";
