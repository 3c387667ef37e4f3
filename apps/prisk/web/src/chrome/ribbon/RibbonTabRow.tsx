import { useEffect, useLayoutEffect, useRef, type CSSProperties, type KeyboardEvent } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { moveFocus } from "../ui/arrowMove";
import type { RibbonTab } from "./types";

export interface RibbonTabRowProps {
  readonly tabs: readonly RibbonTab[];
  readonly selectedId: string | undefined;
  readonly panelId: string;
  /** Whether the selected tab shows its underline (not while the ribbon is collapsed and not popped). */
  readonly marked: boolean;
  readonly accent: string;
  /** The File tab, when the window has a backstage. */
  readonly file?: { readonly open: boolean; readonly onOpen: () => void };
  readonly onChoose: (id: string) => void;
  readonly onDoubleClick: () => void;
  /** Down on a tab: choose it (or pop the panel) and move into the panel. */
  readonly onDown: (id: string) => void;
  readonly onEscape: () => void;
  readonly onPointerDown: () => void;
}

export const tabIdOf = (panelId: string, id: string) => `${panelId}-tab-${id}`;

// Long tab names of some languages do not fit a narrow window: the row then closes its tabs up, in
// two steps, before it would have to scroll and hide the last of them.
const closeUp = "group-data-[tight=1]/tabs:px-1.5 group-data-[tight=2]/tabs:px-1 group-data-[tight=2]/tabs:text-[13px]";

function fitTabs(row: HTMLElement | null): void {
  if (!row) return;
  if (row.scrollWidth <= row.clientWidth + 1 && !row.hasAttribute("data-tight")) return;
  for (const level of [undefined, "1", "2"]) {
    if (level === undefined) row.removeAttribute("data-tight");
    else row.setAttribute("data-tight", level);
    if (row.scrollWidth <= row.clientWidth + 1) return;
  }
}

const tabLook = `${closeUp} relative flex h-full items-center whitespace-nowrap px-3 text-ui-fg hover:bg-ui-hover focus-visible:outline-2 focus-visible:-outline-offset-2 focus-visible:outline-ui-focus`;

/** Consecutive tabs of one contextual set go in one box; ordinary tabs each stand alone. */
function runsOf(tabs: readonly RibbonTab[]): RibbonTab[][] {
  const runs: RibbonTab[][] = [];
  for (const tab of tabs) {
    const last = runs.at(-1);
    const previous = last?.at(-1);
    if (last && tab.contextual && previous?.contextual?.group === tab.contextual.group) last.push(tab);
    else runs.push([tab]);
  }
  return runs;
}

/** The row of tabs: the File tab first when there is a backstage, then the tabs and contextual sets. */
export function RibbonTabRow(props: RibbonTabRowProps) {
  const { tabs, selectedId, panelId, marked, accent, file, onChoose, onDoubleClick, onDown, onEscape, onPointerDown } = props;
  const t = useTranslate();
  const row = useRef<HTMLDivElement>(null);
  // The row is fitted again when its tabs, their labels or the chosen one (set in bold) change, not
  // on every render: fitting reads the row's width, which lays the page out at once. A resize of the
  // window brings another width, and fonts arriving other label widths.
  const fitKey = tabs.map((tab) => `${tab.id}:${tab.label}`).join("|");
  const hasFile = file !== undefined;
  useLayoutEffect(() => fitTabs(row.current), [fitKey, selectedId, hasFile]);
  useEffect(() => {
    const element = row.current;
    if (!element) return;
    const refit = () => fitTabs(element);
    const fonts = typeof document.fonts === "undefined" ? undefined : document.fonts;
    fonts?.addEventListener("loadingdone", refit);
    const observer = typeof ResizeObserver === "undefined" ? undefined : new ResizeObserver(refit);
    observer?.observe(element);
    return () => {
      fonts?.removeEventListener("loadingdone", refit);
      observer?.disconnect();
    };
  }, []);

  const keyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const items = [...event.currentTarget.querySelectorAll<HTMLElement>("[data-ribbon-tab]")];
    const focused = document.activeElement as HTMLElement | null;
    if (["ArrowLeft", "ArrowRight", "Home", "End"].includes(event.key)) {
      // One row: Left and Right wrap, Home and End go to the ends, the File tab among them.
      if (moveFocus(event.key, items, { edge: "wrap", columns: items.length })) event.preventDefault();
    } else if (event.key === "ArrowDown" && focused && items.includes(focused)) {
      event.preventDefault();
      const id = focused.dataset["tabId"];
      if (id === undefined) file?.onOpen();
      else onDown(id);
    } else if (event.key === "Escape") {
      event.preventDefault();
      onEscape();
    }
  };

  const tabButton = (tab: RibbonTab) => {
    const selected = tab.id === selectedId;
    const color = tab.contextual?.color;
    const style = { "--ribbon-accent": color ?? accent, ...(selected && color ? { color } : {}) } as CSSProperties;
    return (
      <button
        key={tab.id}
        id={tabIdOf(panelId, tab.id)}
        type="button"
        role="tab"
        data-ribbon-tab=""
        data-tab-id={tab.id}
        aria-selected={selected}
        aria-controls={selected ? panelId : undefined}
        tabIndex={selected ? 0 : -1}
        title={tab.contextual ? `${tab.contextual.group}: ${tab.label}` : undefined}
        onClick={() => onChoose(tab.id)}
        onDoubleClick={onDoubleClick}
        className={`${tabLook} ${tab.contextual ? "text-[13px]" : "text-sm"} ${selected ? "font-semibold" : ""}`}
        style={style}
      >
        {tab.label}
        {selected && marked ? (
          <span
            aria-hidden="true"
            className="absolute inset-x-2 bottom-0 h-0.5 rounded-full"
            style={{ background: "var(--ribbon-accent)" }}
          />
        ) : null}
      </button>
    );
  };

  return (
    <div
      ref={row}
      role="tablist"
      aria-label={t("ribbon.tabs")}
      data-ribbon-tabs=""
      className="group/tabs flex h-full min-w-0 items-stretch overflow-x-auto"
      onKeyDown={keyDown}
      onPointerDown={onPointerDown}
    >
      {file ? (
        <button
          type="button"
          role="tab"
          data-ribbon-tab=""
          data-testid="ribbon-file"
          aria-selected={false}
          aria-haspopup="dialog"
          aria-expanded={file.open}
          tabIndex={-1}
          onClick={file.onOpen}
          className={`${closeUp} flex h-full items-center px-3 text-sm text-white hover:brightness-110 focus-visible:outline-2 focus-visible:-outline-offset-2 focus-visible:outline-white`}
          style={{ background: accent }}
        >
          {t("ribbon.file")}
        </button>
      ) : null}
      {runsOf(tabs).map((run) => {
        const set = run[0]?.contextual;
        if (!set) return run.map(tabButton);
        return (
          <div
            key={`${set.group}:${run[0]?.id ?? ""}`}
            data-testid="ribbon-context"
            className="flex flex-col"
            style={{ background: `color-mix(in srgb, ${set.color} 14%, transparent)` }}
          >
            <div
              data-testid="ribbon-context-header"
              className="h-2.5 px-1 text-center text-[9px] font-semibold leading-[10px] text-white"
              style={{ background: set.color }}
            >
              {set.group}
            </div>
            <div className="flex min-h-0 flex-1 items-stretch">{run.map(tabButton)}</div>
          </div>
        );
      })}
    </div>
  );
}
