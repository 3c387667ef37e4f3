// A shape's click action: none, a relative slide, the end of the show, a custom show, one slide or an address.
import { useState } from "react";
import type { Hyperlink, SlideRef } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setAction } from "../../store/actions/links";
import { selectedShapes } from "../../store/queries";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";
import { Check, DialogForm, fieldClass, Heading } from "./DialogForm";
import { LinkCustomShows, LinkSlideList, type PickedShow } from "./LinkPlaces";
import { normalizeLinkAddress } from "./linkValues";

const choices = ["next", "previous", "first", "last", "lastViewed", "endShow", "customShow", "slide", "url"] as const;
type Choice = (typeof choices)[number];
type Relative = "next" | "previous" | "first" | "last" | "lastViewed";

function startChoice(action: Hyperlink | undefined): Choice | "none" {
  const target = action?.target;
  if (!target) return "none";
  if (target.kind === "url" || target.kind === "endShow" || target.kind === "customShow") return target.kind;
  return target.value.kind === "id" ? "slide" : target.value.kind;
}

/** The action of the form, or undefined while it is not complete; null removes the action. */
export function actionResult(
  choice: Choice | "none",
  slide: SlideRef | undefined,
  show: PickedShow | undefined,
  address: string,
): Hyperlink | null | undefined {
  switch (choice) {
    case "none":
      return null;
    case "endShow":
      return { target: { kind: "endShow" } };
    case "slide":
      return slide?.kind === "id" ? { target: { kind: "slide", value: slide } } : undefined;
    case "customShow":
      return show ? { target: { kind: "customShow", value: show } } : undefined;
    case "url": {
      const url = normalizeLinkAddress(address);
      return url === "" ? undefined : { target: { kind: "url", value: url } };
    }
    default:
      return { target: { kind: "slide", value: { kind: choice satisfies Relative } } };
  }
}

const choiceLabel: Readonly<Record<Choice, string>> = {
  next: "prisk.link.next",
  previous: "prisk.link.previous",
  first: "prisk.link.first",
  last: "prisk.link.last",
  lastViewed: "prisk.link.lastViewed",
  endShow: "prisk.link.endShow",
  customShow: "prisk.custom.customShowDots",
  slide: "prisk.action.slide",
  url: "prisk.action.url",
};

export function ActionDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const [start] = useState(() => {
    const state = store.getState();
    return { action: selectedShapes(state)[0]?.clickAction, hasShows: (state.doc.pres?.customShows ?? []).length > 0 };
  });
  const target = start.action?.target;
  const [choice, setChoice] = useState<Choice | "none">(() => startChoice(start.action));
  const [slide, setSlide] = useState<SlideRef | undefined>(
    target?.kind === "slide" && target.value.kind === "id" ? target.value : undefined,
  );
  const [show, setShow] = useState<PickedShow | undefined>(target?.kind === "customShow" ? target.value : undefined);
  const [address, setAddress] = useState(target?.kind === "url" ? target.value : "");
  const result = actionResult(choice, slide, show, address);
  const offered = choices.filter((c) => c !== "customShow" || start.hasShows || target?.kind === "customShow");
  return (
    <DialogForm
      title={t("prisk.action.title")}
      testId="action-dialog"
      widthRem={26}
      onClose={onClose}
      okDisabled={result === undefined}
      onSubmit={() => result !== undefined && void setAction(store, result)}
    >
      <Heading>{t("prisk.action.mouseClick")}</Heading>
      <label className="flex items-center gap-2">
        <input type="radio" name="action" checked={choice === "none"} onChange={() => setChoice("none")} />
        {t("prisk.action.none")}
      </label>
      <label className="flex items-center gap-2">
        <input type="radio" name="action" checked={choice !== "none"} onChange={() => setChoice("next")} />
        {t("prisk.action.hyperlinkTo")}
      </label>
      <select
        aria-label={t("prisk.action.hyperlinkTo")}
        className={`${fieldClass} ml-6`}
        disabled={choice === "none"}
        value={choice === "none" ? "next" : choice}
        onChange={(e) => setChoice(e.target.value as Choice)}
      >
        {offered.map((c) => (
          <option key={c} value={c}>
            {t(choiceLabel[c])}
          </option>
        ))}
      </select>
      {choice === "slide" ? <LinkSlideList value={slide} onPick={setSlide} relative={false} /> : null}
      {choice === "customShow" ? <LinkCustomShows value={show} onPick={setShow} /> : null}
      {choice === "url" ? (
        <input
          type="text"
          aria-label={t("prisk.link.address")}
          className={`${fieldClass} ml-6`}
          placeholder="https://"
          value={address}
          onChange={(e) => setAddress(e.target.value)}
        />
      ) : null}
      <label className="flex items-center gap-2 opacity-40">
        <input type="radio" name="action" disabled checked={false} onChange={() => undefined} />
        {t("prisk.action.runProgram")}
      </label>
      <Check label={t("prisk.action.playSound")} checked={false} disabled onChange={() => undefined} />
    </DialogForm>
  );
}
