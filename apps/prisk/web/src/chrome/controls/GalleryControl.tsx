import { useCompactLayout } from "../ui/compactLayout";
import { useInCompactStrip } from "../ui/CompactStripContext";
import type { ControlIcon } from "./ControlIcon";
import { ItemGallery, type GalleryItem, type ItemGalleryProps } from "./ItemGallery";
import { MenuButton } from "./MenuButton";

export interface GalleryControlProps {
  readonly label: string;
  readonly items: readonly GalleryItem[];
  readonly selected?: string | null;
  readonly onSelect: (id: string) => void;
  readonly columns?: number;
  /** "inline" shows the gallery in the ribbon itself; "dropdown" behind a menu button. */
  readonly variant?: "inline" | "dropdown";
  readonly icon?: ControlIcon;
  readonly size?: "small" | "large";
  readonly disabled?: boolean;
  readonly itemClassName?: string;
  readonly hideLabels?: boolean;
  readonly autoFocus?: boolean;
  readonly onItemContextMenu?: ItemGalleryProps["onItemContextMenu"];
}

/** A gallery in the ribbon: inline in the wide ribbon, else a menu button whose panel holds it. */
export function GalleryControl({
  label,
  items,
  selected,
  onSelect,
  columns,
  variant = "inline",
  icon,
  size = "large",
  disabled = false,
  itemClassName,
  hideLabels,
  autoFocus,
  onItemContextMenu,
}: GalleryControlProps) {
  const strip = useInCompactStrip();
  const compact = useCompactLayout();
  const shared = { label, items, selected, disabled, hideLabels, onItemContextMenu };
  if (variant === "inline" && !strip) {
    return (
      <ItemGallery
        {...shared}
        onPick={onSelect}
        columns={columns ?? Math.max(1, items.length)}
        itemClassName={itemClassName ?? "h-12 w-14"}
        autoFocus={autoFocus}
        fill={compact}
      />
    );
  }
  return (
    <MenuButton
      label={label}
      icon={icon}
      size={size}
      disabled={disabled}
      menu={(close) => (
        <ItemGallery
          {...shared}
          onPick={(id) => {
            close();
            onSelect(id);
          }}
          columns={columns ?? 3}
          itemClassName={itemClassName ?? "h-20 w-24"}
          autoFocus
          fill={compact}
        />
      )}
    />
  );
}
