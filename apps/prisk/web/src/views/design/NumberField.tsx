// A number field of the background pane: what is typed stays while editing; on blur or Enter it is
// read (a comma counts as the decimal point), clamped and committed when it changed; unreadable
// text gives the shown value back. The arrow keys step it.
import { useId, useState } from "react";

export interface NumberFieldProps {
  readonly label: string;
  readonly value: number;
  readonly min: number;
  readonly max: number;
  readonly step?: number;
  readonly suffix?: string;
  readonly disabled?: boolean;
  readonly onCommit: (value: number) => void;
  readonly testId?: string;
}

/** The value typed text gives: none when it does not read as a number, else clamped to [min, max]. */
export function readNumberText(text: string, min: number, max: number): number | undefined {
  const trimmed = text.trim().replace(",", ".");
  if (trimmed === "" || !/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(trimmed)) return undefined;
  return Math.min(max, Math.max(min, Number(trimmed)));
}

const shown = (value: number) => String(Math.round(value * 1000) / 1000);

export function NumberField({ label, value, min, max, step = 1, suffix, disabled = false, onCommit, testId }: NumberFieldProps) {
  const id = useId();
  const [text, setText] = useState(shown(value));
  const [synced, setSynced] = useState(value);
  if (synced !== value) {
    setSynced(value);
    setText(shown(value));
  }
  const commit = (next: number | undefined) => {
    if (next === undefined) {
      setText(shown(value));
      return;
    }
    setText(shown(next));
    if (next !== value) onCommit(next);
  };
  return (
    <div className="flex items-center gap-2 text-xs">
      <label htmlFor={id} className="w-[6.5rem] shrink-0">
        {label}
      </label>
      <input
        id={id}
        data-testid={testId}
        value={text}
        inputMode="decimal"
        autoComplete="off"
        spellCheck={false}
        disabled={disabled}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => commit(readNumberText(text, min, max))}
        onKeyDown={(event) => {
          if (event.key === "Enter") {
            event.preventDefault();
            commit(readNumberText(text, min, max));
          } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
            event.preventDefault();
            const base = readNumberText(text, min, max) ?? value;
            commit(Math.min(max, Math.max(min, base + (event.key === "ArrowUp" ? step : -step))));
          }
        }}
        className="w-16 min-w-0 rounded border border-ui-border bg-ui-bg px-1.5 py-0.5 text-xs focus:border-ui-focus focus-visible:outline-2 focus-visible:outline-ui-focus disabled:opacity-50"
      />
      {suffix ? <span className="text-ui-muted">{suffix}</span> : null}
    </div>
  );
}
