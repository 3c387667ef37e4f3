import { useId, useLayoutEffect, useRef, type KeyboardEvent } from "react";
import { usePageReport } from "../../report/pageReport";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { MenuPanel } from "../controls/MenuPanel";
import type { MenuEntry } from "../controls/menuItems";
import { BottomSheet } from "../ui/BottomSheet";
import { useCompactLayout } from "../ui/compactLayout";
import { usePopup } from "../ui/usePopup";
import { windowMargin } from "../ui/placement";
import { pressShortcut } from "./pressShortcut";

export interface HelpMenuProps {
  /** The document's counts for a problem report's diagnostics. */
  readonly docStats?: () => unknown;
}

/** The "?" beside the ribbon: a menu of help commands, with problem reports when the build sends them. */
export function HelpMenu({ docStats }: HelpMenuProps) {
  const t = useTranslate();
  const report = usePageReport().controller;
  report?.setDocStats(docStats ?? null);
  const compact = useCompactLayout();
  const rootRef = useRef<HTMLDivElement>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const popup = usePopup(false, !compact, { root: rootRef, popup: panelRef, trigger: buttonRef });
  const id = useId();
  const label = t("group.help");
  const items: MenuEntry[] = [
    ...(report ? [{ id: "report", label: t("report.menu"), icon: "file" as const, onSelect: () => report.open() }] : []),
    { id: "shortcuts", label: t("shortcuts.title"), icon: "keyboard", shortcut: "Mod+/", onSelect: () => void pressShortcut("Mod+/") },
  ];
  const close = () => popup.close(true);

  // The drop-down hangs from the button's right edge, and never out of the window on the left.
  useLayoutEffect(() => {
    const panel = panelRef.current;
    const button = buttonRef.current;
    if (!popup.open || compact || !panel || !button) return;
    const rect = button.getBoundingClientRect();
    panel.style.top = `${rect.bottom + 2}px`;
    panel.style.left = `${Math.max(windowMargin, rect.right - panel.offsetWidth)}px`;
  }, [popup.open, compact]);

  const keyDown = (event: KeyboardEvent) => {
    if (event.key !== "Escape" || !popup.open) return;
    event.preventDefault();
    event.stopPropagation();
    close();
  };
  const menu = <MenuPanel label={label} items={items} onClose={close} />;
  return (
    <div ref={rootRef} className="relative inline-flex" onKeyDown={keyDown}>
      <button
        ref={buttonRef}
        type="button"
        data-testid="help-menu"
        aria-label={label}
        title={label}
        aria-haspopup="menu"
        aria-expanded={popup.open}
        aria-controls={popup.open ? id : undefined}
        onClick={popup.toggle}
        className="flex h-6 w-6 items-center justify-center rounded-full border border-ui-border text-sm font-semibold text-ui-fg hover:bg-ui-hover aria-expanded:bg-ui-hover focus-visible:outline-2 focus-visible:outline-offset-1 focus-visible:outline-ui-focus"
      >
        ?
      </button>
      {popup.open && compact ? (
        <BottomSheet onClose={close} testId="help-sheet">
          <div id={id} className="px-2 pb-2">
            {menu}
          </div>
        </BottomSheet>
      ) : null}
      {popup.open && !compact ? (
        <div ref={panelRef} id={id} className="fixed z-40 rounded border border-ui-border bg-ui-panel p-1 text-ui-fg shadow-lg">
          {menu}
        </div>
      ) : null}
    </div>
  );
}
