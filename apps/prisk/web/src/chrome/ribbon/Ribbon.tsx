import { useCallback, useEffect, useId, useRef, useState, type KeyboardEvent, type MouseEvent } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { Backstage } from "../backstage/Backstage";
import type { BackstagePage } from "../backstage/items";
import { buttonTitle } from "../controls/buttonTitle";
import { Icon } from "../ui/Icon";
import { firstControl, isCommandClick } from "./commandClick";
import { useFocusMemory } from "./focusMemory";
import { useOpenBackstageRequests } from "./openBackstage";
import { RibbonTabRow, tabIdOf } from "./RibbonTabRow";
import { RibbonToolbar } from "./RibbonToolbar";
import { useBackstageState, useSelectedTab } from "./shellState";
import type { RibbonProps } from "./types";
import { useRibbonKeys } from "./useRibbonKeys";

/**
 * The desktop ribbon: a header row with the application's name, the document title, the tabs and
 * the collapse button, and below it the selected tab's toolbar, or over the document while the
 * collapsed ribbon's panel is popped.
 */
export function Ribbon(props: RibbonProps) {
  const { appName, documentTitle, rightSlot, backstage, accent = "var(--ui-focus)", globalKeys = true } = props;
  const t = useTranslate();
  const panelId = useId();
  const ribbon = useRef<HTMLDivElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const { tabs, selected, select } = useSelectedTab(props);
  const [ownCollapsed, setOwnCollapsed] = useState(props.defaultCollapsed ?? false);
  const collapsed = props.collapsed ?? ownCollapsed;
  const [popped, setPopped] = useState(false);
  const file = useBackstageState();
  const tabRow = useCallback(() => ribbon.current?.querySelector<HTMLElement>("[data-ribbon-tabs]") ?? null, []);
  const memory = useFocusMemory(ribbon, tabRow);
  const selectedTab = () => (selected ? document.getElementById(tabIdOf(panelId, selected.id)) : null);

  const setCollapsed = (flag: boolean) => {
    setOwnCollapsed(flag);
    setPopped(false);
    props.onCollapsedChange?.(flag);
  };
  const choose = (id: string) => {
    if (collapsed) setPopped((was) => (id === selected?.id ? !was : true));
    select(id);
  };
  const openFile = (page: BackstagePage, remember: boolean) => {
    setPopped(false);
    if (remember && !file.open) memory.remember();
    file.show(page);
  };
  const closeFile = () => {
    file.close();
    memory.restoreSoon();
  };
  useOpenBackstageRequests(backstage !== undefined, (page) => openFile(page, true));
  useRibbonKeys(globalKeys, {
    toggleCollapsed: () => setCollapsed(!collapsed),
    altToggle: () => {
      if (tabRow()?.contains(document.activeElement)) {
        memory.giveBack();
        return;
      }
      memory.remember();
      (selectedTab() ?? tabRow()?.querySelector<HTMLElement>("[role=tab]:not([data-testid=ribbon-file])"))?.focus();
    },
  });

  // The popped panel closes at a press outside the ribbon and at any change inside it.
  useEffect(() => {
    if (!popped) return;
    const press = (event: Event) => {
      if (!ribbon.current?.contains(event.target as Node)) setPopped(false);
    };
    const change = () => setPopped(false);
    const box = panel.current;
    document.addEventListener("pointerdown", press, true);
    box?.addEventListener("change", change);
    return () => {
      document.removeEventListener("pointerdown", press, true);
      box?.removeEventListener("change", change);
    };
  }, [popped]);

  const down = (id: string) => {
    if (collapsed && id === selected?.id) setPopped(true);
    else choose(id);
    setTimeout(() => firstControl(panel.current)?.focus(), 0);
  };
  const escape = () => {
    setPopped(false);
    memory.giveBack();
  };
  const panelClick = (event: MouseEvent) => {
    if (popped && panel.current && isCommandClick(event.target, panel.current)) setPopped(false);
  };
  const panelKey = (event: KeyboardEvent) => {
    if (event.key !== "Escape" || !popped || event.defaultPrevented) return;
    event.preventDefault();
    setPopped(false);
    selectedTab()?.focus();
  };

  const collapseLabel = t(collapsed ? "ribbon.expand" : "ribbon.collapse");
  const showPanel = selected !== undefined && (!collapsed || popped);
  const setColor = selected?.contextual?.color;
  return (
    <div
      ref={ribbon}
      data-testid="ribbon"
      data-collapsed={collapsed ? "" : undefined}
      className="relative z-30 shrink-0 border-b border-ui-border bg-ui-panel text-ui-fg"
    >
      <div className="flex h-7 items-stretch gap-2 pl-2">
        <span data-testid="ribbon-app-name" className="self-center whitespace-nowrap text-sm font-semibold" style={{ color: accent }}>
          {appName}
        </span>
        <span data-testid="ribbon-doc-title" title={documentTitle} className="max-w-48 self-center truncate text-xs text-ui-muted">
          {documentTitle}
        </span>
        <RibbonTabRow
          tabs={tabs}
          selectedId={selected?.id}
          panelId={panelId}
          marked={!collapsed || popped}
          accent={accent}
          {...(backstage ? { file: { open: file.open, onOpen: () => openFile("home", false) } } : {})}
          onChoose={choose}
          onDoubleClick={() => setCollapsed(!collapsed)}
          onDown={down}
          onEscape={escape}
          onPointerDown={memory.remember}
        />
        <div className="ml-auto flex items-center gap-1 pr-1">
          {rightSlot}
          <button
            type="button"
            aria-label={collapseLabel}
            aria-pressed={collapsed}
            title={buttonTitle(collapseLabel, "Mod+F1")}
            onClick={() => setCollapsed(!collapsed)}
            className="flex h-6 w-6 items-center justify-center rounded hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
          >
            <Icon name={collapsed ? "chevronDown" : "chevronUp"} size={14} />
          </button>
        </div>
      </div>
      {showPanel ? (
        <div
          ref={panel}
          id={panelId}
          role="tabpanel"
          data-testid="ribbon-panel"
          aria-labelledby={tabIdOf(panelId, selected.id)}
          onClick={panelClick}
          onKeyDown={panelKey}
          className={`border-t bg-ui-panel [&_.h-7]:h-6 ${collapsed ? "absolute inset-x-0 top-full shadow-lg" : ""} ${setColor ? "" : "border-ui-border"}`}
          style={setColor ? { borderTopColor: setColor } : undefined}
        >
          <RibbonToolbar key={selected.id} tab={selected} />
        </div>
      ) : null}
      {backstage ? (
        <Backstage
          {...backstage}
          open={file.open}
          page={file.page}
          onPage={file.setPage}
          onClose={closeFile}
          appName={appName}
          {...(documentTitle === undefined ? {} : { documentTitle })}
          accent={accent}
        />
      ) : null}
    </div>
  );
}
