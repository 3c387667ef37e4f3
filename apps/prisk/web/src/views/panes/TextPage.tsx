// The format pane's text page for shapes: alignment, direction, autofit, margins, wrapping and
// columns of the selected text shapes' bodies.
import type { Insets, Shape } from "../../model";
import { currentLocale, numberFormat } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setBodyProps } from "../../store/actions/text";
import { selectedShapes } from "../../store/queries";
import { shallowEqual, useEditor, useEditorStore } from "../../store/useEditor";
import { displayUnit } from "../displayUnit";
import { anchorChoices, textDirections } from "../textChoices";
import { DecimalField } from "./DecimalField";
import { commonValue, insetChange, shownBody } from "./formatValues";
import { PaneSection } from "./SizePage";

const autofits = ["none", "shrink", "resize"] as const;
const sides: readonly (readonly [keyof Insets, string])[] = [
  ["left", "prisk.fmtPane.left"],
  ["right", "prisk.fmtPane.right"],
  ["top", "prisk.fmtPane.top"],
  ["bottom", "prisk.fmtPane.bottom"],
];

const textShapes = (shapes: readonly Shape[]) => shapes.filter((s) => s.kind.kind === "auto" && s.kind.value.geometry !== "line");
const bodyOf = (s: Shape) => (s.kind.kind === "auto" ? s.kind.value.text?.props : undefined);

const selectClass =
  "h-6 w-32 rounded border border-ui-border bg-ui-bg px-1 text-xs text-ui-fg focus-visible:outline-2 focus-visible:outline-ui-focus";

/** A choice among values; "—" while the shapes differ. */
export function Choice<T extends string>(props: {
  readonly label: string;
  readonly testId: string;
  readonly value: T | undefined;
  readonly options: readonly (readonly [T, string])[];
  readonly onChoose: (value: T) => void;
}) {
  return (
    <label className="flex items-center justify-between gap-2 text-xs">
      <span>{props.label}</span>
      <select
        data-testid={props.testId}
        value={props.value ?? ""}
        onChange={(e) => props.onChoose(e.target.value as T)}
        className={selectClass}
      >
        {props.value === undefined ? <option value="">—</option> : null}
        {props.options.map(([value, text]) => (
          <option key={value} value={value}>
            {text}
          </option>
        ))}
      </select>
    </label>
  );
}

export function TextPage() {
  const store = useEditorStore();
  const t = useTranslate();
  const shapes = useEditor((s) => textShapes(selectedShapes(s)), shallowEqual);
  if (shapes.length === 0) {
    return (
      <p data-testid="format-text" className="px-3 py-2 text-xs text-ui-muted">
        {t("prisk.fmtPane.noText")}
      </p>
    );
  }
  const unit = displayUnit(currentLocale());
  const bodies = shapes.map((s) => shownBody(bodyOf(s)));
  const common = <T,>(of: (b: (typeof bodies)[number]) => T) => commonValue(bodies.map(of));
  const lone = shapes.length === 1 ? bodyOf(shapes[0] as Shape) : undefined;
  const scale = lone?.autofit === "shrink" && lone.fontScale !== undefined ? lone.fontScale : undefined;
  const autofit = common((b) => b.autofit);
  const spacing = common((b) => b.columnSpacing);
  return (
    <div data-testid="format-text">
      <PaneSection heading={t("prisk.fmtPane.textBox")}>
        <Choice
          label={t("prisk.fmtPane.valign")}
          testId="fmt-anchor"
          value={common((b) => b.anchor)}
          options={anchorChoices.map(([value, key]) => [value, t(key)])}
          onChoose={(anchor) => void setBodyProps(store, { anchor })}
        />
        <Choice
          label={t("prisk.fmtPane.direction")}
          testId="fmt-direction"
          value={common((b) => b.vert)}
          options={textDirections.map((value) => [value, t(`prisk.fmtPane.dir.${value}`)])}
          onChoose={(vert) => void setBodyProps(store, { vert })}
        />
        <div role="radiogroup" aria-label={t("prisk.fmtPane.autofit")} data-testid="fmt-autofit" className="flex flex-col gap-1 text-xs">
          <span>{t("prisk.fmtPane.autofit")}</span>
          {autofits.map((value) => (
            <label key={value} className="flex items-center gap-1.5 pl-2">
              <input
                type="radio"
                name="fmt-autofit"
                checked={autofit === value}
                onChange={() => void setBodyProps(store, { autofit: value })}
              />
              {t(`prisk.autofit.${value}`)}
            </label>
          ))}
          {scale !== undefined ? (
            <span data-testid="fmt-font-scale" className="pl-2 text-ui-muted">
              {t("prisk.autofit.scale", { scale: numberFormat({ maximumFractionDigits: 1 }).format(scale / 1000) })}
            </span>
          ) : null}
        </div>
        {sides.map(([side, key]) => (
          <DecimalField
            key={side}
            label={t(key)}
            testId={`fmt-${side}`}
            value={common((b) => b.insets[side] / unit.emu)}
            suffix={unit.symbol}
            min={0}
            max={1e4}
            onCommit={(v) => void setBodyProps(store, insetChange(side, v, unit.emu))}
          />
        ))}
        <label className="flex items-center gap-1.5 text-xs">
          <input
            type="checkbox"
            data-testid="fmt-wrap"
            checked={common((b) => b.wrap) === true}
            onChange={(e) => void setBodyProps(store, { wrap: e.target.checked })}
          />
          {t("prisk.fmtPane.wrap")}
        </label>
      </PaneSection>
      <PaneSection heading={t("prisk.fmtPane.columns")}>
        <DecimalField
          label={t("prisk.fmtPane.colCount")}
          testId="fmt-columns"
          value={common((b) => b.columns)}
          digits={0}
          min={1}
          max={16}
          onCommit={(v) => void setBodyProps(store, { columns: Math.round(v) })}
        />
        <DecimalField
          label={t("prisk.fmtPane.colSpacing")}
          value={spacing === undefined ? undefined : spacing / unit.emu}
          suffix={unit.symbol}
          min={0}
          max={1e4}
          onCommit={(v) => void setBodyProps(store, { columnSpacing: Math.round(v * unit.emu) })}
        />
      </PaneSection>
    </div>
  );
}
