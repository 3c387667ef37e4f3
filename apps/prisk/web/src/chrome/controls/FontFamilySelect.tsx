import { useState, type ChangeEvent, type KeyboardEvent } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { familyChoices, familyOf, fontSizeSteps, sizeOfText, sizeText, type RunFormat } from "./fontControls";

export interface FontControlProps {
  readonly value?: RunFormat;
  readonly onChange: (change: RunFormat) => void;
  readonly disabled?: boolean;
}

const fieldLook =
  "h-7 rounded border border-ui-border bg-ui-bg px-1 text-sm text-ui-fg focus:border-ui-focus focus-visible:outline-2 focus-visible:outline-ui-focus disabled:cursor-not-allowed disabled:opacity-40";

/** The font family drop-down followed by the size field. */
export function FontFamilySelect({ value, onChange, disabled = false }: FontControlProps) {
  const t = useTranslate();
  const family = familyOf(value);
  return (
    <div className="flex items-center gap-0.5">
      <select
        aria-label={t("fmt.fontFamily")}
        title={t("fmt.fontFamily")}
        value={family ?? ""}
        disabled={disabled}
        onChange={(event) => onChange({ font: { font: { kind: "named", value: event.target.value } } })}
        className={`w-[9rem] ${fieldLook}`}
      >
        {family === undefined ? <option value="" disabled hidden /> : null}
        {familyChoices(family).map((name) => (
          <option key={name} value={name}>
            {name}
          </option>
        ))}
      </select>
      <FontSizeBox value={value} onChange={onChange} disabled={disabled} />
    </div>
  );
}

/**
 * Whether an input event put a suggestion of the field's list in place: the browsers mark it as
 * the replacement of the text, or (WebKit) send a plain input event, where typing, pasting and
 * dropping send input events that say what they did.
 */
function chosenFromList(event: Event): boolean {
  if (event.type !== "input") return false;
  return typeof InputEvent === "undefined" || !(event instanceof InputEvent) || event.inputType === "insertReplacementText";
}

/** The font size field in points; a text that does not read as 1 to 409 points puts the shown size back. */
export function FontSizeBox({ value, onChange, disabled = false }: FontControlProps) {
  const t = useTranslate();
  const size = value?.font?.size;
  const [text, setText] = useState(sizeText(size));
  const [shownSize, setShownSize] = useState(size);
  if (shownSize !== size) {
    setShownSize(size);
    setText(sizeText(size));
  }
  const commit = (shown = text) => {
    const wanted = sizeOfText(shown);
    if (wanted === null || wanted === size) {
      setText(sizeText(size));
      return;
    }
    onChange({ font: { size: wanted } });
  };
  const input = (event: ChangeEvent<HTMLInputElement>) => {
    const next = event.target.value;
    setText(next);
    // A size chosen from the list applies at once; typed text waits for Enter or leaving the field.
    if (chosenFromList(event.nativeEvent)) commit(next);
  };
  const keyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") {
      event.preventDefault();
      commit();
    } else if (event.key === "Escape") {
      setText(sizeText(size));
    }
  };
  return (
    <>
      <input
        aria-label={t("fmt.fontSize")}
        title={t("fmt.fontSize")}
        inputMode="decimal"
        list="velkora-font-sizes"
        value={text}
        disabled={disabled}
        autoComplete="off"
        onChange={input}
        onBlur={() => commit()}
        onKeyDown={keyDown}
        className={`w-[3.5rem] ${fieldLook}`}
      />
      <datalist id="velkora-font-sizes">
        {fontSizeSteps.map((step) => (
          <option key={step} value={step} />
        ))}
      </datalist>
    </>
  );
}
