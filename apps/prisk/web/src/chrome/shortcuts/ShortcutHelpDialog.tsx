import { useTranslate } from "../../services/i18n/LocaleGate";
import { ModalDialog } from "../ui/ModalDialog";
import { formatShortcut } from "../ui/shortcutText";
import { shortcutGroups, type ShortcutMap, type ShortcutRow } from "./ShortcutMap";

export interface ShortcutHelpDialogProps {
  readonly open: boolean;
  readonly onClose: () => void;
  readonly shortcuts: ShortcutMap;
  /** Rows for keys that no map runs (the stage's own, for instance). */
  readonly extra?: readonly ShortcutRow[];
}

/** The list of keyboard shortcuts, one section per group. */
export function ShortcutHelpDialog({ open, onClose, shortcuts, extra }: ShortcutHelpDialogProps) {
  const t = useTranslate();
  // The list is built only when shown: the root renders the dialog closed on every change.
  if (!open) return null;
  return (
    <ModalDialog open={open} title={t("shortcuts.title")} onClose={onClose}>
      <div data-testid="shortcut-help" className="flex max-h-[24rem] flex-col gap-3 overflow-y-auto pr-1">
        {shortcutGroups(shortcuts, extra).map(({ group, rows }) => (
          <section key={group ?? ""} aria-label={group ?? t("shortcuts.general")}>
            <h3 className="mb-1 text-xs font-medium text-ui-muted">{group ?? t("shortcuts.general")}</h3>
            <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-0.5 text-sm">
              {rows.map((row) => (
                <div key={`${row.combo} ${row.label}`} className="contents">
                  <dt className="font-mono text-xs leading-5">{formatShortcut(row.combo)}</dt>
                  <dd className="m-0">{row.label}</dd>
                </div>
              ))}
            </dl>
          </section>
        ))}
      </div>
      <div className="mt-3 flex justify-end">
        <button
          type="button"
          onClick={onClose}
          className="rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
        >
          {t("common.close")}
        </button>
      </div>
    </ModalDialog>
  );
}
