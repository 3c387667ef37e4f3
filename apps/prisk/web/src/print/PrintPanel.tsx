// The backstage's Print page: the print settings on the left, a live preview of exactly the pages
// that print on the right, and the Print and Export PDF actions.
import { useEffect, useId, useLayoutEffect, useRef, useState, type KeyboardEvent, type ReactNode } from "react";
import { Icon } from "../chrome/ui/Icon";
import { hostCapability, type Backend } from "../host/Backend";
import { redrawStages } from "../render/slide/redrawStages";
import { useTranslate } from "../services/i18n/LocaleGate";
import type { EditorStore } from "../store/EditorStore";
import { useEditor } from "../store/useEditor";
import { buildPrintDocument } from "./buildPrintDocument";
import { acceptedScale, layoutChoices, maxScale, minScale, orientationChoices, paperChoices, type PrintOptions } from "./options";
import type { PrintDocument } from "./PrintDocument";
import { printPreviewHtml, previewZoom, showPreviewPage } from "./preview";
import { runPrintAction, type PrintMode } from "./printing";
import { selectSlides } from "./selection";

/** How long the settings must rest before the pages are built again. */
export const rebuildDelay = 120;

export interface PrintPanelProps {
  readonly store: EditorStore;
  readonly host: Pick<Backend, "kind" | "print" | "exportPdf" | "capabilities">;
  readonly options: PrintOptions;
  readonly onChange: (options: PrintOptions) => void;
  /** The page builder; the presentation's own by default. */
  readonly build?: (store: EditorStore, options: PrintOptions) => Promise<PrintDocument>;
}

interface Built {
  readonly pres: unknown;
  readonly options: PrintOptions;
  readonly doc?: PrintDocument;
  readonly error?: string;
}

const field = "h-7 w-full rounded border border-ui-border bg-ui-bg px-1 text-sm";

function Group({ title, children, role }: { readonly title: string; readonly children: ReactNode; readonly role?: string }) {
  return (
    <fieldset role={role} aria-label={role ? title : undefined} className="flex flex-col gap-2">
      <legend className="mb-1 w-full border-b border-ui-border pb-0.5 text-xs font-semibold tracking-wide text-ui-muted uppercase">
        {title}
      </legend>
      {children}
    </fieldset>
  );
}

function Select<V extends string>({
  label,
  value,
  choices,
  onChange,
}: {
  readonly label: string;
  readonly value: V;
  readonly choices: readonly { readonly value: V; readonly label: string }[];
  readonly onChange: (value: V) => void;
}) {
  const id = useId();
  const chosen = choices.find((c) => c.value === value)?.label ?? "";
  // The closed control shows the chosen text on as many lines as it takes (a handout layout's text is
  // wider than the column in many languages); the select itself lies unseen over it and takes the
  // pointer and the keys, so that its own list opens and it reads as a select.
  return (
    <div className="flex flex-col gap-0.5 text-sm">
      <label htmlFor={id}>{label}</label>
      <span className="relative flex min-h-7 items-center gap-1 rounded border border-ui-border bg-ui-bg py-0.5 pr-1 pl-1 focus-within:outline-2 focus-within:outline-ui-focus">
        <span aria-hidden="true" className="block min-w-0 flex-1 leading-snug break-words">
          {chosen}
        </span>
        <Icon name="chevronDown" size={14} />
        <select
          id={id}
          className="absolute inset-0 h-full w-full cursor-pointer bg-ui-bg text-sm opacity-0"
          value={value}
          onChange={(e) => onChange(e.target.value as V)}
        >
          {choices.map((c) => (
            <option key={c.value} value={c.value}>
              {c.label}
            </option>
          ))}
        </select>
      </span>
    </div>
  );
}

function Check({
  label,
  checked,
  onChange,
}: {
  readonly label: string;
  readonly checked: boolean;
  readonly onChange: (on: boolean) => void;
}) {
  return (
    <label className="flex items-center gap-2 text-sm">
      <input type="checkbox" checked={checked} onChange={(e) => onChange(e.target.checked)} />
      {label}
    </label>
  );
}

function withoutSection(options: PrintOptions): PrintOptions {
  const rest: { -readonly [K in keyof PrintOptions]?: PrintOptions[K] } = { ...options };
  delete rest.section;
  return rest as PrintOptions;
}

export function PrintPanel({ store, host, options, onChange, build = buildPrintDocument }: PrintPanelProps) {
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const [built, setBuilt] = useState<Built>();
  const [slidesChosen, setSlidesChosen] = useState(options.range !== "");
  const [typed, setTyped] = useState(options.range);
  const [scaleText, setScaleText] = useState(String(options.scale));
  const [running, setRunning] = useState(false);
  const [page, setPage] = useState(0);

  useEffect(() => {
    let current = true;
    const timer = setTimeout(() => {
      build(store, options).then(
        (doc) => current && setBuilt({ pres, options, doc }),
        (error: unknown) => current && setBuilt({ pres, options, error: error instanceof Error ? error.message : String(error) }),
      );
    }, rebuildDelay);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [build, store, pres, options]);

  const busy = built === undefined || built.pres !== pres || built.options !== options;
  const doc = built?.doc;
  const count = doc?.pages.length ?? 0;
  const shown = Math.min(page, Math.max(0, count - 1));
  const selection = pres ? selectSlides(pres, options) : undefined;
  const shownReason =
    !pres || pres.slides.length === 0
      ? t("prisk.print.noSlides")
      : (built?.error ?? (selection && "error" in selection ? selection.error : undefined));
  const reason = shownReason ?? (count === 0 ? t(busy ? "print.preparing" : "print.nothing") : undefined);
  const pdf = hostCapability(host, "pdf");

  // While a rebuild waits, the pages on show are those of the previous settings: an action then
  // builds the pages of the settings as they are, and prints or exports those.
  const act = (mode: PrintMode) => {
    if ((!doc && !busy) || reason !== undefined || running) return;
    setRunning(true);
    const done = () => setRunning(false);
    if (!busy && doc) {
      void runPrintAction(store, host, doc, mode).finally(done);
      return;
    }
    void build(store, options)
      .then(
        (fresh) => {
          setBuilt({ pres, options, doc: fresh });
          return runPrintAction(store, host, fresh, mode);
        },
        (error: unknown) => setBuilt({ pres, options, error: error instanceof Error ? error.message : String(error) }),
      )
      .finally(done);
  };
  const set = (change: Partial<PrintOptions>) => onChange({ ...options, ...change });
  // Leaving the panel gives the editor back as it was, whatever a print did to its canvases.
  useEffect(() => redrawStages, []);

  return (
    <div data-testid="print-panel" className="flex min-h-0 flex-1 gap-6">
      <div className="flex w-72 shrink-0 flex-col gap-4 overflow-y-auto pr-1">
        <div className="flex flex-col gap-2">
          <button
            type="button"
            data-testid="print-button"
            disabled={reason !== undefined}
            aria-busy={running}
            title={reason ?? t("print.buttonTip")}
            onClick={() => act("print")}
            className="flex h-16 items-center justify-center gap-2 rounded border border-ui-border bg-ui-active text-base font-semibold hover:bg-ui-hover disabled:opacity-50"
          >
            <Icon name="print" size={24} />
            {t("backstage.print")}
          </button>
          {pdf ? (
            <button
              type="button"
              data-testid="print-export-pdf"
              disabled={reason !== undefined || running}
              title={reason ?? t("print.exportPdfTip")}
              onClick={() => act("pdf")}
              className="flex h-8 items-center justify-center gap-2 rounded border border-ui-border text-sm hover:bg-ui-hover disabled:opacity-50"
            >
              <Icon name="pdf" />
              {t("print.exportPdf")}
            </button>
          ) : null}
          <p data-testid="print-os-note" className="text-xs text-ui-muted">
            {t("print.osNote")}
          </p>
          {shownReason !== undefined ? (
            <p data-testid="print-error" role="alert" className="text-sm text-red-700 dark:text-red-400">
              {shownReason}
            </p>
          ) : null}
        </div>
        <Group title={t("print.settings")}>
          <Select
            label={t("prisk.print.layout")}
            value={options.layout}
            choices={layoutChoices.map((c) => ({ value: c.value, label: t(c.key) }))}
            onChange={(layout) => set({ layout })}
          />
          {pres?.sections && pres.sections.length > 0 ? (
            <Select
              label={t("prisk.print.section")}
              value={options.section === undefined ? "all" : String(options.section)}
              choices={[
                { value: "all", label: t("prisk.print.allSections") },
                ...pres.sections.map((s, i) => ({ value: String(i), label: s.name })),
              ]}
              onChange={(value) => {
                if (value !== "all") set({ section: Number(value) });
                else onChange(withoutSection(options));
              }}
            />
          ) : null}
          <Check label={t("prisk.print.hidden")} checked={options.hidden} onChange={(hidden) => set({ hidden })} />
        </Group>
        <Group title={t("prisk.print.slides")} role="radiogroup">
          <label className="flex items-center gap-2 text-sm">
            <input
              type="radio"
              name="print-range"
              checked={!slidesChosen}
              onChange={() => {
                setSlidesChosen(false);
                set({ range: "" });
              }}
            />
            {t("print.allPages")}
          </label>
          <label className="flex items-center gap-2 text-sm">
            <input
              type="radio"
              name="print-range"
              checked={slidesChosen}
              onChange={() => {
                setSlidesChosen(true);
                set({ range: typed });
              }}
            />
            {t("prisk.print.slides")}
          </label>
          <input
            type="text"
            aria-label={t("print.pageRange")}
            placeholder={t("print.pageRangeHint")}
            className={field}
            value={typed}
            onChange={(e) => {
              setTyped(e.target.value);
              setSlidesChosen(true);
              set({ range: e.target.value });
            }}
          />
        </Group>
        <Group title={t("print.layoutSection")}>
          <Select
            label={t("print.orientation")}
            value={options.orientation}
            choices={orientationChoices.map((c) => ({ value: c.value, label: t(c.key) }))}
            onChange={(orientation) => set({ orientation })}
          />
          <Select
            label={t("print.paperSize")}
            value={options.paper}
            choices={paperChoices.map((c) => ({ value: c.value, label: t(c.key) }))}
            onChange={(paper) => set({ paper })}
          />
          <Check label={t("prisk.print.frame")} checked={options.frame} onChange={(frame) => set({ frame })} />
          <Check
            label={t("prisk.print.fit")}
            checked={options.fit}
            onChange={(fit) => {
              setScaleText(String(options.scale));
              set({ fit });
            }}
          />
          {options.fit ? null : (
            <label className="flex items-center gap-2 text-sm">
              {t("print.scale")}
              <input
                type="number"
                min={minScale}
                max={maxScale}
                className={`${field} w-20`}
                value={scaleText}
                onChange={(e) => {
                  setScaleText(e.target.value);
                  const scale = acceptedScale(e.target.value);
                  if (scale !== undefined) set({ scale: Math.round(scale) });
                }}
              />
              %
            </label>
          )}
        </Group>
      </div>
      <Preview doc={count > 0 ? doc : undefined} busy={busy} page={shown} onPage={setPage} />
    </div>
  );
}

function Preview({
  doc,
  busy,
  page,
  onPage,
}: {
  readonly doc: PrintDocument | undefined;
  readonly busy: boolean;
  readonly page: number;
  readonly onPage: (page: number) => void;
}) {
  const t = useTranslate();
  const area = useRef<HTMLDivElement>(null);
  const frame = useRef<HTMLIFrameElement>(null);
  const count = doc?.pages.length ?? 0;
  const [size, setSize] = useState({ width: 0, height: 0 });

  useEffect(() => {
    const el = area.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setSize({ width: el.clientWidth, height: el.clientHeight }));
    observer.observe(el);
    return () => observer.disconnect();
  }, []);

  const apply = () => {
    const inner = frame.current?.contentDocument;
    const el = area.current;
    if (!inner || !el || !doc) return;
    showPreviewPage(inner, page, previewZoom(el.clientWidth, el.clientHeight, doc));
  };
  // Every change of document, page or room shows the page anew; so does every load of the frame.
  useLayoutEffect(apply, [doc, page, size]);

  const keyDown = (e: KeyboardEvent) => {
    if (e.key === "PageDown" && page < count - 1) onPage(page + 1);
    else if (e.key === "PageUp" && page > 0) onPage(page - 1);
    else return;
    e.preventDefault();
  };
  const status = busy ? t("print.preparingPreview") : count === 0 ? t("print.nothing") : undefined;
  const nav = "h-7 w-7 rounded border border-ui-border text-lg leading-none hover:bg-ui-hover disabled:opacity-40";
  return (
    <section aria-label={t("print.preview")} className="flex min-w-0 flex-1 flex-col gap-2" onKeyDown={keyDown} tabIndex={-1}>
      <div ref={area} className="relative min-h-0 flex-1 overflow-hidden rounded border border-ui-border bg-neutral-300">
        {doc ? (
          <iframe
            ref={frame}
            data-testid="print-preview"
            data-pages={count}
            title={t("print.preview")}
            sandbox="allow-same-origin"
            srcDoc={printPreviewHtml(doc)}
            onLoad={apply}
            className="h-full w-full border-0"
          />
        ) : null}
        {status !== undefined ? (
          <p data-testid="print-preview-status" className="absolute inset-x-0 top-4 text-center text-sm text-neutral-700">
            {status}
          </p>
        ) : null}
      </div>
      <div className="flex items-center justify-center gap-3">
        <button type="button" aria-label={t("print.prevPage")} className={nav} disabled={page <= 0} onClick={() => onPage(page - 1)}>
          ‹
        </button>
        <span data-testid="print-page-count" aria-live="polite" className="text-sm">
          {count === 0 ? t("print.zeroPages") : t("print.pageOf", { page: page + 1, count })}
        </span>
        <button
          type="button"
          aria-label={t("print.nextPage")}
          className={nav}
          disabled={page >= count - 1}
          onClick={() => onPage(page + 1)}
        >
          ›
        </button>
      </div>
    </section>
  );
}
