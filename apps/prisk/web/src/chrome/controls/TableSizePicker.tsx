import { useLayoutEffect, useRef, useState } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { galleryKeyDown } from "./galleryKeys";

export interface TableSizePickerProps {
  readonly maxRows?: number;
  readonly maxCols?: number;
  readonly onPick: (rows: number, cols: number) => void;
}

/** A grid of cells that picks a table's size: the cells up to the one under the pointer or focus light up. */
export function TableSizePicker({ maxRows = 8, maxCols = 8, onPick }: TableSizePickerProps) {
  const t = useTranslate();
  const [size, setSize] = useState({ rows: 1, cols: 1 });
  const grid = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    grid.current?.querySelector<HTMLElement>("[data-gallery-item]")?.focus();
  }, []);
  const cells = Array.from({ length: maxRows * maxCols }, (_, index) => {
    const rows = Math.floor(index / maxCols) + 1;
    const cols = (index % maxCols) + 1;
    const lit = rows <= size.rows && cols <= size.cols;
    return (
      <button
        key={index}
        type="button"
        data-gallery-item=""
        data-lit={lit ? "" : undefined}
        aria-label={t("table.size", { rows, cols })}
        onMouseEnter={() => setSize({ rows, cols })}
        onFocus={() => setSize({ rows, cols })}
        onClick={() => onPick(rows, cols)}
        className={`aspect-square w-4 border border-ui-border ${lit ? "bg-ui-active" : "bg-ui-bg"} focus-visible:outline-2 focus-visible:outline-ui-focus`}
      />
    );
  });
  return (
    <div className="flex flex-col gap-1 p-1">
      <div data-testid="table-size" aria-live="polite" className="text-xs">
        {t("table.size", size)}
      </div>
      <div
        ref={grid}
        role="group"
        aria-label={t("table.sizeLabel")}
        className="grid gap-0.5"
        style={{ gridTemplateColumns: `repeat(${maxCols}, 1rem)` }}
        onKeyDown={(event) => grid.current && galleryKeyDown(event, grid.current, maxCols)}
      >
        {cells}
      </div>
    </div>
  );
}
