// The texts of the time fields and their readers. A comma is accepted as the decimal point.

const trimZeros = (text: string) => (text.includes(".") ? text.replace(/\.?0+$/, "") : text);

/** Seconds of a duration or delay: "0.5", "1.25", "2". */
export function secondsText(ms: number): string {
  return trimZeros((Math.round(ms / 10) / 100).toFixed(2));
}

/** Milliseconds of a seconds text; none for anything but a finite non-negative number. */
export function readSeconds(text: string): number | undefined {
  const t = text.trim().replace(",", ".");
  if (!/^(\d+(\.\d*)?|\.\d+)$/.test(t)) return undefined;
  const seconds = Number(t);
  return Number.isFinite(seconds) ? Math.round(seconds * 1000) : undefined;
}

function clockText(ms: number, decimals: number): string {
  const minutes = Math.floor(ms / 60000);
  const seconds = (ms - minutes * 60000) / 1000;
  return `${String(minutes).padStart(2, "0")}:${seconds.toFixed(decimals).padStart(decimals + 3, "0")}`;
}

function readClock(text: string): number | undefined {
  const match = /^(?:(\d+):)?(\d+(?:\.\d*)?|\.\d+)$/.exec(text.trim().replace(",", "."));
  if (!match) return undefined;
  const ms = (Number(match[1] ?? 0) * 60 + Number(match[2])) * 1000;
  return Number.isFinite(ms) ? Math.round(ms) : undefined;
}

/** The advance-after time: "00:05.00". */
export const advanceText = (ms: number) => clockText(ms, 2);
export const readAdvance = readClock;

/** Trim and bookmark times of media: "00:05.000". */
export const mediaTimeText = (ms: number) => clockText(ms, 3);
export const readMediaTime = readClock;
