// The displays of a show: what the shell lists, which one the audience window goes to, and the
// swap of the two windows' displays.
import type { PresenterShell } from "../../host/bridge";
import type { Translator } from "../../services/i18n/catalogs";

export interface ShowMonitor {
  readonly id: string;
  readonly label: string;
  readonly primary: boolean;
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/** "auto", "primary" or the id of a listed monitor. */
export type MonitorChoice = string;

const isNumber = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);

/** The shell's displays as show monitors; an empty list when the command fails. */
export async function listMonitors(shell: Pick<PresenterShell, "invoke">, t: Translator): Promise<ShowMonitor[]> {
  let answer: unknown;
  try {
    answer = await shell.invoke("show_monitors");
  } catch {
    return [];
  }
  if (!Array.isArray(answer)) return [];
  return answer.flatMap((entry: unknown): ShowMonitor[] => {
    if (typeof entry !== "object" || entry === null) return [];
    const m = entry as Record<string, unknown>;
    const { index, x, y, width, height } = m;
    if (!isNumber(index) || !isNumber(x) || !isNumber(y) || !isNumber(width) || !isNumber(height)) return [];
    const name = typeof m["name"] === "string" ? m["name"].trim() : "";
    return [
      {
        id: String(index),
        label: name === "" ? t("prisk.monitor.n", { n: index + 1 }) : name,
        primary: m["primary"] === true,
        x,
        y,
        width,
        height,
      },
    ];
  });
}

const contains = (m: ShowMonitor, p: { x: number; y: number }) => p.x >= m.x && p.x < m.x + m.width && p.y >= m.y && p.y < m.y + m.height;

/**
 * The display of the audience window: the primary one for "primary", the chosen one by id, else
 * (or when that is not listed) with two displays or more the first that is not the presenter's.
 */
export function pickAudienceMonitor(
  monitors: readonly ShowMonitor[],
  choice: MonitorChoice,
  presenter: { x: number; y: number } | undefined,
): ShowMonitor | undefined {
  if (monitors.length === 0) return undefined;
  const chosen =
    choice === "primary" ? monitors.find((m) => m.primary) : choice === "auto" ? undefined : monitors.find((m) => m.id === choice);
  if (chosen) return chosen;
  if (monitors.length < 2) return undefined;
  const own = presenter ? monitors.find((m) => contains(m, presenter)) : monitors.find((m) => m.primary);
  return monitors.find((m) => m !== own);
}

/** The name of a choice on the Monitors menu; "Automatic" for a stored display no longer listed. */
export function choiceName(choice: MonitorChoice, monitors: readonly ShowMonitor[], t: Translator): string {
  if (choice === "primary") return t("prisk.monitor.primary");
  return monitors.find((m) => m.id === choice)?.label ?? t("prisk.monitor.auto");
}

/** A menu entry's text: the display's label and its size. */
export const monitorEntry = (m: ShowMonitor) => `${m.label} (${Math.round(m.width)} × ${Math.round(m.height)})`;

/** Swaps the displays of the presenter and the audience window; false when the shell could not. */
export async function swapDisplays(shell: Pick<PresenterShell, "invoke">): Promise<boolean> {
  try {
    return (await shell.invoke("show_swap_displays")) === true;
  } catch {
    return false;
  }
}
