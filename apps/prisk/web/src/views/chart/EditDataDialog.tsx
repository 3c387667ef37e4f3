// The Edit Data dialog: the chart's data table as a grid of text cells. The grid keeps each series
// column's number format beside it, so that OK on an unchanged grid sends nothing and edited
// values keep their formats.
import { useState, type FormEvent } from "react";
import { cellRef, chartDataGrid, columnName, gridChartData, gridFormats, switchRowsColumns } from "../../charts/design";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import type { ChartData } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setChartData } from "../../store/actions/charts";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "../dialogs/dialogProps";
import { OkCancel } from "./OkCancel";
import { useSelectedChart } from "./useSelectedChart";

/** The grid with the format code of each column (column A has none). */
export interface EditGrid {
  readonly rows: readonly (readonly string[])[];
  readonly formats: readonly (string | undefined)[];
}

export const editGridOf = (data: ChartData): EditGrid => ({ rows: chartDataGrid(data), formats: gridFormats(data) });

const widthOf = (grid: EditGrid) => Math.max(1, ...grid.rows.map((row) => row.length));

/** The grid's changes, each a pure step. */
export const gridEdits = {
  setCell(grid: EditGrid, row: number, col: number, text: string): EditGrid {
    const rows = grid.rows.map((cells, r) => {
      if (r !== row) return cells;
      const copy = [...cells];
      while (copy.length <= col) copy.push("");
      copy[col] = text;
      return copy;
    });
    return { ...grid, rows };
  },
  addSeries(grid: EditGrid): EditGrid {
    const width = widthOf(grid);
    const rows = grid.rows.map((cells, r) => [...cells, ...Array<string>(width - cells.length).fill(""), r === 0 ? `Series ${width}` : ""]);
    const formats = [...grid.formats, ...Array<undefined>(Math.max(0, width - grid.formats.length)).fill(undefined), undefined];
    return { rows, formats };
  },
  addCategory(grid: EditGrid): EditGrid {
    const width = widthOf(grid);
    return { ...grid, rows: [...grid.rows, [`Category ${grid.rows.length}`, ...Array<string>(width - 1).fill("")]] };
  },
  removeColumn(grid: EditGrid, col: number): EditGrid {
    return { rows: grid.rows.map((cells) => cells.filter((_, c) => c !== col)), formats: grid.formats.filter((_, c) => c !== col) };
  },
  removeRow(grid: EditGrid, row: number): EditGrid {
    return { ...grid, rows: grid.rows.filter((_, r) => r !== row) };
  },
  /** The dialog's own Switch Row/Column: formats do not survive it. */
  switchRowsColumns(grid: EditGrid): EditGrid {
    return { rows: chartDataGrid(switchRowsColumns(gridChartData(grid.rows))), formats: [] };
  },
};

export const gridData = (grid: EditGrid): ChartData => gridChartData(grid.rows, grid.formats);

export function EditDataDialog({ onClose }: DialogProps) {
  const selected = useSelectedChart();
  return selected ? <EditData data={selected.chart.data} onClose={onClose} /> : null;
}

const canonical = (value: unknown): unknown =>
  Array.isArray(value)
    ? value.map(canonical)
    : value && typeof value === "object"
      ? Object.fromEntries(
          Object.entries(value)
            .filter(([, v]) => v !== undefined)
            .sort(([a], [b]) => (a < b ? -1 : 1))
            .map(([k, v]) => [k, canonical(v)]),
        )
      : value;

/** Equal as whole JSON values, the order of members aside. */
export const sameData = (a: ChartData, b: ChartData) => JSON.stringify(canonical(a)) === JSON.stringify(canonical(b));

const buttonLook = "rounded border border-ui-border px-2 py-0.5 text-sm hover:bg-ui-hover";
const removeLook = "ml-1 rounded px-1 text-xs text-ui-muted hover:bg-ui-hover hover:text-ui-fg";

function EditData({ data, onClose }: { readonly data: ChartData; readonly onClose: () => void }) {
  const store = useEditorStore();
  const t = useTranslate();
  const [grid, setGrid] = useState<EditGrid>(() => editGridOf(data));
  const result = gridData(grid);
  const width = widthOf(grid);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (result.series.length === 0) return;
    onClose();
    if (!sameData(result, data)) void setChartData(store, result);
  };
  return (
    <ModalDialog open title={t("prisk.chart.editDataTitle")} onClose={onClose}>
      <form data-testid="edit-data-dialog" onSubmit={submit} className="flex flex-col gap-2">
        <div data-testid="edit-data-grid" className="overflow-auto" style={{ maxHeight: "50vh", maxWidth: "80vw" }}>
          <table className="border-collapse text-sm">
            <thead>
              <tr>
                <th />
                {Array.from({ length: width }, (_, c) => (
                  <th key={c} scope="col" className="px-1 text-xs font-medium text-ui-muted">
                    {columnName(c)}
                    {c > 0 ? (
                      <button
                        type="button"
                        aria-label={t("prisk.chart.removeSeries", { n: c })}
                        title={t("prisk.chart.removeSeries", { n: c })}
                        className={removeLook}
                        onClick={() => setGrid((g) => gridEdits.removeColumn(g, c))}
                      >
                        ×
                      </button>
                    ) : null}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {grid.rows.map((cells, r) => (
                <tr key={r}>
                  <th scope="row" className="whitespace-nowrap px-1 text-xs font-medium text-ui-muted">
                    {r + 1}
                    {r > 0 ? (
                      <button
                        type="button"
                        aria-label={t("prisk.chart.removeCategory", { n: r })}
                        title={t("prisk.chart.removeCategory", { n: r })}
                        className={removeLook}
                        onClick={() => setGrid((g) => gridEdits.removeRow(g, r))}
                      >
                        ×
                      </button>
                    ) : null}
                  </th>
                  {Array.from({ length: width }, (_, c) => (
                    <td key={c} className="p-0">
                      <input
                        aria-label={t("prisk.chart.cell", { ref: cellRef(r, c) })}
                        data-cell={cellRef(r, c)}
                        value={cells[c] ?? ""}
                        disabled={r === 0 && c === 0}
                        autoComplete="off"
                        spellCheck={false}
                        onChange={(event) => {
                          const text = event.target.value;
                          setGrid((g) => gridEdits.setCell(g, r, c, text));
                        }}
                        className={`w-[96px] border border-ui-border bg-ui-bg px-1 py-0.5 text-sm focus:border-ui-focus focus-visible:outline-2 focus-visible:outline-ui-focus disabled:opacity-40 ${r > 0 && c > 0 ? "text-right" : ""}`}
                      />
                    </td>
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
        </div>
        <div className="flex flex-wrap items-center gap-2">
          <button type="button" className={buttonLook} onClick={() => setGrid(gridEdits.addSeries)}>
            {t("prisk.chart.addSeries")}
          </button>
          <button type="button" className={buttonLook} onClick={() => setGrid(gridEdits.addCategory)}>
            {t("prisk.chart.addCategory")}
          </button>
          <button type="button" className={buttonLook} onClick={() => setGrid(gridEdits.switchRowsColumns)}>
            {t("prisk.chart.switchRowCol")}
          </button>
          <span className="text-xs text-ui-muted">{t("prisk.chart.editDataHint")}</span>
        </div>
        <OkCancel onClose={onClose} okDisabled={result.series.length === 0} />
      </form>
    </ModalDialog>
  );
}
