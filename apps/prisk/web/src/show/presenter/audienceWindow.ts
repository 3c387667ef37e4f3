// Opening the audience window of a presenter view on the display chosen for it, and the link of
// a running presenter show: its id, its channel and its window.
import type { PresenterShell } from "../../host/bridge";
import type { Translator } from "../../services/i18n/catalogs";
import { readAudienceScreen } from "../../services/settings";
import { audienceLabel, newShowId, openPresenterChannel, type PresenterChannel } from "./channel";
import { listMonitors, pickAudienceMonitor } from "./monitors";

export interface AudienceWindow {
  /** The shell cannot tell whether the window is still open. */
  isOpen(): "unknown";
  close(): void;
}

export interface PresenterLink {
  readonly id: string;
  readonly sync: Promise<PresenterChannel<"presenter"> | undefined>;
  readonly window: Promise<AudienceWindow | undefined>;
}

/** The event an audience window closes on when its document window asks, whatever show it shows. */
export const closeAudienceEvent = "velkora-prisk-audience-close";

/** The display of the current window, as a point just inside its top-left corner. */
async function presenterPoint(shell: PresenterShell): Promise<{ x: number; y: number } | undefined> {
  try {
    const m = (await shell.invoke("plugin:window|current_monitor")) as {
      position?: { x?: unknown; y?: unknown };
      scaleFactor?: unknown;
    } | null;
    const x = m?.position?.x;
    const y = m?.position?.y;
    const scale = typeof m?.scaleFactor === "number" && m.scaleFactor > 0 ? m.scaleFactor : 1;
    return typeof x === "number" && typeof y === "number" ? { x: x / scale + 1, y: y / scale + 1 } : undefined;
  } catch {
    return undefined;
  }
}

const pause = (ms: number) => new Promise<void>((done) => setTimeout(done, ms));

/**
 * Opens the audience window at `address`: 960 × 540, or full screen at the origin of the display
 * picked for it. Undefined when the shell cannot open it.
 */
export async function openAudienceWindow(shell: PresenterShell, address: string, t: Translator): Promise<AudienceWindow | undefined> {
  const label = audienceLabel(shell.label);
  const emptied = shell.emitTo(label, closeAudienceEvent, null).catch(() => undefined);
  const [monitors, point] = await Promise.all([listMonitors(shell, t), presenterPoint(shell), emptied]);
  const monitor = pickAudienceMonitor(monitors, readAudienceScreen(), point);
  const request = {
    label,
    url: address,
    title: `Velkora Prisk – ${t("prisk.slideShow")}`,
    width: 960,
    height: 540,
    ...(monitor ? { x: monitor.x, y: monitor.y, fullscreen: true } : {}),
  };
  // A window of an earlier show that was asked to close may still be going.
  for (let attempt = 0; ; attempt++) {
    try {
      await shell.invoke("plugin:webview|create_webview_window", request);
      break;
    } catch (error) {
      if (attempt >= 10 || !String(error).includes("already exists")) return undefined;
      await pause(100);
    }
  }
  return {
    isOpen: () => "unknown",
    close: () => void shell.emitTo(label, closeAudienceEvent, null).catch(() => undefined),
  };
}

/** This page's address with the audience query of show `id`. */
export function audienceAddress(id: string, page: Pick<Location, "origin" | "pathname"> = location): string {
  return `${page.origin}${page.pathname}?audience=${id}`;
}

export function startPresenterLink(shell: PresenterShell, t: Translator): PresenterLink {
  const id = newShowId();
  let channel: PresenterChannel<"presenter"> | undefined;
  try {
    channel = openPresenterChannel(shell, id, "presenter", audienceLabel(shell.label));
  } catch {
    channel = undefined;
  }
  return {
    id,
    sync: Promise.resolve(channel),
    window: openAudienceWindow(shell, audienceAddress(id), t).catch(() => undefined),
  };
}
