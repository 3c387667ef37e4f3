import { useInCompactStrip } from "../ui/CompactStripContext";
import { buttonTitle } from "./buttonTitle";
import { drawIcon, type ControlIcon } from "./ControlIcon";
import { controlLook } from "./look";

export interface RibbonButtonProps {
  readonly label: string;
  readonly icon?: ControlIcon;
  readonly size?: "small" | "large";
  readonly showLabel?: boolean;
  readonly pressed?: boolean;
  readonly disabled?: boolean;
  readonly shortcut?: string;
  readonly tooltip?: string;
  readonly onClick?: () => void;
}

/** A command button, large (icon over label) or small (icon and perhaps label), or its touch form in the compact strip. */
export function RibbonButton({
  label,
  icon,
  size = "small",
  showLabel = false,
  pressed,
  disabled = false,
  shortcut,
  tooltip,
  onClick,
}: RibbonButtonProps) {
  const strip = useInCompactStrip();
  const common = {
    type: "button" as const,
    "aria-label": label,
    "aria-pressed": pressed,
    disabled,
    onClick,
  };
  if (strip) {
    return (
      <button {...common} className={`flex min-h-11 min-w-11 flex-col items-center justify-center gap-0.5 px-1 ${controlLook}`}>
        {drawIcon(icon, 22)}
        <span className="whitespace-nowrap text-[10px] leading-tight">{label}</span>
      </button>
    );
  }
  const title = buttonTitle(label, shortcut, tooltip);
  if (size === "large") {
    return (
      <button
        {...common}
        title={title}
        className={`flex h-12 min-w-11 flex-col items-center justify-start gap-0.5 px-1 pt-1 ${controlLook}`}
      >
        {drawIcon(icon, 22)}
        <span className="whitespace-nowrap text-[11px] leading-tight">{label}</span>
      </button>
    );
  }
  return (
    <button {...common} title={title} className={`flex h-6 min-w-6 items-center justify-center gap-1 px-1 ${controlLook}`}>
      {drawIcon(icon, 16)}
      {showLabel || icon === undefined ? <span className="whitespace-nowrap text-xs">{label}</span> : null}
    </button>
  );
}
