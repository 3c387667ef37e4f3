import type { ReactNode } from "react";
import { useInCompactStrip } from "../ui/CompactStripContext";
import { controlLook } from "./look";

export interface ToggleIconButtonProps {
  readonly label: string;
  readonly pressed: boolean;
  readonly disabled?: boolean;
  /** The icon drawn at the size the form asks for. */
  readonly icon: (size: number) => ReactNode;
  readonly onClick: () => void;
}

/** A 28 px square toggle with its icon; in the compact strip a 44 px button with the label under the icon. */
export function ToggleIconButton({ label, pressed, disabled = false, icon, onClick }: ToggleIconButtonProps) {
  const strip = useInCompactStrip();
  return (
    <button
      type="button"
      aria-label={label}
      title={strip ? undefined : label}
      aria-pressed={pressed}
      disabled={disabled}
      onClick={onClick}
      className={`${strip ? "flex min-h-11 min-w-11 flex-col gap-0.5 px-1" : "flex h-7 w-7"} items-center justify-center ${controlLook}`}
    >
      {icon(strip ? 20 : 16)}
      {strip ? <span className="whitespace-nowrap text-[10px] leading-tight">{label}</span> : null}
    </button>
  );
}
