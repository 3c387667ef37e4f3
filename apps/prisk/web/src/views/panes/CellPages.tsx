// The format pane's two pages for the selected table's cells: their text layout (alignment,
// direction, margins), and their fill and borders. Values shown are those every covered cell shares.
import { useState } from "react";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import type { Color, Fill, Insets, Line, LineDash, Table, TableCell } from "../../model";
import { currentLocale } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { anchorsIn, expandRange, type BorderPreset, type CellRange } from "../../store/commands/table";
import { cellRange, selectedTable, setCellBorderLine, setCellProps, setCellVert } from "../../store/actions/tables";
import type { EditorState } from "../../store/EditorState";
import { shallowEqual, useEditor, useEditorStore } from "../../store/useEditor";
import { displayUnit } from "../displayUnit";
import { anchorChoices, textDirections } from "../textChoices";
import { usePalette } from "../table/TableStylesMenu";
import { DecimalField } from "./DecimalField";
import { commonValue, defaultInsets } from "./formatValues";
import { PaneSection } from "./SizePage";
import { Choice } from "./TextPage";

const sides: readonly (readonly [keyof Insets, string])[] = [
  ["left", "prisk.fmtPane.left"],
  ["right", "prisk.fmtPane.right"],
  ["top", "prisk.fmtPane.top"],
  ["bottom", "prisk.fmtPane.bottom"],
];

interface Covered {
  readonly table: Table;
  readonly range: CellRange;
  /** The visible cells of the range, its first cell first. */
  readonly cells: readonly TableCell[];
}

const cellsOf = (table: Table, range: CellRange): readonly TableCell[] =>
  anchorsIn(table, expandRange(table, range)).flatMap((a) => table.cells[a.row]?.[a.col] ?? []);

const marginsOf = (cell: TableCell | undefined): Insets => ({ ...defaultInsets, ...cell?.text.props.insets });

function coveredCells(s: EditorState): Covered | undefined {
  const table = selectedTable(s)?.table;
  const range = cellRange(s);
  if (!table || !range) return undefined;
  return { table, range, cells: cellsOf(table, range) };
}

const sameCovered = (a: Covered | undefined, b: Covered | undefined) =>
  a === b || (a !== undefined && b !== undefined && a.table === b.table && shallowEqual(a.range, b.range));

const useCovered = () => useEditor(coveredCells, sameCovered);

function NoCells() {
  const t = useTranslate();
  return <p className="px-3 py-2 text-xs text-ui-muted">{t("prisk.fmtPane.none")}</p>;
}

/** The text layout of the covered cells. */
export function CellTextPage() {
  const store = useEditorStore();
  const t = useTranslate();
  const covered = useCovered();
  if (!covered || covered.cells.length === 0) return <NoCells />;
  const unit = displayUnit(currentLocale());
  const props = covered.cells.map((c) => c.text.props);
  const insets = covered.cells.map(marginsOf);
  return (
    <div data-testid="format-cell-text">
      <PaneSection heading={t("prisk.fmtPane.textBox")}>
        <Choice
          label={t("prisk.fmtPane.valign")}
          testId="fmt-cell-anchor"
          value={commonValue(props.map((p) => p.anchor ?? "top"))}
          options={anchorChoices.map(([value, key]) => [value, t(key)])}
          onChoose={(anchor) => void setCellProps(store, { anchor })}
        />
        <Choice
          label={t("prisk.fmtPane.direction")}
          testId="fmt-cell-direction"
          value={commonValue(props.map((p) => p.vert ?? "horizontal"))}
          options={textDirections.map((value) => [value, t(`prisk.fmtPane.dir.${value}`)])}
          onChoose={(vert) => void setCellVert(store, vert)}
        />
        {sides.map(([side, key]) => {
          const value = commonValue(insets.map((i) => i[side]));
          return (
            <DecimalField
              key={side}
              label={t(key)}
              testId={`fmt-cell-${side}`}
              value={value === undefined ? undefined : value / unit.emu}
              suffix={unit.symbol}
              min={0}
              max={1e4}
              onCommit={(v) => {
                // The other margins as the edits before this one left them.
                const emu = Math.max(0, Math.round(v * unit.emu));
                void setCellProps(store, (table, range) => ({ margins: { ...marginsOf(cellsOf(table, range)[0]), [side]: emu } }));
              }}
            />
          );
        })}
      </PaneSection>
    </div>
  );
}

type FillChoice = "style" | "none" | "solid";
const fillChoices: readonly (readonly [FillChoice, string])[] = [
  ["style", "prisk.fmtPane.fillStyle"],
  ["none", "prisk.fmtPane.noFill"],
  ["solid", "prisk.fmtPane.solidFill"],
];
const accent1: Color = { kind: "theme", value: { slot: "accent1", tint: 0 } };

/** Which fill choice the cells' own fills make: none of them is one of the choices when they differ. */
export function fillChoiceOf(fills: readonly (Fill | undefined)[]): { readonly choice?: FillChoice; readonly color?: Color } {
  if (fills.every((f) => f === undefined)) return { choice: "style" };
  const common = commonValue(fills);
  if (common === undefined) return {};
  return common.kind === "solid" ? { choice: "solid", color: common.value } : { choice: "none" };
}

type BorderSide = Exclude<BorderPreset, "none" | "inside">;
const borderSides: readonly BorderSide[] = ["all", "outside", "top", "bottom", "left", "right", "insideH", "insideV", "diagDown", "diagUp"];
type PenDash = "none" | LineDash;
const penDashes: readonly PenDash[] = ["none", "solid", "dash", "dot"];

/** The side of a cell whose border shows for a side choice. */
export function shownSide(side: BorderSide): "top" | "bottom" | "left" | "right" | "diagDown" | "diagUp" {
  if (side === "bottom" || side === "insideH") return "bottom";
  if (side === "right" || side === "insideV") return "right";
  if (side === "left" || side === "diagDown" || side === "diagUp") return side;
  return "top";
}

export interface PenChange {
  readonly dash?: PenDash;
  readonly points?: number;
  readonly color?: Color;
}

/**
 * The border line drawn for a change of the pen controls over the shown border: no fill for the
 * style "none", else the chosen or current colour; a weight or colour change on no border draws solid.
 */
export function borderLine(shown: Line | undefined, change: PenChange): Line {
  const had = shown !== undefined && shown.fill.kind !== "none";
  const current: PenDash = had ? (shown.dash ?? "solid") : "none";
  const dash = change.dash ?? (current === "none" ? "solid" : current);
  const points = change.points ?? (shown ? shown.width / 12700 : 1);
  const color = change.color ?? (shown?.fill.kind === "solid" ? shown.fill.value : { kind: "rgb", value: "000000" });
  const width = Math.round(points * 12700);
  return dash === "none" ? { fill: { kind: "none" }, width, dash: "solid" } : { fill: { kind: "solid", value: color }, width, dash };
}

/** The fill and borders of the covered cells. */
export function CellFillPage() {
  const store = useEditorStore();
  const [side, setSide] = useState<BorderSide>("all");
  const t = useTranslate();
  const palette = usePalette();
  const covered = useCovered();
  if (!covered || covered.cells.length === 0) return <NoCells />;
  const { choice, color } = fillChoiceOf(covered.cells.map((c) => c.fill));
  const chooseFill = (next: FillChoice) => {
    if (next === "style") void setCellProps(store, { fill: null });
    else if (next === "none") void setCellProps(store, { fill: { kind: "none" } });
    else void setCellProps(store, { fill: { kind: "solid", value: color ?? accent1 } });
  };
  const shown = covered.cells[0]?.borders?.[shownSide(side)];
  const dash: PenDash = shown && shown.fill.kind !== "none" ? (shown.dash ?? "solid") : "none";
  // The line is made when it is sent, from the border as the edits before it left it.
  const draw = (change: PenChange) =>
    void setCellBorderLine(store, side, (table, range) => borderLine(cellsOf(table, range)[0]?.borders?.[shownSide(side)], change));
  return (
    <div data-testid="format-cell-fill">
      <PaneSection heading={t("prisk.fmtPane.fill")}>
        <div role="radiogroup" aria-label={t("prisk.fmtPane.fill")} className="flex flex-col gap-1 text-xs">
          {fillChoices.map(([value, key]) => (
            <label key={value} className="flex items-center gap-1.5">
              <input type="radio" name="fmt-cell-fill" checked={choice === value} onChange={() => chooseFill(value)} />
              {t(key)}
            </label>
          ))}
        </div>
        <div className="flex items-center justify-between gap-2 text-xs">
          <span>{t("prisk.fmtPane.fillColor")}</span>
          <ColorPickerButton
            label={t("prisk.fmtPane.fillColor")}
            kind="fill"
            value={color ?? null}
            theme={palette}
            onSelect={(c) => void setCellProps(store, { fill: c ? { kind: "solid", value: c } : { kind: "none" } })}
          />
        </div>
      </PaneSection>
      <PaneSection heading={t("prisk.fmtPane.border")}>
        <Choice
          label={t("prisk.fmtPane.borderSide")}
          testId="fmt-border-side"
          value={side}
          options={borderSides.map((s) => [s, t(`prisk.border.${s}`)])}
          onChoose={setSide}
        />
        <Choice
          label={t("prisk.pen.style")}
          testId="fmt-border-dash"
          value={dash}
          options={penDashes.map((d) => [d, t(d === "none" ? "prisk.border.none" : `prisk.pen.dash.${d}`)])}
          onChoose={(d) => draw({ dash: d })}
        />
        <DecimalField
          label={t("prisk.pen.weight")}
          testId="fmt-border-weight"
          value={shown ? shown.width / 12700 : 1}
          suffix="pt"
          min={0.25}
          max={100}
          onCommit={(points) => draw({ points })}
        />
        <div className="flex items-center justify-between gap-2 text-xs">
          <span>{t("prisk.pen.color")}</span>
          <ColorPickerButton
            label={t("prisk.pen.color")}
            kind="text"
            value={shown?.fill.kind === "solid" ? shown.fill.value : { kind: "rgb", value: "000000" }}
            theme={palette}
            onSelect={(c) => c && draw({ color: c })}
          />
        </div>
      </PaneSection>
    </div>
  );
}
