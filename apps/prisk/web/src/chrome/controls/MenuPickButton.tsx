import type { ReactNode } from "react";
import { MenuList } from "../ui/MenuList";
import { PopoverButton } from "../ui/PopoverButton";

export interface MenuPickButtonProps<T> {
  readonly label: string;
  readonly disabled?: boolean;
  readonly trigger: ReactNode;
  readonly items: readonly { readonly value: T; readonly icon?: ReactNode; readonly label: string }[];
  readonly onSelect: (value: T) => void;
}

/** A button that picks one value from a short menu; picking closes the menu. */
export function MenuPickButton<T>({ label, disabled = false, trigger, items, onSelect }: MenuPickButtonProps<T>) {
  return (
    <PopoverButton label={label} disabled={disabled} trigger={trigger} role="menu">
      {(close) => (
        <MenuList
          label={label}
          items={items}
          onPick={(value) => {
            close();
            onSelect(value);
          }}
        />
      )}
    </PopoverButton>
  );
}
