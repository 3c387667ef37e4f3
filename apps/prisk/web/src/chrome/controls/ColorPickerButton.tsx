import { useMemo, useRef, useState, type KeyboardEvent } from "react";
import type { Color } from "../../model";
import { colorCss, type Palette } from "../../color/color";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { arrowMove } from "../ui/arrowMove";
import { FormatIcon } from "../ui/Icon";
import { PopoverButton } from "../ui/PopoverButton";
import { colorCells, hexOfField, themeColorColumns } from "./colorPicker";

export interface ColorPickerButtonProps {
  readonly label: string;
  readonly kind: "text" | "fill";
  readonly value?: Color | null;
  /** Slot colours ("RRGGBB"); missing slots take the default scheme's. */
  readonly theme?: Palette;
  readonly disabled?: boolean;
  readonly onSelect: (color: Color | null) => void;
}

const noPalette: Palette = {};

/** The text or fill colour picker: automatic or no fill, the theme grid, the standard row and a hex field. */
export function ColorPickerButton({ label, kind, value, theme = noPalette, disabled = false, onSelect }: ColorPickerButtonProps) {
  const shown = colorCss(value ?? undefined, theme) ?? (kind === "text" ? "currentColor" : "transparent");
  return (
    <PopoverButton
      label={label}
      disabled={disabled}
      panelClassName="w-[15rem]"
      trigger={
        <span className="flex flex-col items-center">
          <FormatIcon name={kind === "text" ? "textColor" : "fillColor"} size={16} />
          <span data-testid="color-bar" className="h-0.5 w-4" style={{ background: shown }} />
        </span>
      }
    >
      {(close) => (
        <ColorPanel
          kind={kind}
          theme={theme}
          onSelect={(color) => {
            close();
            onSelect(color);
          }}
        />
      )}
    </PopoverButton>
  );
}

function ColorPanel({
  kind,
  theme,
  onSelect,
}: {
  readonly kind: "text" | "fill";
  readonly theme: Palette;
  readonly onSelect: (color: Color | null) => void;
}) {
  const t = useTranslate();
  const cells = useMemo(() => colorCells(theme), [theme]);
  const [tabStop, setTabStop] = useState(0);
  const [hex, setHex] = useState("");
  const grid = useRef<HTMLDivElement>(null);
  const themeCount = cells.length - themeColorColumns.length;
  const digits = hexOfField(hex);
  const valid = digits !== null;

  const gridKey = (event: KeyboardEvent, index: number) => {
    const next = arrowMove(event.key, index, cells.length, { edge: "stay", columns: themeColorColumns.length });
    if (next === null || event.key === "Home" || event.key === "End") return;
    event.preventDefault();
    grid.current?.querySelectorAll<HTMLElement>("[data-cell]")[next]?.focus();
  };
  const cell = (index: number) => {
    const entry = cells[index];
    if (!entry) return null;
    return (
      <button
        key={index}
        type="button"
        data-cell=""
        tabIndex={index === tabStop ? 0 : -1}
        aria-label={t(entry.name.key, entry.name.params)}
        title={t(entry.name.key, entry.name.params)}
        style={{ background: entry.css }}
        onFocus={() => setTabStop(index)}
        onKeyDown={(event) => gridKey(event, index)}
        onClick={() => onSelect(entry.color)}
        className="h-5 w-5 border border-ui-border hover:outline hover:outline-1 hover:outline-ui-fg focus-visible:outline-2 focus-visible:outline-offset-1 focus-visible:outline-ui-focus"
      />
    );
  };
  const submitHex = () => {
    if (digits !== null) onSelect({ kind: "rgb", value: digits });
  };
  return (
    <div className="flex w-full flex-col gap-1.5 p-1">
      <button
        type="button"
        onClick={() => onSelect(null)}
        className="w-full rounded border border-ui-border px-2 py-1 text-left text-sm hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
      >
        {kind === "text" ? t("color.automatic") : t("color.noFill")}
      </button>
      <div ref={grid} role="group" aria-label={t("fmt.colors")} className="flex flex-col gap-1">
        <div className="text-[11px] font-medium text-ui-muted">{t("color.theme")}</div>
        <div className="grid grid-cols-10 gap-0.5">{cells.slice(0, themeCount).map((_, index) => cell(index))}</div>
        <div className="text-[11px] font-medium text-ui-muted">{t("color.standard")}</div>
        <div className="grid grid-cols-10 gap-0.5">{cells.slice(themeCount).map((_, index) => cell(themeCount + index))}</div>
      </div>
      <div className="flex items-center gap-1">
        <input
          aria-label={t("color.hex")}
          placeholder="RRGGBB"
          maxLength={7}
          value={hex}
          aria-invalid={hex !== "" && !valid}
          autoComplete="off"
          spellCheck={false}
          onChange={(event) => setHex(event.target.value)}
          onKeyDown={(event) => {
            if (event.key !== "Enter") return;
            event.preventDefault();
            submitHex();
          }}
          className="min-w-0 flex-1 rounded border border-ui-border bg-ui-bg px-1.5 py-0.5 font-mono text-sm focus:border-ui-focus aria-invalid:border-red-500 focus-visible:outline-2 focus-visible:outline-ui-focus"
        />
        <button
          type="button"
          disabled={!valid}
          onClick={submitHex}
          className="rounded border border-ui-border px-2 py-0.5 text-sm hover:bg-ui-hover disabled:cursor-not-allowed disabled:opacity-40 focus-visible:outline-2 focus-visible:outline-ui-focus"
        >
          {t("color.apply")}
        </button>
      </div>
    </div>
  );
}
