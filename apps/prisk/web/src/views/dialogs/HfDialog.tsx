// The header and footer dialog: the Slide tab sets the document's date, number and footer on one
// slide or all; the Notes and Handouts tab only changes the print options it was given.
import { useRef, useState } from "react";
import { currentLocale } from "../../services/i18n/locale";
import { formatDateField } from "../../services/i18n/dateFields";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { headerFooterState, setHeaderFooter, type HeaderFooterSettings } from "../../store/actions/headerFooter";
import { useEditorStore } from "../../store/useEditor";
import { Check, DialogForm, fieldClass, Heading } from "./DialogForm";
import { defaultNotesHeaderFooter, type NotesHeaderFooter } from "../../print/notesHeaderFooter";

export type HfTab = "slide" | "notes";

export interface HfPrintOptions {
  readonly notesHf?: NotesHeaderFooter;
}

export interface HfDialogProps<P extends HfPrintOptions> {
  readonly tab: HfTab;
  readonly printOptions?: P | undefined;
  readonly onPrintOptions?: ((options: P) => void) | undefined;
  readonly onClose: () => void;
}

const formats = Array.from({ length: 13 }, (_, i) => i + 1);

function DateFormatSelect({
  value,
  disabled,
  onChange,
}: {
  readonly value: number;
  readonly disabled: boolean;
  readonly onChange: (n: number) => void;
}) {
  const t = useTranslate();
  const now = new Date();
  const language = currentLocale();
  return (
    <select
      aria-label={t("prisk.hf.format")}
      className={`${fieldClass} ml-6`}
      disabled={disabled}
      value={value}
      onChange={(e) => onChange(Number(e.target.value))}
    >
      {formats.map((n) => (
        <option key={n} value={n}>
          {formatDateField(n, now, language)}
        </option>
      ))}
    </select>
  );
}

function TextRow({
  label,
  value,
  disabled,
  onChange,
}: {
  readonly label: string;
  readonly value: string;
  readonly disabled: boolean;
  readonly onChange: (text: string) => void;
}) {
  return (
    <input
      type="text"
      aria-label={label}
      className={`${fieldClass} ml-6`}
      disabled={disabled}
      value={value}
      onChange={(e) => onChange(e.target.value)}
    />
  );
}

export function HfDialog<P extends HfPrintOptions>({ tab: initialTab, printOptions, onPrintOptions, onClose }: HfDialogProps<P>) {
  const t = useTranslate();
  const store = useEditorStore();
  const [tab, setTab] = useState<HfTab>(initialTab);
  const [slide, setSlide] = useState<HeaderFooterSettings>(() => headerFooterState(store.getState()));
  const [notes, setNotes] = useState<NotesHeaderFooter>(() => printOptions?.notesHf ?? defaultNotesHeaderFooter);
  // Which submit button sent the form: set on its click, before the submit event.
  const all = useRef(true);
  const s = (change: Partial<HeaderFooterSettings>) => setSlide((v) => ({ ...v, ...change }));
  const n = (change: Partial<NotesHeaderFooter>) => setNotes((v) => ({ ...v, ...change }));
  const submit = () => {
    if (tab === "slide") void setHeaderFooter(store, slide, all.current);
    else if (printOptions && onPrintOptions) onPrintOptions({ ...printOptions, notesHf: notes });
  };
  const tabButton = (id: HfTab, label: string) => (
    <button
      type="button"
      role="tab"
      aria-selected={tab === id}
      onClick={() => setTab(id)}
      className={`rounded-t px-3 py-1 ${tab === id ? "border-b-2 border-ui-focus font-semibold" : "hover:bg-ui-hover"}`}
    >
      {label}
    </button>
  );
  const button = "rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover";
  const buttons = (
    <div className="mt-3 flex justify-end gap-2">
      {tab === "slide" ? (
        <button type="submit" className={button} onClick={() => (all.current = false)}>
          {t("prisk.hf.apply")}
        </button>
      ) : null}
      <button type="submit" className={`${button} border-ui-focus bg-ui-active`} onClick={() => (all.current = true)}>
        {t("prisk.applyAll")}
      </button>
      <button type="button" className={button} onClick={onClose}>
        {t("common.cancel")}
      </button>
    </div>
  );
  const dateOff = !slide.dateOn;
  const slideTab = (
    <div role="tabpanel">
      <Heading>{t("prisk.hf.include")}</Heading>
      <Check label={t("prisk.hf.dateTime")} checked={slide.dateOn} onChange={(dateOn) => s({ dateOn })} />
      <label className={`flex items-center gap-2 pl-6 ${dateOff ? "opacity-40" : ""}`}>
        <input type="radio" name="hf-date" checked={slide.auto} disabled={dateOff} onChange={() => s({ auto: true })} />
        {t("prisk.hf.auto")}
      </label>
      <DateFormatSelect value={slide.format} disabled={dateOff || !slide.auto} onChange={(format) => s({ format })} />
      <label className={`flex items-center gap-2 pl-6 ${dateOff ? "opacity-40" : ""}`}>
        <input type="radio" name="hf-date" checked={!slide.auto} disabled={dateOff} onChange={() => s({ auto: false })} />
        {t("prisk.hf.fixed")}
      </label>
      <TextRow label={t("prisk.hf.fixedText")} value={slide.fixed} disabled={dateOff || slide.auto} onChange={(fixed) => s({ fixed })} />
      <Check label={t("prisk.hf.slideNumber")} checked={slide.slideNumber} onChange={(slideNumber) => s({ slideNumber })} />
      <Check label={t("prisk.hf.footer")} checked={slide.footerOn} onChange={(footerOn) => s({ footerOn })} />
      <TextRow label={t("prisk.hf.footerText")} value={slide.footer} disabled={!slide.footerOn} onChange={(footer) => s({ footer })} />
      <Check label={t("prisk.hf.notOnTitle")} checked={slide.notOnTitle} onChange={(notOnTitle) => s({ notOnTitle })} />
    </div>
  );
  const notesTab = (
    <div role="tabpanel">
      <Heading>{t("prisk.hf.includePages")}</Heading>
      <Check label={t("prisk.hf.dateTime")} checked={notes.date !== "off"} onChange={(on) => n({ date: on ? 1 : "off" })} />
      <DateFormatSelect value={notes.date === "off" ? 1 : notes.date} disabled={notes.date === "off"} onChange={(date) => n({ date })} />
      <Check label={t("prisk.hf.header")} checked={notes.header !== undefined} onChange={(on) => n({ header: on ? "" : undefined })} />
      <TextRow
        label={t("prisk.hf.headerText")}
        value={notes.header ?? ""}
        disabled={notes.header === undefined}
        onChange={(header) => n({ header })}
      />
      <Check label={t("prisk.hf.pageNumber")} checked={notes.pageNumber} onChange={(pageNumber) => n({ pageNumber })} />
      <Check label={t("prisk.hf.footer")} checked={notes.footer !== undefined} onChange={(on) => n({ footer: on ? "" : undefined })} />
      <TextRow
        label={t("prisk.hf.footerText")}
        value={notes.footer ?? ""}
        disabled={notes.footer === undefined}
        onChange={(footer) => n({ footer })}
      />
      <p className="mt-2 text-xs opacity-70">{t("prisk.hf.notesHint")}</p>
    </div>
  );
  return (
    <DialogForm title={t("prisk.hf.title")} testId="hf-dialog" widthRem={26} onClose={onClose} onSubmit={submit} buttons={buttons}>
      <div role="tablist" className="mb-2 flex gap-1 border-b border-ui-border">
        {tabButton("slide", t("prisk.hf.slideTab"))}
        {tabButton("notes", t("prisk.hf.notesTab"))}
      </div>
      {tab === "slide" ? slideTab : notesTab}
    </DialogForm>
  );
}
