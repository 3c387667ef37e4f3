// Inserting or editing a hyperlink on text or a shape: a typed address, or a place in the document.
import { useState } from "react";
import type { Hyperlink, HyperlinkTarget, SlideRef } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { currentLink, setLink } from "../../store/actions/links";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";
import { DialogForm, fieldClass } from "./DialogForm";
import { LinkCustomShows, LinkSlideList, type PickedShow } from "./LinkPlaces";
import { normalizeLinkAddress } from "./linkValues";

type Tab = "web" | "place";

const button = "rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover disabled:cursor-not-allowed disabled:opacity-40";

export function LinkDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const [start] = useState(() => currentLink(store));
  const target = start?.target;
  const [tab, setTab] = useState<Tab>(!target || target.kind === "url" ? "web" : "place");
  const [address, setAddress] = useState(target?.kind === "url" ? target.value : "");
  const [slide, setSlide] = useState<SlideRef | undefined>(target?.kind === "slide" ? target.value : undefined);
  const [show, setShow] = useState<PickedShow | undefined>(target?.kind === "customShow" ? target.value : undefined);
  const [tip, setTip] = useState(start?.tooltip ?? "");
  const url = normalizeLinkAddress(address);
  const chosen: HyperlinkTarget | undefined =
    tab === "web"
      ? url === ""
        ? undefined
        : { kind: "url", value: url }
      : show
        ? { kind: "customShow", value: show }
        : slide
          ? { kind: "slide", value: slide }
          : undefined;
  const submit = () => {
    if (!chosen) return;
    const trimmed = tip.trim();
    const link: Hyperlink = trimmed === "" ? { target: chosen } : { target: chosen, tooltip: trimmed };
    void setLink(store, link);
  };
  const tabButton = (id: Tab, label: string) => (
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
  const buttons = (
    <div className="mt-3 flex justify-end gap-2">
      {start ? (
        <button
          type="button"
          className={`${button} mr-auto`}
          onClick={() => {
            onClose();
            void setLink(store, null);
          }}
        >
          {t("prisk.link.remove")}
        </button>
      ) : null}
      <button type="button" className={button} onClick={onClose}>
        {t("common.cancel")}
      </button>
      <button type="submit" disabled={!chosen} className={`${button} border-ui-focus bg-ui-active`}>
        {t("common.ok")}
      </button>
    </div>
  );
  return (
    <DialogForm
      title={t("prisk.link.title")}
      testId="link-dialog"
      keepEdit
      widthRem={30}
      onClose={onClose}
      onSubmit={submit}
      okDisabled={!chosen}
      buttons={buttons}
    >
      <div role="tablist" className="mb-2 flex gap-1 border-b border-ui-border">
        {tabButton("web", t("prisk.link.webPage"))}
        {tabButton("place", t("prisk.link.placeInDoc"))}
      </div>
      {tab === "web" ? (
        <label className="flex flex-col gap-1">
          {t("prisk.link.address")}
          <input
            type="text"
            className={fieldClass}
            autoFocus
            placeholder="https://"
            value={address}
            onChange={(e) => setAddress(e.target.value)}
          />
        </label>
      ) : (
        <>
          <LinkSlideList
            value={show ? undefined : slide}
            onPick={(ref) => {
              setSlide(ref);
              setShow(undefined);
            }}
          />
          <LinkCustomShows value={show} onPick={setShow} />
        </>
      )}
      <label className="mt-2 flex flex-col gap-1">
        {t("prisk.link.screenTip")}
        <input type="text" className={fieldClass} value={tip} onChange={(e) => setTip(e.target.value)} />
      </label>
    </DialogForm>
  );
}
