import { useLayoutEffect, useRef, type MouseEvent, type ReactNode } from "react";
import { galleryKeyDown, shownColumns } from "./galleryKeys";

export interface GalleryItem {
  readonly id: string;
  readonly label: string;
  readonly preview?: ReactNode;
  readonly disabled?: boolean;
}

export interface ItemGalleryProps {
  readonly label: string;
  readonly items: readonly GalleryItem[];
  /** The chosen item, when the gallery shows one as pressed. */
  readonly selected?: string | null;
  readonly onPick: (id: string) => void;
  readonly columns?: number;
  readonly itemClassName?: string;
  readonly hideLabels?: boolean;
  /**
   * Items are their preview alone, with no label and no frame of their own around it: for
   * galleries of small icons by the hundred, where every element counts at opening.
   */
  readonly previewOnly?: boolean;
  readonly disabled?: boolean;
  readonly autoFocus?: boolean;
  readonly onItemContextMenu?: (id: string, point: { readonly x: number; readonly y: number }) => void;
  /** As many columns of at least 5.5rem as fit the width. */
  readonly fill?: boolean;
}

/** A grid of pickable items with previews, moved through with the arrow keys. */
export function ItemGallery({
  label,
  items,
  selected,
  onPick,
  columns = 3,
  itemClassName,
  hideLabels = false,
  previewOnly = false,
  disabled = false,
  autoFocus = false,
  onItemContextMenu,
  fill = false,
}: ItemGalleryProps) {
  const grid = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    if (!autoFocus) return;
    const box = grid.current;
    const pressed = box?.querySelector<HTMLElement>('[data-gallery-item][aria-pressed="true"]:not(:disabled)');
    (pressed ?? box?.querySelector<HTMLElement>("[data-gallery-item]:not(:disabled)"))?.focus();
  }, [autoFocus]);

  const contextMenu = (event: MouseEvent<HTMLButtonElement>, id: string) => {
    if (!onItemContextMenu) return;
    event.preventDefault();
    event.stopPropagation();
    // From the keyboard the menu opens at the item's bottom-left corner.
    const fromKeyboard = event.button !== 2 && event.clientX === 0 && event.clientY === 0;
    const rect = event.currentTarget.getBoundingClientRect();
    onItemContextMenu(id, fromKeyboard ? { x: rect.left, y: rect.bottom } : { x: event.clientX, y: event.clientY });
  };
  return (
    <div
      ref={grid}
      role="group"
      aria-label={label}
      className={`grid gap-1 ${fill ? "w-full" : ""}`}
      style={{ gridTemplateColumns: fill ? "repeat(auto-fill, minmax(5.5rem, 1fr))" : `repeat(${Math.max(1, columns)}, auto)` }}
      onKeyDown={(event) => grid.current && galleryKeyDown(event, grid.current, fill ? shownColumns(grid.current) : columns)}
    >
      {items.map((item) => (
        <button
          key={item.id}
          type="button"
          data-gallery-item=""
          aria-label={item.label}
          title={item.label}
          aria-pressed={selected === undefined ? undefined : item.id === selected}
          disabled={disabled || item.disabled}
          onClick={() => onPick(item.id)}
          onContextMenu={(event) => contextMenu(event, item.id)}
          className={`flex flex-col items-center justify-center gap-0.5 overflow-clip rounded border border-transparent p-0.5 text-ui-fg hover:border-ui-border hover:bg-ui-hover aria-pressed:border-ui-focus aria-pressed:bg-ui-active focus-visible:outline-2 focus-visible:outline-offset-1 focus-visible:outline-ui-focus disabled:cursor-not-allowed disabled:opacity-40 ${fill ? "min-h-11" : ""} ${itemClassName ?? ""}`}
        >
          {previewOnly ? item.preview : <span className="flex min-h-0 w-full flex-1 items-center justify-center">{item.preview}</span>}
          {hideLabels || previewOnly ? null : <span className="w-full truncate text-center text-[10px] leading-tight">{item.label}</span>}
        </button>
      ))}
    </div>
  );
}
