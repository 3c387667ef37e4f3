// The page-wide flag of a running PDF export.

let busy = false;
const listeners = new Set<() => void>();

export function isPdfBusy(): boolean {
  return busy;
}

export function subscribePdfBusy(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function setPdfBusy(value: boolean): void {
  if (busy === value) return;
  busy = value;
  for (const listener of [...listeners]) listener();
}
