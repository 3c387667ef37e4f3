import { useMemo, useState } from "react";
import { HelpMenu } from "../chrome/shortcuts/HelpMenu";
import { ShortcutHelpDialog } from "../chrome/shortcuts/ShortcutHelpDialog";
import type { ShortcutEntry, ShortcutMap } from "../chrome/shortcuts/ShortcutMap";
import { useShortcuts } from "../chrome/shortcuts/useShortcuts";
import { useTranslate } from "../services/i18n/LocaleGate";

/**
 * The window's help: the "?" menu in the top-right corner and the window's keyboard shortcuts,
 * whose list Mod+/ opens.
 */
export function WindowHelp() {
  const t = useTranslate();
  const [open, setOpen] = useState(false);
  const shortcuts: ShortcutMap = useMemo(
    () => new Map<string, ShortcutEntry>([["Mod+/", { label: t("shortcuts.title"), run: () => setOpen(true) }]]),
    [t],
  );
  useShortcuts(shortcuts);
  return (
    <>
      <div className="absolute right-2 top-2 z-10">
        <HelpMenu />
      </div>
      <ShortcutHelpDialog open={open} onClose={() => setOpen(false)} shortcuts={shortcuts} />
    </>
  );
}
