import { useEffect, useRef, type KeyboardEvent, type ReactNode } from "react";
import { moveFocus } from "./arrowMove";

export interface MenuListItem<T> {
  readonly value: T;
  readonly label: string;
  readonly icon?: ReactNode;
  readonly testId?: string;
}

export interface MenuListProps<T> {
  readonly items: readonly MenuListItem<T>[];
  readonly label: string;
  readonly onPick: (value: T) => void;
}

/** A vertical list of menu buttons; the first takes the focus, Up and Down wrap around. */
export function MenuList<T>({ items, label, onPick }: MenuListProps<T>) {
  const list = useRef<HTMLDivElement>(null);
  useEffect(() => {
    list.current?.querySelector<HTMLElement>("[role=menuitem]")?.focus();
  }, []);
  const keyDown = (event: KeyboardEvent) => {
    const buttons = [...(list.current?.querySelectorAll<HTMLElement>("[role=menuitem]") ?? [])];
    if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
    if (moveFocus(event.key, buttons, { edge: "wrap" })) event.preventDefault();
  };
  return (
    <div ref={list} role="menu" aria-label={label} className="flex min-w-[10rem] flex-col py-0.5" onKeyDown={keyDown}>
      {items.map((item, index) => (
        <button
          key={index}
          type="button"
          role="menuitem"
          data-testid={item.testId}
          onClick={() => onPick(item.value)}
          className="flex items-center gap-2 rounded px-2 py-1 text-left text-sm hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
        >
          <span className="flex w-4 shrink-0 justify-center">{item.icon}</span>
          <span className="truncate">{item.label}</span>
        </button>
      ))}
    </div>
  );
}
