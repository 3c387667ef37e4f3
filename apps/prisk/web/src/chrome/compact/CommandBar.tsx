import { useId, useLayoutEffect, useRef, type CSSProperties, type KeyboardEvent } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { CompactStripContext } from "../ui/CompactStripContext";
import { moveFocus } from "../ui/arrowMove";
import type { RibbonTab } from "../ribbon/types";

export interface CommandBarProps {
  readonly tabs: readonly RibbonTab[];
  readonly selected: RibbonTab | undefined;
  readonly onSelect: (id: string) => void;
  readonly accent: string;
}

const noScrollBar = "[scrollbar-width:none] [&::-webkit-scrollbar]:hidden";

/** Keeps the bar's height in --vk-command-bar-h on the root element while it is shown. */
function useHeightProperty(bar: React.RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const box = bar.current;
    const root = document.documentElement;
    if (!box) return;
    const write = () => root.style.setProperty("--vk-command-bar-h", `${box.offsetHeight}px`);
    write();
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(write) : undefined;
    observer?.observe(box);
    return () => {
      observer?.disconnect();
      root.style.removeProperty("--vk-command-bar-h");
    };
  }, [bar]);
}

/**
 * The compact layout's commands, fixed to the bottom edge above an on-screen keyboard: the tabs as
 * pills over one sideways-scrolling strip of the selected tab's groups, whose scroll position each
 * tab keeps.
 */
export function CommandBar({ tabs, selected, onSelect, accent }: CommandBarProps) {
  const t = useTranslate();
  const panelId = useId();
  const bar = useRef<HTMLElement>(null);
  const strip = useRef<HTMLDivElement>(null);
  const scrolls = useRef(new Map<string, number>());
  useHeightProperty(bar);

  const selectedId = selected?.id;
  useLayoutEffect(() => {
    if (selectedId === undefined) return;
    if (strip.current) strip.current.scrollLeft = scrolls.current.get(selectedId) ?? 0;
    bar.current
      ?.querySelector<HTMLElement>(`[data-pill="${CSS.escape(selectedId)}"]`)
      ?.scrollIntoView?.({ block: "nearest", inline: "nearest" });
  }, [selectedId]);

  const keyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const pills = [...event.currentTarget.querySelectorAll<HTMLElement>("[role=tab]")];
    if (!["ArrowLeft", "ArrowRight", "Home", "End"].includes(event.key)) return;
    if (!moveFocus(event.key, pills, { edge: "wrap", columns: pills.length })) return;
    event.preventDefault();
    const id = (document.activeElement as HTMLElement | null)?.dataset["pill"];
    if (id !== undefined) onSelect(id);
  };
  const pillStyle = (tab: RibbonTab, on: boolean): CSSProperties => {
    const color = tab.contextual?.color;
    if (on) return { background: color ?? accent, borderColor: color ?? accent, color: "white" };
    return color ? { borderColor: color, color } : {};
  };

  return (
    <section
      ref={bar}
      aria-label={t("compact.commandBar")}
      data-testid="command-bar"
      className="vk-touch fixed inset-x-0 z-30 flex flex-col gap-1 border-t border-ui-border bg-ui-panel pt-1 text-ui-fg shadow-[0_-2px_8px_rgba(0,0,0,0.08)]"
      style={{
        bottom: "var(--vk-kb-inset, 0px)",
        paddingBottom: "env(safe-area-inset-bottom)",
        paddingLeft: "env(safe-area-inset-left)",
        paddingRight: "env(safe-area-inset-right)",
      }}
    >
      <div
        role="tablist"
        aria-label={t("ribbon.tabs")}
        data-testid="command-tabs"
        className={`flex gap-1 overflow-x-auto px-2 ${noScrollBar}`}
        onKeyDown={keyDown}
      >
        {tabs.map((tab) => {
          const on = tab.id === selectedId;
          return (
            <button
              key={tab.id}
              id={`${panelId}-pill-${tab.id}`}
              type="button"
              role="tab"
              data-pill={tab.id}
              aria-selected={on}
              aria-controls={on ? panelId : undefined}
              tabIndex={on ? 0 : -1}
              onClick={() => onSelect(tab.id)}
              className={`h-11 shrink-0 whitespace-nowrap rounded-full border border-ui-border px-4 text-sm focus-visible:outline-2 focus-visible:outline-ui-focus ${on ? "font-semibold" : ""}`}
              style={pillStyle(tab, on)}
            >
              {tab.label}
            </button>
          );
        })}
      </div>
      {selected ? (
        <div id={panelId} role="tabpanel" data-testid="command-panel" aria-labelledby={`${panelId}-pill-${selected.id}`}>
          <div
            ref={strip}
            key={selected.id}
            role="toolbar"
            aria-label={selected.toolbarLabel ?? selected.label}
            data-compact-strip=""
            onScroll={(event) => scrolls.current.set(selected.id, event.currentTarget.scrollLeft)}
            className={`flex overflow-x-auto overscroll-x-contain px-1 pb-1 ${noScrollBar}`}
          >
            <CompactStripContext.Provider value={true}>
              {selected.groups.map((group, index) => (
                <div
                  key={index}
                  role="group"
                  aria-label={group.label}
                  data-compact-group=""
                  className="flex shrink-0 flex-col border-r border-ui-border px-1 last:border-r-0"
                >
                  <div className="whitespace-nowrap text-[10px] leading-[14px] text-ui-muted">{group.label}</div>
                  <div data-compact-items="" className="flex items-center gap-0.5">
                    {group.items}
                  </div>
                </div>
              ))}
            </CompactStripContext.Provider>
          </div>
        </div>
      ) : null}
    </section>
  );
}
