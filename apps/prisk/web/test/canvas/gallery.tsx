// Timings of the Insert Chart dialog: opened through the dialog host, as the Insert tab's Chart
// button opens it, until its preset thumbnails and its preview are in the page and laid out, beside
// the SVG texts of the same charts written with chartSceneSvg in the same page. window.__bench(runs)
// gives the medians in milliseconds.
import "../../src/styles/index.css";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { chartSceneSvg, layoutChart, slideChartOptions } from "../../src/charts";
import { chartPresetById, chartPresets } from "../../src/charts/design";
import { PriskApi } from "../../src/engine/PriskApi";
import type { Backend } from "../../src/host/Backend";
import { themePalette } from "../../src/color/color";
import { setLocale } from "../../src/services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import { EditorStore } from "../../src/store/EditorStore";
import { closeDialog, openDialog as open } from "../../src/store/actions/view";
import { EditorProvider } from "../../src/store/useEditor";
import { DialogHost } from "../../src/views/dialogs/DialogHost";
import { insertPreview, presetThumbnail } from "../../src/views/chart/previewCharts";

const bench = window as unknown as { __bench?: (runs: number) => { dialog: number; baseline: number; thumbnails: number } };

const host = document.createElement("div");
document.body.append(host);
const root = createRoot(host);
// The dialog never reaches the engine here: OK is never pressed.
const store = new EditorStore({ api: new PriskApi({} as Backend) });
const shown = chartPresets.filter((p) => p.group === "column");
const first = chartPresetById("colClustered");
const previewOptions = slideChartOptions(themePalette(undefined), { area: { fill: "#FFFFFF", border: "#D9D9D9" } });

flushSync(() =>
  root.render(
    <EditorProvider store={store}>
      <DialogHost />
    </EditorProvider>,
  ),
);

function openDialog(): number {
  flushSync(() => closeDialog(store));
  // The last dialog's closing is laid out before the clock starts: it is no part of this opening.
  void document.body.getBoundingClientRect();
  const start = performance.now();
  flushSync(() => open(store, { kind: "insertChart" }));
  const form = document.querySelector<HTMLElement>('[data-testid="insert-chart-dialog"]');
  if (!form?.checkVisibility({ visibilityProperty: true })) throw new Error("the dialog is not shown");
  const drawn = form.querySelectorAll("[data-preset] [data-picture]").length;
  if (drawn !== shown.length) throw new Error(`${drawn} thumbnails drawn of ${shown.length}`);
  void document.body.getBoundingClientRect();
  return performance.now() - start;
}

function writeSvgs(): number {
  const start = performance.now();
  let length = 0;
  for (const preset of shown) {
    const { chart, data } = presetThumbnail(preset);
    length += chartSceneSvg(layoutChart(chart, data, 64, 48, { thumbnail: true })).length;
  }
  if (first) {
    const { chart, data } = insertPreview(first);
    length += chartSceneSvg(layoutChart(chart, data, 360, 220, previewOptions)).length;
  }
  if (length === 0) throw new Error("no SVG written");
  return performance.now() - start;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;

async function main(): Promise<void> {
  registerCommonCatalogs();
  registerAppCatalogs();
  await Promise.all([setLocale("en", { persist: false }), document.fonts.ready]);
  bench.__bench = (runs) => {
    for (let i = 0; i < 5; i++) {
      openDialog();
      writeSvgs();
    }
    const dialog: number[] = [];
    const baseline: number[] = [];
    for (let i = 0; i < runs; i++) {
      dialog.push(openDialog());
      baseline.push(writeSvgs());
    }
    return { dialog: median(dialog), baseline: median(baseline), thumbnails: shown.length };
  };
  document.body.dataset["ready"] = "1";
}

void main().catch((error: unknown) => {
  console.error(error);
  document.body.dataset["problem"] = String(error);
});
