// The page's failures, bottom right above the status bar: one alert box per message, each gone
// six seconds after the list last changed, or at once when dismissed.
import { useEffect } from "react";
import { translate } from "../services/i18n/locale";

export interface Toast {
  readonly id: number;
  readonly message: string;
}

export const toastLifetimeMs = 6000;

export function ToastList({ toasts, dismiss }: { readonly toasts: readonly Toast[]; readonly dismiss: (id: number) => void }) {
  useEffect(() => {
    if (toasts.length === 0) return;
    const timers = toasts.map((toast) => setTimeout(() => dismiss(toast.id), toastLifetimeMs));
    return () => timers.forEach(clearTimeout);
  }, [toasts, dismiss]);
  const label = translate("cmd.dismiss");
  return (
    <ul data-testid="toasts" className="pointer-events-none fixed right-3 bottom-8 z-50 flex max-w-md flex-col gap-2">
      {toasts.map((toast) => (
        <li
          key={toast.id}
          role="alert"
          data-testid="toast"
          className="pointer-events-auto flex items-start gap-2 rounded border border-red-300 bg-red-50 px-3 py-2 text-sm text-red-900 shadow dark:border-red-800 dark:bg-red-950 dark:text-red-100"
        >
          <span className="flex-1 break-words">{toast.message}</span>
          <button
            type="button"
            aria-label={label}
            title={label}
            className="leading-none opacity-70 hover:opacity-100"
            onClick={() => dismiss(toast.id)}
          >
            ×
          </button>
        </li>
      ))}
    </ul>
  );
}
