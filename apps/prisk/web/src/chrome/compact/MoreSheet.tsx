import { useTranslate } from "../../services/i18n/LocaleGate";
import { pressShortcut } from "../shortcuts/pressShortcut";
import { LanguageSelect } from "../ui/LanguageSelect";
import { MenuList, type MenuListItem } from "../ui/MenuList";
import { SheetDialog } from "../ui/SheetDialog";

export interface MoreSheetProps {
  readonly onClose: () => void;
  /** The assistant's settings, when the window has an assistant. */
  readonly onOptions?: (() => void) | undefined;
  /** The problem-report dialog, when the window offers it. */
  readonly onReport?: (() => void) | undefined;
}

/** The compact layout's other commands: options, the shortcut list, problem reports and the language. */
export function MoreSheet({ onClose, onOptions, onReport }: MoreSheetProps) {
  const t = useTranslate();
  const label = t("compact.moreSheet");
  const entries: [string, string, (() => void) | undefined][] = [
    ["options", t("backstage.options"), onOptions],
    ["shortcuts", t("shortcuts.title"), () => void pressShortcut("Mod+/")],
    ["report", t("report.menu"), onReport],
  ];
  const items: MenuListItem<() => void>[] = entries.flatMap(([id, text, run]) =>
    run ? [{ value: run, label: text, testId: `compact-more-${id}` }] : [],
  );
  return (
    <SheetDialog label={label} onClose={onClose} testId="compact-more-sheet">
      <MenuList
        items={items}
        label={label}
        onPick={(run) => {
          onClose();
          run();
        }}
      />
      <div className="mt-1 border-t border-ui-border px-2 py-2">
        <LanguageSelect className="[&_select]:min-h-11" />
      </div>
    </SheetDialog>
  );
}
