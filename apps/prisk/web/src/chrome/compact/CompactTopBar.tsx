import { useRef, useState, type ReactNode } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { Icon } from "../ui/Icon";
import type { UndoState } from "../ribbon/types";
import { MoreSheet } from "./MoreSheet";

export interface CompactTopBarProps {
  readonly documentTitle?: string | undefined;
  readonly accent: string;
  /** The File button, when the window has a backstage. */
  readonly file?: { readonly open: boolean; readonly onOpen: () => void } | undefined;
  readonly undo?: UndoState | undefined;
  readonly rightSlot?: ReactNode;
  readonly onOptions?: (() => void) | undefined;
  readonly onReport?: (() => void) | undefined;
}

const iconButton =
  "flex h-11 w-11 shrink-0 items-center justify-center rounded text-ui-fg hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus disabled:opacity-40";

/** The compact layout's top bar: File, the title, undo and redo, the extra buttons and More. */
export function CompactTopBar({ documentTitle, accent, file, undo, rightSlot, onOptions, onReport }: CompactTopBarProps) {
  const t = useTranslate();
  const [more, setMore] = useState(false);
  const moreButton = useRef<HTMLButtonElement>(null);
  const closeMore = () => {
    setMore(false);
    moreButton.current?.focus();
  };
  return (
    <header data-testid="compact-topbar" className="vk-touch flex h-11 shrink-0 items-center gap-1 border-b border-ui-border bg-ui-panel">
      {file ? (
        <button
          type="button"
          data-testid="compact-file"
          aria-label={t("ribbon.file")}
          aria-haspopup="dialog"
          aria-expanded={file.open}
          onClick={file.onOpen}
          className="flex h-11 w-11 shrink-0 items-center justify-center text-white focus-visible:outline-2 focus-visible:-outline-offset-2 focus-visible:outline-white"
          style={{ background: accent }}
        >
          <Icon name="menu" size={20} />
        </button>
      ) : null}
      <span data-testid="compact-title" className="min-w-0 flex-1 truncate px-2 font-medium">
        {documentTitle || t("doc.untitled")}
      </span>
      {undo ? (
        <>
          <button
            type="button"
            data-testid="compact-undo"
            aria-label={t("group.undo")}
            disabled={!undo.canUndo}
            onClick={undo.onUndo}
            className={iconButton}
          >
            <Icon name="undo" size={20} />
          </button>
          <button
            type="button"
            data-testid="compact-redo"
            aria-label={t("cmd.redo")}
            disabled={!undo.canRedo}
            onClick={undo.onRedo}
            className={iconButton}
          >
            <Icon name="redo" size={20} />
          </button>
        </>
      ) : null}
      {rightSlot}
      <button
        ref={moreButton}
        type="button"
        data-testid="compact-more"
        aria-label={t("compact.more")}
        aria-haspopup="dialog"
        aria-expanded={more}
        onClick={() => setMore((was) => !was)}
        className={iconButton}
      >
        <Icon name="more" size={20} />
      </button>
      {more ? <MoreSheet onClose={closeMore} onOptions={onOptions} onReport={onReport} /> : null}
    </header>
  );
}
