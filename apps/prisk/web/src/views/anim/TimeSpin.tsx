// Time fields: a text committed on Enter or on leaving it (a text that does not read restores the
// shown value, Escape too), and the spin form with its step buttons and arrow keys.
import { useState, type KeyboardEvent } from "react";
import { stepTime } from "../../catalogue/editing";
import { readSeconds, secondsText } from "../../catalogue/timeText";

export interface TimeFieldProps {
  readonly label: string;
  readonly valueMs: number;
  readonly disabled?: boolean;
  readonly format: (ms: number) => string;
  readonly read: (text: string) => number | undefined;
  readonly onCommit: (ms: number) => void;
  readonly onKeyDown?: (event: KeyboardEvent<HTMLInputElement>) => boolean;
  readonly className?: string;
  readonly testId?: string;
}

export function TimeField({ label, valueMs, disabled, format, read, onCommit, onKeyDown, className, testId }: TimeFieldProps) {
  const shown = format(valueMs);
  const [draft, setDraft] = useState<string | undefined>(undefined);
  const commit = () => {
    if (draft === undefined) return;
    setDraft(undefined);
    const ms = read(draft);
    if (ms !== undefined && ms !== valueMs) onCommit(ms);
  };
  return (
    <input
      type="text"
      aria-label={label}
      title={label}
      data-testid={testId}
      disabled={disabled}
      value={draft ?? shown}
      onChange={(e) => setDraft(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => {
        if (onKeyDown?.(e)) return;
        if (e.key === "Enter") {
          e.preventDefault();
          commit();
        } else if (e.key === "Escape" && draft !== undefined) {
          e.preventDefault();
          e.stopPropagation();
          setDraft(undefined);
        }
      }}
      className={`rounded border border-ui-border bg-ui-bg px-1 text-xs text-ui-fg disabled:opacity-40 ${className ?? "h-6 w-14"}`}
    />
  );
}

export interface TimeSpinProps {
  readonly label: string;
  readonly valueMs: number;
  readonly min: number;
  readonly max: number;
  readonly disabled?: boolean;
  readonly onChange: (ms: number) => void;
  /** The touch form: − and + buttons of 44 px beside a wide field. */
  readonly touch?: boolean;
}

const keep = (ms: number, min: number, max: number) => Math.min(max, Math.max(min, ms));

/** Seconds with ▲ and ▼ (or − and +), stepping by a quarter second within the limits. */
export function TimeSpin({ label, valueMs, min, max, disabled = false, onChange, touch = false }: TimeSpinProps) {
  const step = (up: boolean) => {
    const next = stepTime(valueMs, up, min, max);
    if (next !== valueMs) onChange(next);
  };
  const atMin = valueMs <= min;
  const atMax = valueMs >= max;
  const field = (
    <TimeField
      label={label}
      valueMs={valueMs}
      disabled={disabled}
      format={secondsText}
      read={readSeconds}
      onCommit={(ms) => {
        const kept = keep(ms, min, max);
        if (kept !== valueMs) onChange(kept);
      }}
      onKeyDown={(e) => {
        if (e.key !== "ArrowUp" && e.key !== "ArrowDown") return false;
        e.preventDefault();
        step(e.key === "ArrowUp");
        return true;
      }}
      className={touch ? "h-11 w-20 text-base" : undefined}
    />
  );
  const button = (up: boolean, text: string, className: string) => (
    <button
      type="button"
      aria-label={`${label} ${up ? "+" : "−"}`}
      title={`${label} ${up ? "+" : "−"}`}
      disabled={disabled || (up ? atMax : atMin)}
      onClick={() => step(up)}
      className={`${className} rounded text-ui-fg hover:bg-ui-hover disabled:cursor-not-allowed disabled:opacity-40`}
    >
      {text}
    </button>
  );
  if (touch) {
    return (
      <span data-testid={`touch-spin-${label}`} className="inline-flex items-center gap-1">
        {button(false, "−", "h-11 w-11 border border-ui-border text-lg")}
        {field}
        {button(true, "+", "h-11 w-11 border border-ui-border text-lg")}
      </span>
    );
  }
  return (
    <span data-testid={`spin-${label}`} className="inline-flex items-center">
      {field}
      <span className="ml-0.5 inline-flex flex-col">
        {button(true, "▲", "h-3 w-4 text-[8px] leading-none")}
        {button(false, "▼", "h-3 w-4 text-[8px] leading-none")}
      </span>
    </span>
  );
}
