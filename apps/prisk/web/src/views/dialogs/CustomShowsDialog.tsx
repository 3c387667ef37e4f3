// The named custom shows: a list to add, edit, remove, copy and show them, and the view that defines one.
import { useState } from "react";
import type { CustomShow, NodeId, Slide } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setCustomShows } from "../../store/actions/show";
import { requestShow } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";
import { fieldClass } from "./DialogForm";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { nextCustomShowId, showNameKey, slideTitleText, uniqueShowName } from "./linkValues";

const button = "rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover disabled:cursor-not-allowed disabled:opacity-40";
const optionClass = (chosen: boolean) =>
  `block w-full px-2 py-0.5 text-left ${chosen ? "bg-ui-active font-semibold" : "hover:bg-ui-hover"}`;
const noShows: readonly CustomShow[] = [];
const noSlides: readonly Slide[] = [];

export function CustomShowsDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const shows = useEditor((s) => s.doc.pres?.customShows ?? noShows);
  const [selected, setSelected] = useState<number | undefined>(() => store.getState().doc.pres?.customShows?.[0]?.id);
  const [defining, setDefining] = useState<CustomShow | undefined>();
  const current = shows.find((s) => s.id === selected);
  const save = (list: readonly CustomShow[]) => void setCustomShows(store, list);
  if (defining) {
    return (
      <ModalDialog open title={t("prisk.custom.defineTitle")} onClose={onClose}>
        <DefineCustomShow
          show={defining}
          shows={shows}
          onCancel={() => setDefining(undefined)}
          onDone={(show) => {
            setDefining(undefined);
            setSelected(show.id);
            const at = shows.findIndex((s) => s.id === show.id);
            save(at < 0 ? [...shows, show] : shows.map((s) => (s.id === show.id ? show : s)));
          }}
        />
      </ModalDialog>
    );
  }
  return (
    <ModalDialog open title={t("prisk.custom.title")} onClose={onClose}>
      <div data-testid="custom-shows-dialog" className="flex gap-3 text-sm">
        <div
          role="listbox"
          aria-label={t("prisk.custom.shows")}
          data-testid="custom-show-list"
          className="overflow-y-auto rounded border border-ui-border"
          style={{ width: "16rem", height: "12rem" }}
        >
          {shows.map((show) => (
            <button
              key={show.id}
              type="button"
              role="option"
              aria-selected={show.id === selected}
              className={optionClass(show.id === selected)}
              onClick={() => setSelected(show.id)}
              onDoubleClick={() => setDefining(show)}
            >
              {show.name}
            </button>
          ))}
        </div>
        <div className="flex flex-col gap-2">
          <button
            type="button"
            className={button}
            onClick={() =>
              setDefining({ id: nextCustomShowId(shows), name: uniqueShowName(shows, t("prisk.custom.defaultName")), slideIds: [] })
            }
          >
            {t("prisk.custom.new")}
          </button>
          <button type="button" className={button} disabled={!current} onClick={() => current && setDefining(current)}>
            {t("prisk.custom.edit")}
          </button>
          <button
            type="button"
            className={button}
            disabled={!current}
            onClick={() => {
              const rest = shows.filter((s) => s.id !== selected);
              setSelected(rest[0]?.id);
              save(rest);
            }}
          >
            {t("prisk.custom.removeShow")}
          </button>
          <button
            type="button"
            className={button}
            disabled={!current}
            onClick={() => {
              if (!current) return;
              const copy = {
                id: nextCustomShowId(shows),
                name: uniqueShowName(shows, t("prisk.custom.copyOf", { name: current.name })),
                slideIds: current.slideIds,
              };
              setSelected(copy.id);
              save([...shows, copy]);
            }}
          >
            {t("prisk.custom.copy")}
          </button>
          <span className="flex-1" />
          <button
            type="button"
            className={button}
            disabled={!current || current.slideIds.length === 0}
            onClick={() => {
              onClose();
              if (current) requestShow(store, { customShow: current.id });
            }}
          >
            {t("prisk.custom.show")}
          </button>
          <button type="button" className={button} onClick={onClose}>
            {t("common.close")}
          </button>
        </div>
      </div>
    </ModalDialog>
  );
}

export function DefineCustomShow({
  show,
  shows,
  onCancel,
  onDone,
}: {
  readonly show: CustomShow;
  readonly shows: readonly CustomShow[];
  readonly onCancel: () => void;
  readonly onDone: (show: CustomShow) => void;
}) {
  const t = useTranslate();
  const slides = useEditor((s) => s.doc.pres?.slides ?? noSlides);
  const [name, setName] = useState(show.name);
  const [entries, setEntries] = useState<readonly NodeId[]>(show.slideIds);
  const [checked, setChecked] = useState<ReadonlySet<NodeId>>(new Set());
  const [picked, setPicked] = useState<number | undefined>();
  const taken = shows.some((s) => s.id !== show.id && showNameKey(s.name) === showNameKey(name));
  const valid = name.trim() !== "" && !taken;
  const titleOf = (id: NodeId) => {
    const index = slides.findIndex((s) => s.id === id);
    const slide = slides[index];
    return (slide && slideTitleText(slide)) || t("prisk.slideN", { n: index + 1 });
  };
  const add = () => {
    const adding = slides.filter((s) => checked.has(s.id)).map((s) => s.id);
    const at = picked === undefined ? entries.length : picked + 1;
    setEntries([...entries.slice(0, at), ...adding, ...entries.slice(at)]);
    setChecked(new Set());
  };
  const move = (delta: number) => {
    if (picked === undefined) return;
    const to = picked + delta;
    const next = [...entries];
    const [entry] = next.splice(picked, 1);
    if (entry === undefined) return;
    next.splice(to, 0, entry);
    setEntries(next);
    setPicked(to);
  };
  const remove = () => {
    if (picked === undefined) return;
    setEntries(entries.filter((_, i) => i !== picked));
    setPicked(undefined);
  };
  return (
    <form
      data-testid="define-custom-show"
      className="flex flex-col gap-2 text-sm"
      noValidate
      onSubmit={(e) => {
        e.preventDefault();
        if (valid) onDone({ id: show.id, name: name.trim(), slideIds: entries });
      }}
    >
      <label className="flex items-center gap-2">
        {t("prisk.custom.name")}
        <input type="text" className={`${fieldClass} flex-1`} autoFocus value={name} onChange={(e) => setName(e.target.value)} />
      </label>
      {taken ? (
        <p role="alert" className="text-xs text-red-600">
          {t("prisk.custom.nameTaken")}
        </p>
      ) : null}
      <div className="flex items-center gap-2">
        <div className="flex flex-col gap-1">
          <span>{t("prisk.custom.inPresentation")}</span>
          <div className="h-48 w-56 overflow-y-auto rounded border border-ui-border p-1">
            {slides.map((slide, i) => (
              <label key={slide.id} className="flex items-center gap-2">
                <input
                  type="checkbox"
                  checked={checked.has(slide.id)}
                  onChange={(e) => {
                    const next = new Set(checked);
                    if (e.target.checked) next.add(slide.id);
                    else next.delete(slide.id);
                    setChecked(next);
                  }}
                />
                {`${i + 1}. ${titleOf(slide.id)}`}
              </label>
            ))}
          </div>
        </div>
        <button type="button" className={button} disabled={checked.size === 0} onClick={add}>
          {t("prisk.custom.add")}
        </button>
        <div className="flex flex-col gap-1">
          <span>{t("prisk.custom.inShow")}</span>
          <div
            role="listbox"
            aria-label={t("prisk.custom.inShow")}
            data-testid="custom-show-slides"
            className="h-48 w-56 overflow-y-auto rounded border border-ui-border"
          >
            {entries.map((id, i) => (
              <button
                key={`${i}-${id}`}
                type="button"
                role="option"
                aria-selected={picked === i}
                className={optionClass(picked === i)}
                onClick={() => setPicked(i)}
              >
                {`${i + 1}. ${titleOf(id)}`}
              </button>
            ))}
          </div>
        </div>
        <div className="flex flex-col gap-1">
          <button
            type="button"
            aria-label={t("prisk.custom.up")}
            className={button}
            disabled={picked === undefined || picked === 0}
            onClick={() => move(-1)}
          >
            ↑
          </button>
          <button type="button" aria-label={t("prisk.custom.remove")} className={button} disabled={picked === undefined} onClick={remove}>
            ✕
          </button>
          <button
            type="button"
            aria-label={t("prisk.custom.down")}
            className={button}
            disabled={picked === undefined || picked === entries.length - 1}
            onClick={() => move(1)}
          >
            ↓
          </button>
        </div>
      </div>
      <div className="mt-1 flex justify-end gap-2">
        <button type="button" className={button} onClick={onCancel}>
          {t("common.cancel")}
        </button>
        <button type="submit" disabled={!valid} className={`${button} border-ui-focus bg-ui-active`}>
          {t("common.ok")}
        </button>
      </div>
    </form>
  );
}
