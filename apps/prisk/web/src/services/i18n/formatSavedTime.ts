/**
 * When a document was last saved, as the status bar shows it: "14:05" on the same calendar day as
 * `now`, otherwise day, short month and time ("3 Mar 14:05"), in the given language tag.
 */
export function formatSavedTimeIn(tag: string, timestamp: number, now: number): string {
  const date = new Date(timestamp);
  const today = new Date(now);
  const time = new Intl.DateTimeFormat(tag, { hour: "2-digit", minute: "2-digit" }).format(date);
  const sameDay = date.getFullYear() === today.getFullYear() && date.getMonth() === today.getMonth() && date.getDate() === today.getDate();
  if (sameDay) return time;
  const month = new Intl.DateTimeFormat(tag, { month: "short" }).format(date);
  return `${date.getDate()} ${month} ${time}`;
}
