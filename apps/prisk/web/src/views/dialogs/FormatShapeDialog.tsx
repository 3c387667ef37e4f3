// Fill and line, the text box and one shape's size and position in one dialog; OK sends what changed.
import { useState } from "react";
import type { Color } from "../../model";
import { colorCss, themePalette } from "../../color/color";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { applyFormat } from "../../store/actions/shapes";
import { formatDialogValues, type FormatValues } from "../../store/commands/formatDialog";
import { shapeText } from "../../store/findShape";
import { selectedShapes } from "../../store/queries";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";
import { Check, DialogForm, fieldClass, NumberField } from "./DialogForm";

type Sides = FormatValues["insets"];
const sides: readonly (keyof Sides)[] = ["left", "right", "top", "bottom"];
const fallbackColor = "#4472c4";

function ColorRow(props: {
  readonly label: string;
  readonly noneLabel: string;
  readonly color: Color | undefined;
  readonly shown: string;
  readonly t: Translator;
  readonly onChange: (color: Color | undefined) => void;
}) {
  const rgb = (css: string): Color => ({ kind: "rgb", value: css.replace("#", "").toUpperCase() });
  return (
    <div className="flex items-center justify-between gap-3 py-0.5">
      <span>{props.label}</span>
      <span className="flex items-center gap-2">
        <Check
          label={props.noneLabel}
          checked={props.color === undefined}
          onChange={(none) => props.onChange(none ? undefined : rgb(props.shown))}
        />
        <input
          type="color"
          aria-label={props.t("prisk.fmt.colorOf", { label: props.label })}
          disabled={props.color === undefined}
          value={props.shown}
          onChange={(e) => props.onChange(rgb(e.target.value))}
        />
      </span>
    </div>
  );
}

export function FormatShapeDialog({ onClose }: DialogProps) {
  const store = useEditorStore();
  const [start] = useState(() => {
    const state = store.getState();
    const shapes = selectedShapes(state);
    return {
      count: shapes.length,
      text: shapes.some((s) => shapeText(s) !== undefined),
      palette: themePalette(state.doc.pres?.theme),
      values: shapes[0] && formatDialogValues(shapes[0]),
    };
  });
  return start.values ? <FormatForm {...start} values={start.values} onClose={onClose} /> : null;
}

function FormatForm({
  count,
  text,
  palette,
  values: initial,
  onClose,
}: {
  readonly count: number;
  readonly text: boolean;
  readonly palette: ReturnType<typeof themePalette>;
  readonly values: FormatValues;
  readonly onClose: () => void;
}) {
  const t = useTranslate();
  const store = useEditorStore();
  const [values, setValues] = useState(initial);
  const [shown, setShown] = useState(() => ({
    fill: colorCss(initial.fill, palette) ?? fallbackColor,
    line: colorCss(initial.line, palette) ?? fallbackColor,
  }));
  const set = (change: Partial<FormatValues>) => setValues((v) => ({ ...v, ...change }));
  const setColor = (which: "fill" | "line", color: Color | undefined) => {
    set({ [which]: color });
    if (color?.kind === "rgb") setShown((s) => ({ ...s, [which]: `#${color.value.toLowerCase()}` }));
  };
  const nonNegative = (n: number) => Math.max(0, n);
  return (
    <DialogForm title={t("prisk.fmt.title")} widthRem={24} onClose={onClose} onSubmit={() => void applyFormat(store, initial, values)}>
      <fieldset className="rounded border border-ui-border p-2">
        <legend className="px-1 font-semibold">{t("prisk.fmt.fillLine")}</legend>
        <ColorRow
          label={t("prisk.fmt.fill")}
          noneLabel={t("prisk.fmt.noFill")}
          color={values.fill}
          shown={shown.fill}
          t={t}
          onChange={(c) => setColor("fill", c)}
        />
        <ColorRow
          label={t("prisk.fmt.line")}
          noneLabel={t("prisk.fmt.noLine")}
          color={values.line}
          shown={shown.line}
          t={t}
          onChange={(c) => setColor("line", c)}
        />
        <NumberField
          label={t("prisk.fmt.lineWidth")}
          step={0.25}
          min={0}
          value={values.lineWidthPt}
          onChange={(n) => set({ lineWidthPt: nonNegative(n) })}
        />
        <label className="flex items-center justify-between gap-3 py-0.5">
          {t("prisk.fmt.dash")}
          <select className={fieldClass} value={values.dash} onChange={(e) => set({ dash: e.target.value as FormatValues["dash"] })}>
            <option value="solid">{t("prisk.fmt.solid")}</option>
            <option value="dash">{t("prisk.fmt.dashed")}</option>
            <option value="dot">{t("prisk.fmt.dot")}</option>
          </select>
        </label>
      </fieldset>
      {text ? (
        <fieldset className="mt-2 rounded border border-ui-border p-2">
          <legend className="px-1 font-semibold">{t("prisk.fmt.textBox")}</legend>
          <label className="flex items-center justify-between gap-3 py-0.5">
            {t("prisk.fmt.vAlign")}
            <select
              className={fieldClass}
              value={values.anchor}
              onChange={(e) => set({ anchor: e.target.value as FormatValues["anchor"] })}
            >
              <option value="top">{t("prisk.fmt.top")}</option>
              <option value="middle">{t("prisk.fmt.middle")}</option>
              <option value="bottom">{t("prisk.fmt.bottom")}</option>
            </select>
          </label>
          {sides.map((side) => (
            <NumberField
              key={side}
              label={t(`prisk.fmt.margin.${side}`)}
              min={0}
              value={values.insets[side]}
              onChange={(n) => set({ insets: { ...values.insets, [side]: nonNegative(n) } })}
            />
          ))}
        </fieldset>
      ) : null}
      {count === 1 ? (
        <fieldset className="mt-2 rounded border border-ui-border p-2">
          <legend className="px-1 font-semibold">{t("prisk.fmt.sizePos")}</legend>
          <NumberField label={t("prisk.fmt.height")} min={0} value={values.h} onChange={(h) => set({ h: nonNegative(h) })} />
          <NumberField label={t("prisk.fmt.width")} min={0} value={values.w} onChange={(w) => set({ w: nonNegative(w) })} />
          <NumberField label={t("prisk.fmt.rotation")} step={1} value={values.rotation} onChange={(rotation) => set({ rotation })} />
          <NumberField label={t("prisk.fmt.x")} value={values.x} onChange={(x) => set({ x })} />
          <NumberField label={t("prisk.fmt.y")} value={values.y} onChange={(y) => set({ y })} />
        </fieldset>
      ) : null}
    </DialogForm>
  );
}
