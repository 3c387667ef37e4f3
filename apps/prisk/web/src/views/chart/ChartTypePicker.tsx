// The chart-type picker of the Insert Chart and Change Chart Type dialogs: the groups on the left,
// the group's presets as thumbnails on the right, the chosen one's name and a preview below.
import { type KeyboardEvent, type ReactNode } from "react";
import { chartPresets, chartTypeGroups, type ChartPreset, type ChartTypeGroup } from "../../charts/design";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { arrowMove } from "../../chrome/ui/arrowMove";
import { presetThumbnailSvg } from "./previewCharts";

// Each picture is one rule of a stylesheet of the page's own, the SVG text as the background of
// the boxes of its class. The browser reads the image once and keeps it drawn, so a box shown again
// costs the layout of one box however many shapes and texts its picture holds; a picture shown as
// SVG elements is styled and laid out again at every opening.
const pictureClasses = new Map<string, string>();
const pictureLimit = 200;
let pictureStyle: HTMLStyleElement | undefined;
let pictureCount = 0;

/** The class whose boxes show the SVG text, its rule added on the first call. */
function pictureClass(svg: string): string | undefined {
  if (!pictureStyle?.isConnected) {
    pictureStyle = document.createElement("style");
    pictureStyle.dataset["pictures"] = "";
    document.head.append(pictureStyle);
    pictureClasses.clear();
  }
  const sheet = pictureStyle.sheet;
  if (!sheet) return undefined;
  let name = pictureClasses.get(svg);
  if (name !== undefined) return name;
  // Past the limit the oldest pictures go first: the few boxes of a dialog use the latest ones.
  const oldest = pictureClasses.size >= pictureLimit ? pictureClasses.entries().next().value : undefined;
  if (oldest) {
    pictureClasses.delete(oldest[0]);
    const at = [...sheet.cssRules].findIndex((rule) => rule instanceof CSSStyleRule && rule.selectorText === `.${oldest[1]}`);
    if (at >= 0) sheet.deleteRule(at);
  }
  name = `vk-picture-${++pictureCount}`;
  const url = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  sheet.insertRule(`.${name} { background: url("${url}") 0 0 / 100% 100% no-repeat; }`, sheet.cssRules.length);
  pictureClasses.set(svg, name);
  return name;
}

/** SVG text shown in a box of its size, hidden from assistive technology and taking no pointer events. */
export function SvgPicture({ svg, width, height }: { readonly svg: string; readonly width: number; readonly height: number }) {
  const name = svg.trim() === "" ? undefined : pictureClass(svg);
  return (
    <span
      aria-hidden="true"
      data-picture={name === undefined ? undefined : ""}
      className={name}
      style={{ display: "block", width, height, pointerEvents: "none" }}
    />
  );
}

/** A preset's small picture, written once per size. */
export function ChartPresetThumbnail({
  preset,
  width = 56,
  height = 42,
}: {
  readonly preset: ChartPreset;
  readonly width?: number;
  readonly height?: number;
}) {
  return <SvgPicture svg={presetThumbnailSvg(preset, width, height)} width={width} height={height} />;
}

export interface ChartTypePickerProps {
  readonly group: ChartTypeGroup;
  readonly preset: ChartPreset;
  /** The chosen preset's preview, 360 x 220 px. */
  readonly preview: ReactNode;
  readonly onGroupChange: (group: ChartTypeGroup) => void;
  readonly onPresetChange: (preset: ChartPreset) => void;
}

/** Moves the focus among the buttons of a list with the arrow keys, choosing as it goes. */
function moveAmong(event: KeyboardEvent<HTMLElement>, index: number, count: number, choose: (i: number) => void, row = false) {
  const next = arrowMove(event.key, index, count, row ? { edge: "wrap", columns: count } : { edge: "wrap" });
  if (next === null) return;
  event.preventDefault();
  choose(next);
  const buttons = event.currentTarget.parentElement?.querySelectorAll<HTMLElement>("button");
  buttons?.[next]?.focus();
}

export function ChartTypePicker({ group, preset, preview, onGroupChange, onPresetChange }: ChartTypePickerProps) {
  const t = useTranslate();
  const presets = chartPresets.filter((p) => p.group === group);
  const chooseGroup = (id: ChartTypeGroup) => {
    onGroupChange(id);
    const first = chartPresets.find((p) => p.group === id);
    if (first) onPresetChange(first);
  };
  const presetIndex = presets.findIndex((p) => p.id === preset.id);
  return (
    <div className="flex gap-3">
      <div
        role="listbox"
        aria-label={t("prisk.chart.allCharts")}
        data-testid="chart-type-list"
        className="flex w-[9rem] shrink-0 flex-col gap-0.5"
      >
        {chartTypeGroups.map((g, i) => (
          <button
            key={g.id}
            type="button"
            role="option"
            aria-selected={g.id === group}
            tabIndex={g.id === group ? 0 : -1}
            onClick={() => chooseGroup(g.id)}
            onKeyDown={(event) => moveAmong(event, i, chartTypeGroups.length, (k) => chooseGroup(chartTypeGroups[k]?.id ?? g.id))}
            className="rounded px-2 py-1 text-left text-sm hover:bg-ui-hover aria-selected:bg-ui-active aria-selected:font-medium focus-visible:outline-2 focus-visible:outline-ui-focus"
          >
            {t(g.label)}
          </button>
        ))}
      </div>
      <div className="flex min-w-0 flex-col gap-2">
        <div role="radiogroup" aria-label={t("prisk.chart.chartType")} className="flex flex-wrap gap-1.5">
          {presets.map((p, i) => (
            <button
              key={p.id}
              type="button"
              role="radio"
              aria-checked={p.id === preset.id}
              aria-label={t(p.label)}
              title={t(p.label)}
              data-preset={p.id}
              tabIndex={p.id === preset.id || (presetIndex < 0 && i === 0) ? 0 : -1}
              onClick={() => onPresetChange(p)}
              onKeyDown={(event) => moveAmong(event, i, presets.length, (k) => presets[k] && onPresetChange(presets[k]), true)}
              className={`rounded border-2 p-0.5 focus-visible:outline-2 focus-visible:outline-ui-focus ${p.id === preset.id ? "border-orange-500" : "border-ui-border"}`}
            >
              <ChartPresetThumbnail preset={p} width={64} height={48} />
            </button>
          ))}
        </div>
        <div className="text-sm font-medium">{t(preset.label)}</div>
        <div data-testid="chart-type-preview" className="rounded border border-ui-border" style={{ width: 362, height: 222 }}>
          {preview}
        </div>
      </div>
    </div>
  );
}
