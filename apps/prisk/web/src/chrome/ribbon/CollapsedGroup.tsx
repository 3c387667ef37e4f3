import { useRef, type KeyboardEvent, type MouseEvent } from "react";
import { Icon } from "../ui/Icon";
import { useDropdownPlacement } from "../ui/useDropdownPlacement";
import { usePopup } from "../ui/usePopup";
import { isCommandClick } from "./commandClick";
import { GroupBody } from "./GroupBody";
import type { RibbonGroup } from "./types";

/** A group that did not fit: a button with its label that drops its items down below it. */
export function CollapsedGroup({ group }: { readonly group: RibbonGroup }) {
  const root = useRef<HTMLDivElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const popup = usePopup(false, true, { root, popup: panel, trigger: button });
  const { open, close } = popup;

  useDropdownPlacement(open, panel, button);

  const keyDown = (event: KeyboardEvent) => {
    if (event.key !== "Escape" || !open || event.defaultPrevented) return;
    event.preventDefault();
    event.stopPropagation();
    close(true);
  };
  const click = (event: MouseEvent) => {
    if (panel.current && isCommandClick(event.target, panel.current)) close();
  };
  return (
    <div
      ref={root}
      data-ribbon-group=""
      data-collapsed-group=""
      className="flex shrink-0 border-r border-ui-border px-1"
      onKeyDown={keyDown}
    >
      <button
        ref={button}
        type="button"
        aria-haspopup="true"
        aria-expanded={open}
        title={group.label}
        onClick={popup.toggle}
        className="flex h-full min-w-11 flex-col items-center justify-center gap-0.5 rounded px-1 text-ui-fg hover:bg-ui-hover aria-expanded:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
      >
        <span className="whitespace-nowrap text-[11px] leading-tight">{group.label}</span>
        <Icon name="chevronDown" size={12} />
      </button>
      {open ? (
        <div
          ref={panel}
          data-testid="ribbon-group-popup"
          className="fixed z-40 flex h-[66px] rounded-b border border-ui-border bg-ui-panel px-1 pt-1 text-ui-fg shadow-lg"
          onClick={click}
        >
          <GroupBody group={group} />
        </div>
      ) : null}
    </div>
  );
}
