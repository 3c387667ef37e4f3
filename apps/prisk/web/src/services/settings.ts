// The page's local settings: every key it keeps in the web view's local storage, validated on each
// read. Storage belongs to the page's origin and is shared by every window, so the values are small
// preferences and counters only. When storage is missing or an access throws (disabled, quota), a
// read gives the default and a write is skipped: no storage fault ever reaches the user.

export const settingKeys = {
  locale: "velkora.locale",
  keepAutosave: "velkora.keepAutosave",
  aiSettings: "velkora.ai.settings",
  reportInstance: "velkora.report.instance",
  reportNextAllowedAt: "velkora.report.nextAllowedAt",
  recentShapes: "velkora.prisk.recentShapes",
  notesSize: "velkora.prisk.notesSize",
  audienceScreen: "velkora.prisk.audienceScreen",
} as const;

export const notesSizes = [12, 14, 16, 18, 20, 24, 28, 32, 40] as const;
export type NotesSize = (typeof notesSizes)[number];
const defaultNotesSize: NotesSize = 18;
const recentShapesMax = 10;
const uuidV4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

function read(key: string): string | null {
  try {
    return globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function write(key: string, value: string | null): void {
  try {
    const storage = globalThis.localStorage;
    if (!storage) return;
    if (value === null) storage.removeItem(key);
    else storage.setItem(key, value);
  } catch {
    // Storage disabled or full: the choice lasts for this page only.
  }
}

/** The stored interface language when `isValid` accepts it; otherwise none. */
export function readLocale(isValid: (id: string) => boolean): string | null {
  const value = read(settingKeys.locale);
  return value !== null && isValid(value) ? value : null;
}

export function writeLocale(id: string): void {
  write(settingKeys.locale, id);
}

/**
 * Calls `listener` with the interface language another page of the program (another window)
 * stores from now on; answers the function that stops it.
 */
export function onLocaleStored(listener: (id: string) => void): () => void {
  const heard = (event: StorageEvent) => {
    if (event.key === settingKeys.locale && event.newValue !== null) listener(event.newValue);
  };
  globalThis.addEventListener?.("storage", heard);
  return () => globalThis.removeEventListener?.("storage", heard);
}

/** Autosave copies are kept unless the stored text is exactly "off". */
export function readKeepAutosave(): boolean {
  return read(settingKeys.keepAutosave) !== "off";
}

export function writeKeepAutosave(on: boolean): void {
  write(settingKeys.keepAutosave, on ? null : "off");
}

/**
 * The assistant's settings, passed through its own normaliser: `normalize` receives the parsed JSON
 * value, or undefined when nothing readable is stored, and returns the settings to use.
 */
export function readAiSettings<T>(normalize: (raw: unknown) => T): T {
  const text = read(settingKeys.aiSettings);
  if (text === null) return normalize(undefined);
  try {
    return normalize(JSON.parse(text) as unknown);
  } catch {
    return normalize(undefined);
  }
}

export function writeAiSettings<T>(settings: T, normalize: (raw: unknown) => T): void {
  write(settingKeys.aiSettings, JSON.stringify(normalize(settings)));
}

function newUuid(): string {
  const bytes = new Uint8Array(16);
  globalThis.crypto.getRandomValues(bytes);
  bytes[6] = ((bytes[6] ?? 0) & 0x0f) | 0x40;
  bytes[8] = ((bytes[8] ?? 0) & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/**
 * The id of this installation in problem reports. A missing or malformed value is replaced at once
 * by a new random one, so clearing the storage makes the next report come from a new installation.
 */
export function reportInstance(): string {
  const stored = read(settingKeys.reportInstance);
  if (stored !== null && uuidV4.test(stored)) return stored;
  const id = newUuid();
  write(settingKeys.reportInstance, id);
  return id;
}

/** Milliseconds since the epoch before which no problem report is sent; 0 when unset or invalid. */
export function readReportNextAllowedAt(): number {
  const text = read(settingKeys.reportNextAllowedAt);
  if (text === null || text.trim() === "") return 0;
  const value = Number(text);
  return Number.isFinite(value) ? value : 0;
}

export function writeReportNextAllowedAt(ms: number): void {
  if (!Number.isFinite(ms)) return;
  write(settingKeys.reportNextAllowedAt, String(Math.round(ms)));
}

/**
 * The recently used shape tools, most recent first, at most ten. The caller says which names it
 * still offers (`isKnown`); other names, non-text entries and unreadable text are dropped.
 */
export function readRecentShapes(isKnown: (name: string) => boolean): string[] {
  const text = read(settingKeys.recentShapes);
  if (text === null) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  const names: string[] = [];
  for (const entry of parsed) {
    if (typeof entry === "string" && isKnown(entry)) names.push(entry);
    if (names.length === recentShapesMax) break;
  }
  return names;
}

export function writeRecentShapes(names: readonly string[]): void {
  write(settingKeys.recentShapes, JSON.stringify(names.slice(0, recentShapesMax)));
}

export function readNotesSize(): NotesSize {
  const text = read(settingKeys.notesSize);
  const value = text === null ? NaN : Number(text);
  return notesSizes.find((size) => size === value) ?? defaultNotesSize;
}

export function writeNotesSize(size: NotesSize): void {
  write(settingKeys.notesSize, String(size));
}

/** "auto" (no stored choice), "primary", or the id of a display the shell reported. */
export function readAudienceScreen(): string {
  const text = read(settingKeys.audienceScreen);
  return text === null || text === "" ? "auto" : text;
}

export function writeAudienceScreen(screen: string): void {
  write(settingKeys.audienceScreen, screen === "auto" ? null : screen);
}
