// A number typed into the format pane: shown in the interface language, read back on blur or Enter,
// clamped to its range and committed only when it changes something.
import { useState } from "react";
import { numberFormat } from "../../services/i18n/locale";
import { fieldOutcome } from "./formatValues";

export interface DecimalFieldProps {
  readonly label: string;
  /** None while the selected shapes differ: the field is then empty. */
  readonly value: number | undefined;
  /** Decimals shown at most. */
  readonly digits?: number;
  readonly suffix?: string;
  readonly min: number;
  readonly max: number;
  readonly onCommit: (value: number) => void;
  readonly testId?: string;
}

export function DecimalField({ label, value, digits = 2, suffix, min, max, onCommit, testId }: DecimalFieldProps) {
  // Grouping is left out so that what the field shows reads back as the same number.
  const shown = value === undefined ? "" : numberFormat({ maximumFractionDigits: digits, useGrouping: false }).format(value);
  const [draft, setDraft] = useState<string>();
  const [shownBefore, setShownBefore] = useState(shown);
  if (shown !== shownBefore) {
    // The value changed: the field follows it, whatever was typed.
    setShownBefore(shown);
    setDraft(undefined);
  }
  const finish = () => {
    if (draft === undefined) return;
    setDraft(undefined);
    const outcome = fieldOutcome(draft, value, min, max);
    if (outcome.kind === "commit") onCommit(outcome.value);
  };
  return (
    <label className="flex items-center justify-between gap-2 text-xs">
      <span className="min-w-0 flex-1">{label}</span>
      <span className="flex w-24 items-center gap-1">
        <input
          type="text"
          inputMode="decimal"
          data-testid={testId}
          value={draft ?? shown}
          onChange={(e) => setDraft(e.target.value)}
          onBlur={finish}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              finish();
            }
          }}
          className="h-6 min-w-0 flex-1 rounded border border-ui-border bg-ui-bg px-1 text-right text-xs text-ui-fg focus-visible:outline-2 focus-visible:outline-ui-focus"
        />
        {suffix ? <span className="w-4 text-ui-muted">{suffix}</span> : null}
      </span>
    </label>
  );
}
