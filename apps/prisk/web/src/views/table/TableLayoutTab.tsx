// The Layout tab of the one selected table: rows and columns, merging and splitting, even row
// heights and column widths, the cells' alignment, text direction and margins.
import { ButtonColumn, ButtonRow } from "../../chrome/controls/ButtonRow";
import { formatIcon } from "../../chrome/controls/ControlIcon";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonTab } from "../../chrome/ribbon/types";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { isOneCell, MARGIN_PRESETS, type MarginPreset } from "../../store/commands/table";
import {
  cellRange,
  deleteCols,
  deleteRows,
  deleteTable,
  distributeTable,
  insertCols,
  insertRows,
  mergeCells,
  selectedTable,
  setCellAlignment,
  setCellAnchor,
  setCellMargins,
  setCellVert,
} from "../../store/actions/tables";
import { openDialog } from "../../store/actions/view";
import type { EditorState } from "../../store/EditorState";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { textDirections } from "../textChoices";

/** Whether the table has a range, and whether that range is more than one (merged) cell. */
function rangeState(s: EditorState): "none" | "one" | "many" {
  const table = selectedTable(s)?.table;
  const range = cellRange(s);
  if (!table || !range) return "none";
  return isOneCell(table, range) ? "one" : "many";
}

function RowsCols() {
  const store = useEditorStore();
  const t = useTranslate();
  const remove: MenuEntry[] = [
    { id: "rows", label: t("prisk.table.deleteRows"), onSelect: () => void deleteRows(store) },
    { id: "cols", label: t("prisk.table.deleteCols"), onSelect: () => void deleteCols(store) },
    { id: "table", label: t("prisk.table.deleteTable"), onSelect: () => void deleteTable(store) },
  ];
  return (
    <ButtonRow>
      <MenuButton label={t("cmd.delete")} icon="trash" size="large" menu={remove} />
      <RibbonButton
        label={t("prisk.table.insertAbove")}
        icon="insertRows"
        size="large"
        showLabel
        onClick={() => void insertRows(store, false)}
      />
      <RibbonButton
        label={t("prisk.table.insertBelow")}
        icon="insertRows"
        size="large"
        showLabel
        onClick={() => void insertRows(store, true)}
      />
      <ButtonColumn>
        <RibbonButton label={t("prisk.table.insertLeft")} icon="insertCols" showLabel onClick={() => void insertCols(store, false)} />
        <RibbonButton label={t("prisk.table.insertRight")} icon="insertCols" showLabel onClick={() => void insertCols(store, true)} />
      </ButtonColumn>
    </ButtonRow>
  );
}

function Merge() {
  const store = useEditorStore();
  const t = useTranslate();
  const range = useEditor(rangeState);
  return (
    <ButtonRow>
      <RibbonButton
        label={t("prisk.table.merge")}
        icon="insertCells"
        size="large"
        showLabel
        disabled={range !== "many"}
        onClick={() => void mergeCells(store)}
      />
      <RibbonButton
        label={t("prisk.table.splitDots")}
        icon="deleteCells"
        size="large"
        showLabel
        disabled={range === "none"}
        onClick={() => openDialog(store, { kind: "splitCells" })}
      />
    </ButtonRow>
  );
}

function CellSize() {
  const store = useEditorStore();
  const t = useTranslate();
  return (
    <ButtonColumn>
      <RibbonButton
        label={t("prisk.table.distributeRows")}
        icon="rowHeight"
        showLabel
        onClick={() => void distributeTable(store, "rows")}
      />
      <RibbonButton label={t("prisk.table.distributeCols")} icon="colWidth" showLabel onClick={() => void distributeTable(store, "cols")} />
    </ButtonColumn>
  );
}

const glyph = (text: string) => (size: number) => (
  <span aria-hidden="true" style={{ fontSize: size * 0.8, lineHeight: 1 }}>
    {text}
  </span>
);

const marginPresets = Object.keys(MARGIN_PRESETS) as MarginPreset[];

function Alignment() {
  const store = useEditorStore();
  const t = useTranslate();
  const vert = useEditor((s) => {
    const range = cellRange(s);
    const cell = range ? selectedTable(s)?.table.cells[range.r0]?.[range.c0] : undefined;
    return cell?.text.props.vert ?? "horizontal";
  });
  const direction: MenuEntry[] = textDirections.map((d) => ({
    id: d,
    label: t(`prisk.fmtPane.dir.${d}`),
    checked: vert === d,
    onSelect: () => void setCellVert(store, d),
  }));
  const margins: MenuEntry[] = [
    ...marginPresets.map((preset) => ({
      id: preset,
      label: t(`prisk.table.margins.${preset}`),
      onSelect: () => void setCellMargins(store, MARGIN_PRESETS[preset]),
    })),
    { separator: true },
    { id: "custom", label: t("prisk.table.margins.custom"), onSelect: () => openDialog(store, { kind: "cellLayout" }) },
  ];
  return (
    <>
      <ButtonColumn>
        <ButtonRow>
          <RibbonButton
            label={t("prisk.table.alignLeft")}
            icon={formatIcon("alignLeft")}
            onClick={() => void setCellAlignment(store, "left")}
          />
          <RibbonButton
            label={t("prisk.table.alignCenter")}
            icon={formatIcon("alignCenter")}
            onClick={() => void setCellAlignment(store, "center")}
          />
          <RibbonButton
            label={t("prisk.table.alignRight")}
            icon={formatIcon("alignRight")}
            onClick={() => void setCellAlignment(store, "right")}
          />
        </ButtonRow>
        <ButtonRow>
          <RibbonButton label={t("prisk.table.alignTop")} icon={glyph("⤒")} onClick={() => void setCellAnchor(store, "top")} />
          <RibbonButton label={t("prisk.table.alignMiddle")} icon={glyph("↕")} onClick={() => void setCellAnchor(store, "middle")} />
          <RibbonButton label={t("prisk.table.alignBottom")} icon={glyph("⤓")} onClick={() => void setCellAnchor(store, "bottom")} />
        </ButtonRow>
      </ButtonColumn>
      <ButtonColumn>
        <MenuButton label={t("prisk.table.textDirection")} showLabel menu={direction} />
        <MenuButton label={t("prisk.table.margins")} icon="margins" showLabel menu={margins} />
      </ButtonColumn>
    </>
  );
}

/** The tab model; the ribbon shows it only while one table is selected. */
export function TableLayoutTab(t: Translator): RibbonTab {
  return {
    id: "tableLayout",
    label: t("prisk.tableLayout"),
    groups: [
      { label: t("prisk.table.rowsCols"), items: <RowsCols /> },
      { label: t("prisk.table.mergeGroup"), items: <Merge /> },
      { label: t("prisk.table.cellSize"), items: <CellSize />, collapsePriority: 1 },
      { label: t("prisk.table.alignment"), items: <Alignment /> },
    ],
  };
}
