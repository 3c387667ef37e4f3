// The data table under a category chart: a row of category labels, then one row per series with
// its key, name and formatted values, between grey lines.
import type { CategoryPlot } from "../layout";
import { textFields } from "../layout";
import { axisColor } from "../layout/category/categoryAxis";

const keySize = 7;
const keyGap = 13;
const nameInset = 4;

export function drawDataTable(plot: CategoryPlot): void {
  const { ctx, dataTable: table, plot: box } = plot;
  const options = ctx.chart.dataTable;
  if (!table || !options) return;
  const { scene } = ctx;
  const r = table.rowHeight;
  const rows = ctx.series.length + 1;
  const left = box.x - table.headerWidth;
  const right = box.x + box.w;
  const top = box.y + box.h;
  const bottom = top + rows * r;
  const d = scene.pathData();
  if (options.horizontal ?? true) for (let row = 1; row < rows; row++) d.line(left, top + row * r, right, top + row * r);
  if (options.vertical ?? true) {
    for (let k = 1; k < plot.points; k++) {
      const x = plot.categoryPixel(k);
      d.line(x, top, x, bottom);
    }
  }
  if (options.outline ?? true) {
    d.moveTo(box.x, top)
      .lineTo(right, top)
      .lineTo(right, bottom)
      .lineTo(left, bottom)
      .lineTo(left, top + r);
    d.line(box.x, top, box.x, bottom);
  }
  scene.path({ d, stroke: axisColor });

  const fields = textFields(table.style);
  const column = (k: number) => (plot.categoryPixel(k) + plot.categoryPixel(k + 1)) / 2;
  plot.categories.forEach((text, k) => scene.text({ x: column(k), y: top + r / 2, text, ...fields, align: "center", baseline: "middle" }));
  ctx.series.forEach((s, i) => {
    const mid = top + (i + 1.5) * r;
    let x = left + nameInset;
    if (options.keys) {
      if ((s.family === "line" || s.family === "scatter") && s.stroke) {
        scene.path({ d: scene.pathData().line(x, mid, x + keySize, mid), stroke: s.stroke, lineWidth: 2 });
      } else if (s.fill) scene.rect({ x, y: mid - keySize / 2, w: keySize, h: keySize, fill: s.fill });
      x += keyGap;
    }
    scene.text({ x, y: mid, text: s.data.name, ...fields, baseline: "middle" });
    for (let k = 0; k < plot.points; k++) {
      const v = s.data.values[k];
      if (typeof v !== "number" || !Number.isFinite(v)) continue;
      scene.text({
        x: column(k),
        y: mid,
        text: ctx.format(v, s.data.formatCode ?? "General"),
        ...fields,
        align: "center",
        baseline: "middle",
      });
    }
  });
}
