// The text layout of the range's cells: vertical alignment, text direction and the four inner
// margins, in inches for an English interface and in centimetres otherwise.
import { useState } from "react";
import type { TextDirection } from "../../model";
import { currentLocale } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { Insets } from "../../store/commands/table";
import { cellRange, selectedTable, setCellProps } from "../../store/actions/tables";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "../dialogs/dialogProps";
import { displayUnit } from "../displayUnit";
import { anchorChoices, textDirections, type TextAnchor } from "../textChoices";
import { DialogForm, fieldClass, Heading, NumberField } from "../dialogs/DialogForm";

const sides = ["left", "right", "top", "bottom"] as const;
const defaultInsets: Insets = { left: 91440, top: 45720, right: 91440, bottom: 45720 };

interface Values {
  readonly anchor: TextAnchor;
  readonly vert: TextDirection;
  readonly margins: Record<(typeof sides)[number], number>;
}

export function CellLayoutDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const unit = displayUnit(currentLocale());
  const shown = (emu: number) => Math.round((emu / unit.emu) * 100) / 100;
  const [start] = useState(() => {
    const state = store.getState();
    const range = cellRange(state);
    return range ? selectedTable(state)?.table.cells[range.r0]?.[range.c0] : undefined;
  });
  const [insets] = useState<Insets>(() => ({ ...defaultInsets, ...start?.text.props.insets }));
  const [values, setValues] = useState<Values>(() => {
    const props = start?.text.props;
    return {
      anchor: props?.anchor ?? "top",
      vert: props?.vert ?? "horizontal",
      margins: { left: shown(insets.left), right: shown(insets.right), top: shown(insets.top), bottom: shown(insets.bottom) },
    };
  });
  // A margin left as shown keeps its exact length; the shown value is rounded.
  const emu = (side: (typeof sides)[number]) => {
    const v = values.margins[side];
    return v === shown(insets[side]) ? insets[side] : Math.max(0, Math.round(v * unit.emu));
  };
  const submit = () =>
    void setCellProps(store, {
      anchor: values.anchor,
      vert: values.vert,
      margins: { left: emu("left"), top: emu("top"), right: emu("right"), bottom: emu("bottom") },
    });
  return (
    <DialogForm
      title={t("prisk.cellLayout.title")}
      widthRem={22}
      testId="cell-layout-dialog"
      onClose={onClose}
      okDisabled={start === undefined}
      onSubmit={submit}
    >
      <label className="flex items-center justify-between gap-3 py-0.5">
        <span>{t("prisk.cellLayout.valign")}</span>
        <select
          className={fieldClass}
          value={values.anchor}
          onChange={(e) => setValues({ ...values, anchor: e.target.value as TextAnchor })}
        >
          {anchorChoices.map(([value, key]) => (
            <option key={value} value={value}>
              {t(key)}
            </option>
          ))}
        </select>
      </label>
      <label className="flex items-center justify-between gap-3 py-0.5">
        <span>{t("prisk.cellLayout.direction")}</span>
        <select
          className={fieldClass}
          value={values.vert}
          onChange={(e) => setValues({ ...values, vert: e.target.value as TextDirection })}
        >
          {textDirections.map((d) => (
            <option key={d} value={d}>
              {t(`prisk.fmtPane.dir.${d}`)}
            </option>
          ))}
        </select>
      </label>
      <Heading>{t("prisk.cellLayout.margins")}</Heading>
      {sides.map((side) => (
        <NumberField
          key={side}
          label={`${t(`prisk.cellLayout.${side}`)} (${unit.symbol})`}
          value={values.margins[side]}
          min={0}
          step={0.01}
          onChange={(n) => setValues({ ...values, margins: { ...values.margins, [side]: n } })}
        />
      ))}
    </DialogForm>
  );
}
