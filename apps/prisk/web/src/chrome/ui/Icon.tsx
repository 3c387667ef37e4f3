import { formatIconPaths, iconPaths, listIconPaths, type FormatIconName, type IconName, type ListIconName } from "./iconPaths";

interface LineIconProps {
  readonly d: string;
  readonly faint?: string;
  readonly size: number;
  readonly stroke: number;
}

function LineIcon({ d, faint, size, stroke }: LineIconProps) {
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 20 20"
      fill="none"
      stroke="currentColor"
      strokeWidth={stroke}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      className="shrink-0"
    >
      {faint ? <path d={faint} strokeDasharray="1.5 2" opacity={0.4} /> : null}
      {d ? <path d={d} /> : null}
    </svg>
  );
}

/** A line icon of the interface set, in the current text colour, hidden from assistive technology. */
export function Icon({ name, size = 16 }: { readonly name: IconName; readonly size?: number }) {
  return <LineIcon d={iconPaths[name]} size={size} stroke={1.5} />;
}

/** A line icon of the formatting controls' set. */
export function FormatIcon({ name, size = 16 }: { readonly name: FormatIconName; readonly size?: number }) {
  const drawing: { d: string; faint?: string } = formatIconPaths[name];
  return <LineIcon d={drawing.d} size={size} stroke={1.6} {...(drawing.faint ? { faint: drawing.faint } : {})} />;
}

/** One of the list buttons' icons. */
export function ListIcon({ name, size = 16 }: { readonly name: ListIconName; readonly size?: number }) {
  return <LineIcon d={listIconPaths[name]} size={size} stroke={1.6} />;
}
