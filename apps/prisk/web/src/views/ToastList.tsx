// The page's failures, bottom right above the status bar: one alert box per message, each gone
// six seconds after the list last changed, or at once when dismissed. A failed open or save stays
// until it is dismissed, with its technical text under "Details" and, for a save, Save As.
import { useEffect } from "react";
import type { Toast } from "../store/EditorState";
import { translate } from "../services/i18n/locale";

export type { Toast };

export const toastLifetimeMs = 6000;

export interface ToastListProps {
  readonly toasts: readonly Toast[];
  readonly dismiss: (id: number) => void;
  /** Save As, offered by the message of a failed save. */
  readonly onSaveAs?: () => void;
}

export function ToastList({ toasts, dismiss, onSaveAs }: ToastListProps) {
  useEffect(() => {
    const passing = toasts.filter((toast) => toast.sticky !== true);
    if (passing.length === 0) return;
    const timers = passing.map((toast) => setTimeout(() => dismiss(toast.id), toastLifetimeMs));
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
          <div className="flex min-w-0 flex-1 flex-col gap-1">
            <span className="break-words">{toast.message}</span>
            {toast.offerSaveAs && onSaveAs ? (
              <button
                type="button"
                data-testid="toast-save-as"
                className="self-start rounded border border-red-400 px-2 py-0.5 font-medium hover:bg-red-100 dark:hover:bg-red-900"
                onClick={() => {
                  dismiss(toast.id);
                  onSaveAs();
                }}
              >
                {translate("backstage.saveAs")}
              </button>
            ) : null}
            {toast.detail !== undefined ? (
              <details data-testid="toast-details" className="text-xs opacity-80">
                <summary className="cursor-pointer">{translate("prisk.file.details")}</summary>
                <span className="break-all">{toast.detail}</span>
              </details>
            ) : null}
          </div>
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
