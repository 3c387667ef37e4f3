import { useEffect } from "react";
import { CompactShell } from "../compact/CompactShell";
import { installLongPress } from "../compact/longPress";
import { useCompactLayout } from "../ui/compactLayout";
import { installTooltipGuard } from "../ui/tooltipGuard";
import { Ribbon } from "./Ribbon";
import type { RibbonProps } from "./types";

/**
 * The window's commands: the desktop ribbon, or the compact shell in the compact layout; touch long
 * presses open context menus in both, and the page's tooltips give way to what their controls open.
 */
export function RibbonShell(props: RibbonProps) {
  const compact = useCompactLayout();
  useEffect(() => installLongPress(), []);
  useEffect(() => installTooltipGuard(), []);
  return compact ? <CompactShell {...props} /> : <Ribbon {...props} />;
}
