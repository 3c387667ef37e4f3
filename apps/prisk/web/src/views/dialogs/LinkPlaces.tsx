// The places a link can go inside the document: the relative slides, every slide with its title and
// thumbnail, and the custom shows.
import type { CustomShow, SlideRef } from "../../model";
import { deckViewOf } from "../../render/slide/deck";
import { SlideThumbnail } from "../../render/slide/SlideThumbnail";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { Check } from "./DialogForm";
import { slideTitleText } from "./linkValues";

export const relativeTargets = ["first", "last", "next", "previous", "lastViewed"] as const;
export type RelativeTarget = (typeof relativeTargets)[number];

const optionClass = (chosen: boolean) =>
  `flex w-full items-center gap-2 rounded px-2 py-1 text-left ${chosen ? "bg-ui-active font-semibold" : "hover:bg-ui-hover"}`;

export function LinkSlideList({
  value,
  onPick,
  relative = true,
}: {
  readonly value: SlideRef | undefined;
  readonly onPick: (ref: SlideRef) => void;
  readonly relative?: boolean;
}) {
  const t = useTranslate();
  const store = useEditorStore();
  const pres = useEditor((s) => s.doc.pres);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const deck = pres ? deckViewOf(pres) : undefined;
  const label = t("prisk.link.placeInDoc");
  return (
    <div
      role="listbox"
      aria-label={label}
      data-testid="link-slide-list"
      className="overflow-y-auto rounded border border-ui-border"
      style={{ maxHeight: "18rem" }}
    >
      {relative
        ? relativeTargets.map((kind) => (
            <button
              key={kind}
              type="button"
              role="option"
              aria-selected={value?.kind === kind}
              data-target={kind}
              className={optionClass(value?.kind === kind)}
              onClick={() => onPick({ kind })}
            >
              {t(`prisk.link.${kind}`)}
            </button>
          ))
        : null}
      {(pres?.slides ?? []).map((slide, i) => {
        const chosen = value?.kind === "id" && value.value === slide.id;
        return (
          <button
            key={slide.id}
            type="button"
            role="option"
            aria-selected={chosen}
            data-target={`slide-${i + 1}`}
            className={optionClass(chosen)}
            onClick={() => onPick({ kind: "id", value: slide.id })}
          >
            {deck ? <SlideThumbnail deck={deck} slide={slide} media={store.media} mediaVersion={mediaVersion} width={64} /> : null}
            {t("prisk.link.slideN", { n: i + 1, title: slideTitleText(slide) })}
          </button>
        );
      })}
    </div>
  );
}

export interface PickedShow {
  readonly id: number;
  readonly returnAfter: boolean;
}

export function LinkCustomShows({
  value,
  onPick,
}: {
  readonly value: PickedShow | undefined;
  readonly onPick: (show: PickedShow) => void;
}) {
  const t = useTranslate();
  const shows = useEditor((s) => s.doc.pres?.customShows ?? noShows);
  if (shows.length === 0) return null;
  return (
    <div data-testid="link-custom-shows" className="mt-2 flex flex-col gap-1">
      <span className="font-semibold">{t("prisk.custom.shows")}</span>
      <div
        role="listbox"
        aria-label={t("prisk.custom.shows")}
        className="overflow-y-auto rounded border border-ui-border"
        style={{ maxHeight: "7rem" }}
      >
        {shows.map((show) => (
          <button
            key={show.id}
            type="button"
            role="option"
            aria-selected={value?.id === show.id}
            className={optionClass(value?.id === show.id)}
            onClick={() => onPick({ id: show.id, returnAfter: value?.returnAfter ?? false })}
          >
            {show.name}
          </button>
        ))}
      </div>
      <Check
        label={t("prisk.custom.showAndReturn")}
        checked={value?.returnAfter === true}
        disabled={value === undefined}
        onChange={(returnAfter) => value && onPick({ ...value, returnAfter })}
      />
    </div>
  );
}

const noShows: readonly CustomShow[] = [];
