// The frame of a pane beside the stage: a titled column with its close button.
import type { ReactNode } from "react";
import { Icon } from "../../chrome/ui/Icon";
import { useTranslate } from "../../services/i18n/LocaleGate";

export interface SidePaneProps {
  readonly testId: string;
  /** The pane's name for assistive technology, and its heading unless `heading` says otherwise. */
  readonly label: string;
  readonly heading?: string;
  /** The pane's width, as a utility class. */
  readonly width: string;
  /** Whether the whole pane scrolls, or only a part of it that says so. */
  readonly scrolls: boolean;
  readonly onClose: () => void;
  readonly children?: ReactNode;
}

export function SidePane({ testId, label, heading = label, width, scrolls, onClose, children }: SidePaneProps) {
  const t = useTranslate();
  return (
    <aside
      data-testid={testId}
      aria-label={label}
      className={`flex ${width} shrink-0 flex-col ${scrolls ? "overflow-y-auto" : "overflow-hidden"} border-l border-ui-border bg-ui-panel`}
    >
      <div className="flex items-center justify-between px-3 py-2">
        <h2 className="text-sm font-semibold">{heading}</h2>
        <button
          type="button"
          aria-label={t("common.close")}
          title={t("common.close")}
          onClick={onClose}
          className="rounded p-0.5 hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
        >
          <Icon name="close" size={14} />
        </button>
      </div>
      {children}
    </aside>
  );
}
