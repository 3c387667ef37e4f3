import { useRef } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { useInCompactStrip } from "../ui/CompactStripContext";
import { Icon } from "../ui/Icon";
import { buttonTitle } from "./buttonTitle";
import { drawIcon, type ControlIcon } from "./ControlIcon";
import { controlLook } from "./look";
import type { MenuContent } from "./menuItems";
import { PopupPanel } from "./PopupPanel";
import { useControlPopup } from "./useControlPopup";

export interface SplitButtonProps {
  readonly label: string;
  readonly icon?: ControlIcon;
  readonly size?: "small" | "large";
  readonly showLabel?: boolean;
  readonly disabled?: boolean;
  readonly shortcut?: string;
  readonly tooltip?: string;
  readonly onClick: () => void;
  readonly menu: MenuContent;
  /** The arrow's name; "{label} options" by default. */
  readonly menuLabel?: string;
}

/** A main action beside an arrow that opens its menu; in the compact strip one button whose sheet starts with the main action. */
export function SplitButton({
  label,
  icon,
  size = "small",
  showLabel = false,
  disabled = false,
  shortcut,
  tooltip,
  onClick,
  menu,
  menuLabel,
}: SplitButtonProps) {
  const t = useTranslate();
  const strip = useInCompactStrip();
  const rootRef = useRef<HTMLDivElement>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  const triggerRef = useRef<HTMLButtonElement>(null);
  const popup = useControlPopup(disabled, { root: rootRef, popup: panelRef, trigger: triggerRef });
  const arrowName = menuLabel ?? t("ribbon.options", { label });
  const popupRole = typeof menu === "function" ? "dialog" : "menu";
  const arrowProps = {
    ref: triggerRef,
    type: "button" as const,
    "aria-haspopup": popupRole,
    "aria-expanded": popup.open,
    "aria-controls": popup.open ? popup.id : undefined,
    disabled,
    onClick: popup.toggle,
    onKeyDown: popup.onTriggerKeyDown,
  } as const;
  const close = () => popup.close(true);

  if (strip) {
    const head = (
      <button
        type="button"
        data-split-main=""
        onClick={() => {
          close();
          onClick();
        }}
        className="mb-2 flex min-h-11 w-full items-center gap-2 rounded border border-ui-border px-3 text-sm hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
      >
        {drawIcon(icon, 22)}
        <span>{label}</span>
      </button>
    );
    return (
      <div ref={rootRef} className="relative inline-flex" onKeyDown={popup.onKeyDown}>
        <button
          {...arrowProps}
          aria-haspopup="dialog"
          aria-label={label}
          data-split-menu={arrowName}
          className={`flex min-h-11 min-w-11 flex-col items-center justify-center gap-0.5 px-1 ${controlLook}`}
        >
          {drawIcon(icon, 22)}
          <span className="flex items-center gap-0.5 whitespace-nowrap text-[10px] leading-tight">
            {label}
            <Icon name="chevronDown" size={10} />
          </span>
        </button>
        {popup.open ? (
          <PopupPanel id={popup.id} label={arrowName} content={menu} head={head} anchor={rootRef} panel={panelRef} onClose={close} />
        ) : null}
      </div>
    );
  }

  const mainProps = { type: "button" as const, "aria-label": label, title: buttonTitle(label, shortcut, tooltip), disabled, onClick };
  const panel = popup.open ? (
    <PopupPanel id={popup.id} label={arrowName} content={menu} anchor={rootRef} panel={panelRef} onClose={close} />
  ) : null;
  if (size === "large") {
    return (
      <div ref={rootRef} className="relative inline-flex h-12 min-w-11 flex-col" onKeyDown={popup.onKeyDown}>
        <button {...mainProps} className={`flex h-7 w-full items-center justify-center ${controlLook}`}>
          {drawIcon(icon, 22)}
        </button>
        <button
          {...arrowProps}
          aria-label={arrowName}
          title={arrowName}
          className={`flex h-5 w-full items-center justify-center gap-0.5 px-1 ${controlLook}`}
        >
          <span className="whitespace-nowrap text-[11px] leading-tight">{label}</span>
          <Icon name="chevronDown" size={10} />
        </button>
        {panel}
      </div>
    );
  }
  return (
    <div ref={rootRef} className="relative inline-flex h-6 items-stretch" onKeyDown={popup.onKeyDown}>
      <button {...mainProps} className={`flex min-w-6 items-center justify-center gap-1 px-1 ${controlLook}`}>
        {drawIcon(icon, 16)}
        {showLabel || icon === undefined ? <span className="whitespace-nowrap text-xs">{label}</span> : null}
      </button>
      <button {...arrowProps} aria-label={arrowName} title={arrowName} className={`flex w-4 items-center justify-center ${controlLook}`}>
        <Icon name="chevronDown" size={12} />
      </button>
      {panel}
    </div>
  );
}
