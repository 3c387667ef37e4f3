// The Table Design tab of the one selected table: the style options of its look, the styles
// gallery, the cells' shading and borders, and the pen that borders are drawn with.
import { ButtonColumn, ButtonRow } from "../../chrome/controls/ButtonRow";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import { formatIcon } from "../../chrome/controls/ControlIcon";
import { GalleryControl } from "../../chrome/controls/GalleryControl";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonTab } from "../../chrome/ribbon/types";
import type { LineDash, TableLook } from "../../model";
import { tableStyleGroups } from "../../render/table";
import { numberFormat } from "../../services/i18n/locale";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { BORDER_PRESETS, PEN_WEIGHTS_PT } from "../../store/commands/table";
import {
  cellRange,
  clearTable,
  selectedTable,
  setCellBorders,
  setCellProps,
  setCellShading,
  setPen,
  setTableLook,
  setTableStyle,
} from "../../store/actions/tables";
import type { EditorState } from "../../store/EditorState";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { pressedStyle, styleItems, TableStylesMenu, usePalette, useSelectedTableValue, useStylePreviewEvents } from "./TableStylesMenu";

const lookFlags: readonly (readonly [keyof TableLook, string])[] = [
  ["firstRow", "prisk.look.firstRow"],
  ["firstCol", "prisk.look.firstCol"],
  ["lastRow", "prisk.look.lastRow"],
  ["lastCol", "prisk.look.lastCol"],
  ["bandRows", "prisk.look.bandRows"],
  ["bandCols", "prisk.look.bandCols"],
];

function LookChecks() {
  const store = useEditorStore();
  const t = useTranslate();
  const look = useEditor((s) => selectedTableLook(s));
  return (
    <div className="grid grid-cols-2 gap-x-3 gap-y-0.5">
      {lookFlags.map(([flag, key]) => (
        <label key={flag} className="flex items-center gap-1.5 text-xs whitespace-nowrap text-ui-fg">
          <input
            type="checkbox"
            checked={look?.[flag] === true}
            disabled={!look}
            onChange={(event) => void setTableLook(store, flag, event.target.checked)}
          />
          {t(key)}
        </label>
      ))}
    </div>
  );
}

const noLook: TableLook = {};
const selectedTableLook = (s: EditorState): TableLook | undefined => {
  const table = selectedTable(s)?.table;
  return table ? (table.look ?? noLook) : undefined;
};

function StyleGallery() {
  const store = useEditorStore();
  const t = useTranslate();
  const table = useSelectedTableValue();
  const palette = usePalette();
  const events = useStylePreviewEvents();
  if (!table) return null;
  const best = tableStyleGroups().find((g) => g.id === "best")?.styles ?? [];
  return (
    <div className="flex items-start gap-1" {...events}>
      <GalleryControl
        label={t("prisk.tableStyles")}
        variant="inline"
        items={styleItems(best, table, palette, t)}
        selected={pressedStyle(table, best)}
        hideLabels
        itemClassName="h-9 w-12"
        columns={best.length}
        onSelect={(id) => void setTableStyle(store, id)}
      />
    </div>
  );
}

function StyleButtons() {
  const store = useEditorStore();
  const t = useTranslate();
  return (
    <ButtonRow>
      <MenuButton label={t("prisk.tableStyle.more")} icon="more" size="large" menu={(close) => <TableStylesMenu onClose={close} />} />
      <RibbonButton label={t("prisk.table.clearStyle")} icon="clear" size="large" showLabel onClick={() => void clearTable(store)} />
    </ButtonRow>
  );
}

function CellFormat() {
  const store = useEditorStore();
  const t = useTranslate();
  const palette = usePalette();
  const shading = useEditor((s) => {
    const range = cellRange(s);
    const fill = range ? selectedTable(s)?.table.cells[range.r0]?.[range.c0]?.fill : undefined;
    return fill?.kind === "solid" ? fill.value : null;
  });
  const borders: MenuEntry[] = BORDER_PRESETS.map((preset) => ({
    id: preset,
    label: t(`prisk.border.${preset}`),
    onSelect: () => void setCellBorders(store, preset),
  }));
  return (
    <ButtonColumn>
      <ButtonRow>
        <ColorPickerButton
          label={t("prisk.table.shading")}
          kind="fill"
          value={shading}
          theme={palette}
          // The picker's "No Fill" leaves the cells unfilled; "No shading" gives them back the style's fill.
          onSelect={(color) => void (color ? setCellShading(store, color) : setCellProps(store, { fill: { kind: "none" } }))}
        />
        <RibbonButton label={t("prisk.table.noShading")} showLabel onClick={() => void setCellShading(store, null)} />
      </ButtonRow>
      <MenuButton label={t("prisk.table.borders")} icon={formatIcon("borders")} showLabel menu={borders} />
    </ButtonColumn>
  );
}

const dashes: readonly LineDash[] = ["solid", "dash", "dot"];

function DrawBorders() {
  const store = useEditorStore();
  const t = useTranslate();
  const palette = usePalette();
  const pen = useEditor((s) => s.ui.pen);
  const points = numberFormat({ maximumFractionDigits: 2 });
  const styles: MenuEntry[] = dashes.map((dash) => ({
    id: dash,
    label: t(`prisk.pen.dash.${dash}`),
    checked: pen.dash === dash,
    onSelect: () => setPen(store, { dash }),
  }));
  const weights: MenuEntry[] = PEN_WEIGHTS_PT.map((weight) => {
    const width = Math.round(weight * 12700);
    return {
      id: String(weight),
      label: t("prisk.pen.pt", { n: points.format(weight) }),
      checked: width === pen.width,
      onSelect: () => setPen(store, { width }),
    };
  });
  return (
    <>
      <ButtonColumn>
        <MenuButton label={t("prisk.pen.style")} showLabel menu={styles} />
        <MenuButton label={t("prisk.pen.weight")} showLabel menu={weights} />
      </ButtonColumn>
      <ColorPickerButton
        label={t("prisk.pen.color")}
        kind="text"
        value={pen.color}
        theme={palette}
        onSelect={(color) => color && setPen(store, { color })}
      />
    </>
  );
}

/** The tab model; the ribbon shows it only while one table is selected. */
export function TableDesignTab(t: Translator): RibbonTab {
  return {
    id: "tableDesign",
    label: t("prisk.tableDesign"),
    groups: [
      { label: t("prisk.tableStyleOptions"), items: <LookChecks /> },
      { label: t("prisk.tableStyles"), items: [<StyleGallery key="gallery" />, <StyleButtons key="buttons" />] },
      // The pen and the cells' formatting give way first: the styles gallery is the tab's main control.
      { label: t("prisk.table.cellFormat"), items: <CellFormat />, collapsePriority: 1 },
      { label: t("prisk.table.drawBorders"), items: <DrawBorders />, collapsePriority: 2 },
    ],
  };
}
