// How the file browser shows entries: their order, which are listed, sizes and times.
import type { ConnectorEntry } from "../../model/connector";
import { dateTimeFormat, numberFormat } from "../../services/i18n/locale";
import { matchesExtensions } from "../../services/remote/paths";

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });

/** Folders first, then by name (numbers by value, case and accents ignored); files of other types only when asked. */
export function shownEntries(entries: readonly ConnectorEntry[], extensions: readonly string[], allFiles: boolean): ConnectorEntry[] {
  return entries
    .filter((e) => e.kind === "folder" || allFiles || matchesExtensions(e.name, extensions))
    .sort((a, b) => (a.kind === b.kind ? collator.compare(a.name, b.name) : a.kind === "folder" ? -1 : 1));
}

const units = ["KB", "MB", "GB", "TB"];

export function formatSize(size: number | null): string {
  if (size === null) return "";
  if (size < 1024) return `${numberFormat().format(size)} B`;
  let value = size / 1024;
  let unit = 0;
  while (value >= 1024 && unit < units.length - 1) {
    value /= 1024;
    unit++;
  }
  const digits = value < 10 ? 1 : 0;
  return `${numberFormat({ minimumFractionDigits: digits, maximumFractionDigits: digits }).format(value)} ${units[unit] ?? ""}`;
}

export function formatModified(modified: number | null): string {
  return modified === null ? "" : dateTimeFormat({ dateStyle: "medium", timeStyle: "short" }).format(modified);
}
