import { useRef } from "react";
import { Icon } from "../ui/Icon";
import { useInCompactStrip } from "../ui/CompactStripContext";
import { drawIcon, type ControlIcon } from "./ControlIcon";
import { controlLook } from "./look";
import type { MenuContent } from "./menuItems";
import { PopupPanel } from "./PopupPanel";
import { useControlPopup } from "./useControlPopup";

export interface MenuButtonProps {
  readonly label: string;
  readonly icon?: ControlIcon;
  readonly size?: "small" | "large";
  readonly showLabel?: boolean;
  readonly disabled?: boolean;
  readonly tooltip?: string;
  readonly menu: MenuContent;
}

/** A button that opens a menu, or a panel of its own, below it or in a bottom sheet. */
export function MenuButton({ label, icon, size = "small", showLabel = false, disabled = false, tooltip, menu }: MenuButtonProps) {
  const strip = useInCompactStrip();
  const rootRef = useRef<HTMLDivElement>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  const triggerRef = useRef<HTMLButtonElement>(null);
  const popup = useControlPopup(disabled, { root: rootRef, popup: panelRef, trigger: triggerRef });
  let look: string;
  let face: React.ReactNode;
  if (strip) {
    look = "flex min-h-11 min-w-11 flex-col items-center justify-center gap-0.5 px-1";
    face = (
      <>
        {drawIcon(icon, 22)}
        <span className="flex items-center gap-0.5 whitespace-nowrap text-[10px] leading-tight">
          {label}
          <Icon name="chevronDown" size={10} />
        </span>
      </>
    );
  } else if (size === "large") {
    look = "flex h-12 min-w-11 flex-col items-center justify-start gap-0.5 px-1 pt-1";
    face = (
      <>
        {drawIcon(icon, 22)}
        <span className="flex items-center gap-0.5 whitespace-nowrap text-[11px] leading-tight">
          {label}
          <Icon name="chevronDown" size={10} />
        </span>
      </>
    );
  } else {
    look = "flex h-6 min-w-6 items-center justify-center gap-0.5 px-1";
    face = (
      <>
        {drawIcon(icon, 16)}
        {showLabel || icon === undefined ? <span className="whitespace-nowrap text-xs">{label}</span> : null}
        <Icon name="chevronDown" size={12} />
      </>
    );
  }
  return (
    <div ref={rootRef} className="relative inline-flex" onKeyDown={popup.onKeyDown}>
      <button
        ref={triggerRef}
        type="button"
        aria-label={label}
        title={strip ? undefined : tooltip || label}
        aria-haspopup={typeof menu === "function" ? "dialog" : "menu"}
        aria-expanded={popup.open}
        aria-controls={popup.open ? popup.id : undefined}
        disabled={disabled}
        onClick={popup.toggle}
        onKeyDown={popup.onTriggerKeyDown}
        className={`${look} ${controlLook}`}
      >
        {face}
      </button>
      {popup.open ? (
        <PopupPanel id={popup.id} label={label} content={menu} anchor={rootRef} panel={panelRef} onClose={() => popup.close(true)} />
      ) : null}
    </div>
  );
}
