// The show's toolbar: previous and next, the pointer options menu, the slide overview and zoom.
import { useState, type ReactNode, type SyntheticEvent } from "react";
import type { NodeId } from "../../model";
import { Icon } from "../../chrome/ui/Icon";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { chooseColor, eraseSlide, inkColors, toggleOverview, withMode, zoomBy, type ShowTools, type ToolMode } from "./tools";

export interface ShowToolbarProps {
  readonly tools: ShowTools;
  readonly setTools: (update: (tools: ShowTools) => ShowTools) => void;
  readonly slide: NodeId | undefined;
  readonly onPrev?: () => void;
  readonly onNext?: () => void;
  readonly visible: boolean;
  readonly extra?: ReactNode;
  /** Without the two arrows. */
  readonly inline?: boolean;
}

const keep = (e: SyntheticEvent) => e.stopPropagation();
const modes: readonly (readonly [ToolMode, string])[] = [
  ["laser", "prisk.tools.laser"],
  ["pen", "prisk.tools.pen"],
  ["highlighter", "prisk.tools.highlighter"],
  ["eraser", "prisk.tools.eraser"],
  ["arrow", "prisk.tools.arrow"],
];
const button =
  "flex h-8 min-w-8 items-center justify-center rounded px-1 text-white hover:bg-white/20 focus-visible:outline-2 focus-visible:outline-white";

export function ShowToolbar({ tools, setTools, slide, onPrev, onNext, visible, extra, inline = false }: ShowToolbarProps) {
  const t = useTranslate();
  const [menu, setMenu] = useState(false);
  const shown = visible || menu;
  const pick = (update: (tools: ShowTools) => ShowTools) => {
    setTools(update);
    setMenu(false);
  };
  return (
    <div
      data-testid="show-toolbar"
      className={`${inline ? "relative" : "absolute bottom-3 left-3"} flex items-center gap-1 rounded bg-black/60 p-1 transition-opacity`}
      style={{ opacity: shown ? 1 : 0, zIndex: 8 }}
      onClick={keep}
      onPointerDown={keep}
    >
      {inline ? null : (
        <>
          <button
            type="button"
            className={button}
            aria-label={t("prisk.reading.previous")}
            title={t("prisk.reading.previous")}
            onClick={onPrev}
          >
            ◀
          </button>
          <button type="button" className={button} aria-label={t("prisk.reading.next")} title={t("prisk.reading.next")} onClick={onNext}>
            ▶
          </button>
        </>
      )}
      <div className="relative">
        <button
          type="button"
          data-testid="pointer-options"
          className={button}
          aria-label={t("prisk.tools.pointer")}
          title={t("prisk.tools.pointer")}
          aria-haspopup="menu"
          aria-expanded={menu}
          onClick={() => setMenu((open) => !open)}
        >
          ✎
        </button>
        {menu ? (
          <div
            role="menu"
            aria-label={t("prisk.tools.pointer")}
            className="absolute bottom-9 left-0 w-56 rounded bg-neutral-900 p-1 text-sm text-white shadow-lg"
          >
            {modes.map(([mode, label]) => (
              <button
                key={mode}
                type="button"
                role="menuitemradio"
                aria-checked={tools.mode === mode}
                className="flex w-full items-center gap-2 rounded px-2 py-1 text-left hover:bg-white/15"
                onClick={() => pick((x) => withMode(x, mode))}
              >
                <span className="w-3">{tools.mode === mode ? "•" : ""}</span>
                {t(label)}
              </button>
            ))}
            <div role="group" aria-label={t("prisk.tools.inkColor")} className="flex gap-1 px-2 py-1">
              {inkColors.map((color) => (
                <button
                  key={color}
                  type="button"
                  aria-label={color}
                  aria-pressed={tools.penColor.toLowerCase() === color}
                  className="h-5 w-5 rounded-full"
                  style={{ background: color, border: `2px solid ${tools.penColor.toLowerCase() === color ? "#ffffff" : "transparent"}` }}
                  onClick={() => pick((x) => chooseColor(x, color))}
                />
              ))}
            </div>
            <button
              type="button"
              role="menuitem"
              className="block w-full rounded px-2 py-1 text-left hover:bg-white/15"
              onClick={() => pick((x) => eraseSlide(x, slide))}
            >
              {t("prisk.tools.eraseAll")}
            </button>
            <button
              type="button"
              role="menuitem"
              className="block w-full rounded px-2 py-1 text-left hover:bg-white/15"
              onClick={() => pick((x) => ({ ...x, inkVisible: !x.inkVisible }))}
            >
              {t(tools.inkVisible ? "prisk.tools.hideInk" : "prisk.tools.showInk")}
            </button>
          </div>
        ) : null}
      </div>
      <button
        type="button"
        data-testid="see-all-button"
        className={button}
        aria-label={t("prisk.tools.seeAll")}
        title={t("prisk.tools.seeAll")}
        aria-pressed={tools.seeAll}
        onClick={() => setTools(toggleOverview)}
      >
        ▦
      </button>
      {/* The zoom marks are drawn, not typed: the full-width plus and minus are missing from the
          fonts most systems have, and both buttons showed the same empty box. */}
      <button
        type="button"
        className={button}
        aria-label={t("prisk.tools.zoomIn")}
        title={t("prisk.tools.zoomIn")}
        onClick={() => setTools((x) => zoomBy(x, 1))}
      >
        <Icon name="plus" />
      </button>
      {tools.zoom !== 1 ? (
        <button
          type="button"
          className={button}
          aria-label={t("prisk.tools.zoomOut")}
          title={t("prisk.tools.zoomOut")}
          onClick={() => setTools((x) => zoomBy(x, -1))}
        >
          <Icon name="minus" />
        </button>
      ) : null}
      {extra}
    </div>
  );
}
