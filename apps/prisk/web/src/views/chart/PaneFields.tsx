// The chart format pane's rows and fields: a label column beside a control; text and number
// fields keep what is typed until they lose the focus or Enter is pressed.
import { useId, useState, type ReactNode } from "react";
import { parseChartNumber } from "../../charts/design";

export function PaneSection({ title, children }: { readonly title: string; readonly children?: ReactNode }) {
  return (
    <section className="flex flex-col gap-1.5 border-t border-ui-border px-3 py-2">
      <h3 className="text-[11px] font-semibold uppercase tracking-wide text-ui-muted">{title}</h3>
      {children}
    </section>
  );
}

function Row({ label, id, children }: { readonly label: string; readonly id: string; readonly children?: ReactNode }) {
  return (
    <div className="flex items-center gap-2 text-xs">
      <label htmlFor={id} className="w-[7.5rem] shrink-0">
        {label}
      </label>
      <div className="min-w-0 flex-1">{children}</div>
    </div>
  );
}

const fieldLook =
  "w-full rounded border border-ui-border bg-ui-bg px-1.5 py-0.5 text-xs focus:border-ui-focus focus-visible:outline-2 focus-visible:outline-ui-focus";

interface TextFieldProps {
  readonly label: string;
  readonly value: string;
  readonly placeholder?: string;
  readonly onCommit: (text: string) => void;
}

/** A field that commits its text on blur when changed, or on Enter; a new value from outside replaces it. */
export function PaneTextField({ label, value, placeholder, onCommit }: TextFieldProps) {
  const id = useId();
  const [text, setText] = useState(value);
  const [synced, setSynced] = useState(value);
  if (synced !== value) {
    setSynced(value);
    setText(value);
  }
  const commit = () => {
    if (text !== value) onCommit(text);
  };
  return (
    <Row label={label} id={id}>
      <input
        id={id}
        value={text}
        placeholder={placeholder}
        autoComplete="off"
        spellCheck={false}
        onChange={(event) => setText(event.target.value)}
        onBlur={commit}
        onKeyDown={(event) => {
          if (event.key !== "Enter") return;
          event.preventDefault();
          commit();
        }}
        className={fieldLook}
      />
    </Row>
  );
}

/** A number field: empty shows "Auto"; it commits the typed number, or undefined for an empty field; other text changes nothing. */
export function PaneNumberField({
  label,
  value,
  autoLabel,
  onCommit,
}: {
  readonly label: string;
  readonly value: number | undefined;
  readonly autoLabel: string;
  readonly onCommit: (value: number | undefined) => void;
}) {
  const shown = value === undefined ? "" : String(Math.round(value * 1000) / 1000);
  return (
    <PaneTextField
      label={label}
      value={shown}
      placeholder={autoLabel}
      onCommit={(text) => {
        const parsed = parseChartNumber(text);
        if (parsed !== "invalid") onCommit(parsed === "automatic" ? undefined : parsed);
      }}
    />
  );
}

export function PaneSelect<T extends string>({
  label,
  value,
  options,
  onChange,
}: {
  readonly label: string;
  readonly value: T;
  readonly options: readonly (readonly [T, string])[];
  readonly onChange: (value: T) => void;
}) {
  const id = useId();
  return (
    <Row label={label} id={id}>
      <select id={id} value={value} onChange={(event) => onChange(event.target.value as T)} className={fieldLook}>
        {options.map(([v, text]) => (
          <option key={v} value={v}>
            {text}
          </option>
        ))}
      </select>
    </Row>
  );
}

export function PaneCheck({
  label,
  checked,
  onChange,
}: {
  readonly label: string;
  readonly checked: boolean;
  readonly onChange: (on: boolean) => void;
}) {
  return (
    <label className="flex items-center gap-2 text-xs">
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.target.checked)} />
      {label}
    </label>
  );
}

export function PaneControl({ label, children }: { readonly label: string; readonly children: (id: string) => ReactNode }) {
  const id = useId();
  return (
    <Row label={label} id={id}>
      {children(id)}
    </Row>
  );
}
