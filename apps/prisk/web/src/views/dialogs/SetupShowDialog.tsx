// How the slide show runs: its type, which slides, the options and how slides advance.
import { useState, type ReactNode } from "react";
import type { CustomShow } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setShowSettings } from "../../store/actions/show";
import { defaultShowSettings } from "../../store/EditorState";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";
import { Check, DialogForm, fieldClass } from "./DialogForm";
import { setupFields, setupResult, type SetupFields, type ShowType } from "./linkValues";

const types: readonly ShowType[] = ["speaker", "window", "kiosk"];

function Fieldset({ legend, children }: { readonly legend: string; readonly children: ReactNode }) {
  return (
    <fieldset className="flex flex-col gap-1 rounded border border-ui-border p-2">
      <legend className="px-1 font-semibold">{legend}</legend>
      {children}
    </fieldset>
  );
}

function Radio({
  name,
  label,
  checked,
  disabled = false,
  onChange,
}: {
  readonly name: string;
  readonly label: string;
  readonly checked: boolean;
  readonly disabled?: boolean;
  readonly onChange: () => void;
}) {
  return (
    <label className={`flex items-center gap-2 ${disabled ? "opacity-40" : ""}`}>
      <input type="radio" name={name} checked={checked} disabled={disabled} onChange={onChange} />
      {label}
    </label>
  );
}

export function SetupShowDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const [start] = useState(() => {
    const pres = store.getState().doc.pres;
    const stored = { ...defaultShowSettings, ...pres?.showSettings };
    const shows: readonly CustomShow[] = pres?.customShows ?? [];
    const count = Math.max(1, pres?.slides.length ?? 1);
    return { stored, shows, count, fields: setupFields(stored, shows, count) };
  });
  const { shows, count } = start;
  const [f, setFields] = useState<SetupFields>(start.fields);
  const set = (change: Partial<SetupFields>) => setFields((v) => ({ ...v, ...change }));
  const kiosk = f.type === "kiosk";
  const number = (label: string, value: number, key: "from" | "to") => (
    <input
      type="number"
      aria-label={label}
      className={`${fieldClass} w-16`}
      min={1}
      max={count}
      value={value}
      onChange={(e) => {
        const n = e.target.valueAsNumber;
        set({ slides: "range", [key]: Number.isFinite(n) ? n : 0 });
      }}
    />
  );
  return (
    <DialogForm
      title={t("prisk.setup.title")}
      testId="setup-show-dialog"
      widthRem={34}
      onClose={onClose}
      onSubmit={() => void setShowSettings(store, setupResult(f, start.stored, count))}
    >
      <div className="grid grid-cols-2 gap-2">
        <Fieldset legend={t("prisk.setup.type")}>
          {types.map((type) => (
            <Radio
              key={type}
              name="setup-type"
              label={t(`prisk.setup.type.${type}`)}
              checked={f.type === type}
              onChange={() => set({ type })}
            />
          ))}
          <Check
            label={t("prisk.setup.scrollbar")}
            indent
            checked={f.scrollbar}
            disabled={f.type !== "window"}
            onChange={(scrollbar) => set({ scrollbar })}
          />
        </Fieldset>
        <Fieldset legend={t("prisk.setup.slides")}>
          <Radio name="setup-slides" label={t("prisk.setup.all")} checked={f.slides === "all"} onChange={() => set({ slides: "all" })} />
          <div className="flex items-center gap-1">
            <Radio
              name="setup-slides"
              label={t("prisk.setup.from")}
              checked={f.slides === "range"}
              onChange={() => set({ slides: "range" })}
            />
            {number(t("prisk.setup.fromSlide"), f.from, "from")}
            <span>{t("prisk.setup.to")}</span>
            {number(t("prisk.setup.toSlide"), f.to, "to")}
          </div>
          <Radio
            name="setup-slides"
            label={t("prisk.setup.customShow")}
            checked={f.slides === "custom"}
            disabled={shows.length === 0}
            onChange={() => set({ slides: "custom" })}
          />
          <select
            aria-label={t("prisk.setup.customShow")}
            className={`${fieldClass} ml-6`}
            disabled={shows.length === 0}
            value={f.customShow ?? ""}
            onChange={(e) => set({ slides: "custom", customShow: Number(e.target.value) })}
          >
            {shows.map((s) => (
              <option key={s.id} value={s.id}>
                {s.name}
              </option>
            ))}
          </select>
        </Fieldset>
        <Fieldset legend={t("prisk.setup.options")}>
          <Check label={t("prisk.setup.loop")} checked={f.loop || kiosk} disabled={kiosk} onChange={(loop) => set({ loop })} />
          <Check label={t("prisk.setup.noNarration")} checked={f.noNarration} onChange={(noNarration) => set({ noNarration })} />
          <Check label={t("prisk.setup.noAnimation")} checked={f.noAnimation} onChange={(noAnimation) => set({ noAnimation })} />
          <label className="flex items-center gap-2">
            {t("prisk.setup.penColor")}
            <input type="color" value={f.penColor.toLowerCase()} onChange={(e) => set({ penColor: e.target.value })} />
          </label>
        </Fieldset>
        <Fieldset legend={t("prisk.setup.advance")}>
          <Radio
            name="setup-advance"
            label={t("prisk.setup.manually")}
            checked={!f.timings && !kiosk}
            disabled={kiosk}
            onChange={() => set({ timings: false })}
          />
          <Radio
            name="setup-advance"
            label={t("prisk.setup.timings")}
            checked={f.timings || kiosk}
            onChange={() => set({ timings: true })}
          />
        </Fieldset>
      </div>
    </DialogForm>
  );
}
