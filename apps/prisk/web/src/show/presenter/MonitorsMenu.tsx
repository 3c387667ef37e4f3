// The Slide Show tab's Monitors menu: which display the audience window of a presenter view
// opens on, automatic by default; the displays are read once when the menu is built.
import { useEffect, useState } from "react";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { readAudienceScreen, writeAudienceScreen } from "../../services/settings";
import { choiceName, listMonitors, monitorEntry, type ShowMonitor } from "./monitors";
import { usePresenterShell } from "./shellContext";

export function MonitorsMenu() {
  const t = useTranslate();
  const shell = usePresenterShell();
  const [monitors, setMonitors] = useState<readonly ShowMonitor[]>([]);
  const [choice, setChoice] = useState(() => readAudienceScreen());
  useEffect(() => {
    if (!shell) return;
    let live = true;
    void listMonitors(shell, t).then((list) => {
      if (live) setMonitors(list);
    });
    return () => {
      live = false;
    };
  }, [shell]); // eslint-disable-line react-hooks/exhaustive-deps
  const listed = choice === "auto" || choice === "primary" || monitors.some((m) => m.id === choice);
  const current = listed ? choice : "auto";
  const choose = (value: string) => {
    writeAudienceScreen(value);
    setChoice(value);
  };
  const entries: MenuEntry[] = [
    { id: "monitor-auto", label: t("prisk.monitor.auto"), checked: current === "auto", onSelect: () => choose("auto") },
    { id: "monitor-primary", label: t("prisk.monitor.primary"), checked: current === "primary", onSelect: () => choose("primary") },
    ...monitors.map((m) => ({ id: `monitor-${m.id}`, label: monitorEntry(m), checked: current === m.id, onSelect: () => choose(m.id) })),
  ];
  return (
    <MenuButton
      label={t("prisk.monitor.label", { name: choiceName(current, monitors, t) })}
      tooltip={t("prisk.monitor.tip")}
      showLabel
      menu={entries}
    />
  );
}
