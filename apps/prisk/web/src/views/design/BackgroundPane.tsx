// The Format Background pane: the background of the current slide (or, in master view, of the
// master or layout) as a solid, gradient, picture or pattern fill. Every change goes to the store
// with the target's hide flag, so that the flag travels with it.
import { useState } from "react";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import type { Background, Color } from "../../model";
import { themePalette } from "../../color/color";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { applyBackgroundToAll, setBackgroundBuilt, setBackgroundOf } from "../../store/actions/design";
import { toggleBgPane } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import {
  canReset,
  currentGradient,
  currentPattern,
  currentSolid,
  fillKinds,
  paneTarget,
  shownKind,
  type FillKind,
  type PaneTarget,
} from "./backgroundEdits";
import { GradientSection } from "./GradientSection";
import { layoutName } from "./LayoutGallery";
import { Section, type Send } from "./PaneSection";
import { PatternSection } from "./PatternSection";
import { PictureSection } from "./PictureSection";
import { SidePane } from "../panes/SidePane";

export function BackgroundPane() {
  const open = useEditor((s) => s.ui.bgPane);
  const pane = useEditor(paneTarget, samePane);
  return open && pane ? <Pane pane={pane} /> : null;
}

const samePane = (a: PaneTarget | undefined, b: PaneTarget | undefined) =>
  a === b ||
  (a !== undefined &&
    b !== undefined &&
    a.key === b.key &&
    a.own === b.own &&
    a.hide === b.hide &&
    JSON.stringify(a.resolved) === JSON.stringify(b.resolved));

const kindKeys: Readonly<Record<FillKind, string>> = {
  solid: "prisk.bg.solid",
  gradient: "prisk.bg.gradient",
  picture: "prisk.bg.picture",
  pattern: "prisk.bg.pattern",
};

function Pane({ pane }: { readonly pane: PaneTarget }) {
  const store = useEditorStore();
  const t = useTranslate();
  const theme = useEditor((s) => s.doc.pres?.theme);
  const layouts = useEditor((s) => s.doc.pres?.layouts);
  const masterView = useEditor((s) => s.ui.masterView !== undefined);
  // The kind chosen in the pane, forgotten when the target changes.
  const [chosen, setChosen] = useState<{ readonly key: string; readonly kind: FillKind }>();
  const kind = shownKind(chosen?.key === pane.key ? chosen.kind : undefined, pane.own, pane.resolved);
  const palette = themePalette(theme);
  // Built from the target as the requests before it left it, with its hide flag unless one is given.
  const put = (make: (now: PaneTarget) => Background | null | undefined, hide?: boolean) =>
    void setBackgroundBuilt(store, pane.target, () => {
      const now = paneTarget(store.getState(), pane.target);
      const fill = now ? make(now) : undefined;
      return now && fill !== undefined ? { fill, hide: hide ?? now.hide } : undefined;
    });
  const send: Send = (make) => put(make);
  const choose = (next: FillKind) => {
    setChosen({ key: pane.key, kind: next });
    if (next === "solid") send((now) => ({ kind: "fill", value: { kind: "solid", value: currentSolid(now.own, now.resolved) } }));
    else if (next === "gradient") send((now) => ({ kind: "gradient", value: currentGradient(now.own, now.resolved) }));
    else if (next === "pattern") send((now) => ({ kind: "pattern", value: currentPattern(now.own) }));
  };
  const layout = pane.layout === undefined ? undefined : layouts?.find((l) => l.kind === pane.layout);
  const targetText =
    pane.target.kind === "master"
      ? t("prisk.master.master")
      : pane.target.kind === "layout"
        ? layout
          ? layoutName(layout, t)
          : pane.target.value
        : t("prisk.bg.thisSlide");
  return (
    <SidePane testId="bg-pane" label={t("prisk.bg.format")} width="w-[16rem]" scrolls={true} onClose={() => toggleBgPane(store, false)}>
      <p data-testid="bg-target" className="px-3 pb-2 text-xs text-ui-muted">
        {targetText}
      </p>
      <Section>
        <div role="radiogroup" aria-label={t("prisk.bg.format")} className="flex flex-col gap-1">
          {fillKinds.map((k) => (
            <label key={k} className="flex items-center gap-1.5 text-xs">
              <input type="radio" name="bg-kind" data-testid={`bg-kind-${k}`} checked={kind === k} onChange={() => choose(k)} />
              {t(kindKeys[k])}
            </label>
          ))}
        </div>
        {pane.hide === undefined ? null : (
          <label className="flex items-center gap-1.5 text-xs">
            <input type="checkbox" checked={pane.hide} onChange={(event) => put((now) => now.own ?? null, event.target.checked)} />
            {t("prisk.bg.hideGraphics")}
          </label>
        )}
      </Section>
      {kind === "solid" ? (
        <Section>
          <div className="flex items-center gap-2 text-xs">
            <span className="w-[6.5rem] shrink-0">{t("prisk.bg.color")}</span>
            <ColorPickerButton
              label={t("prisk.bg.color")}
              kind="fill"
              value={currentSolid(pane.own, pane.resolved)}
              theme={palette}
              onSelect={(color: Color | null) => send(() => (color ? { kind: "fill", value: { kind: "solid", value: color } } : null))}
            />
          </div>
        </Section>
      ) : null}
      {kind === "gradient" ? <GradientSection pane={pane} theme={theme} send={send} /> : null}
      {kind === "picture" ? <PictureSection pane={pane} send={send} /> : null}
      {kind === "pattern" ? <PatternSection pane={pane} theme={theme} send={send} /> : null}
      <div className="mt-auto flex gap-2 border-t border-ui-border px-3 py-2">
        {masterView ? null : (
          <button type="button" className={footerLook} onClick={() => void applyBackgroundToAll(store)}>
            {t("prisk.applyAll")}
          </button>
        )}
        <button
          type="button"
          className={footerLook}
          disabled={!canReset(pane)}
          onClick={() => void setBackgroundOf(store, pane.target, null, pane.target.kind === "master" ? undefined : false)}
        >
          {t("prisk.resetBg")}
        </button>
      </div>
    </SidePane>
  );
}

const footerLook =
  "rounded border border-ui-border px-2 py-1 text-xs hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus disabled:opacity-40";
