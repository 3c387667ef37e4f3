// Line drawings of the chart buttons, in the interface icons' 20-unit grid and stroke.
import type { ControlIcon } from "../../chrome/controls/ControlIcon";

const drawings = {
  chart: "M3 17h14 M5 17V9 M9 17V4 M13 17v-6 M17 17V7",
  element: "M3 17h10 M5 17v-6 M9 17V7 M15 3v6 M12 6h6",
  layout: "M3 3h14v14H3z M3 7h14 M11 7v10",
  colors: "M4 16V9 M8 16V5 M12 16v-8 M16 16V7 M3 16h14",
  styles: "M3 3h6v6H3z M11 3h6v6h-6z M3 11h6v6H3z M11 11h6v6h-6z",
  switch: "M4 6h10l-3-3 M16 14H6l3 3",
  data: "M3 3h14v14H3z M3 7h14 M3 11h14 M7 3v14",
  type: "M3 17h14 M5 17v-5 M9 17V8 M12 5l5 5-5 5",
  reset: "M4 10a6 6 0 1 0 2-4.5 M4 3v3h3",
  pane: "M3 3h14v14H3z M12 3v14",
} as const;

export type ChartIconName = keyof typeof drawings;

export function chartIcon(name: ChartIconName): ControlIcon {
  return (size) => (
    <svg
      width={size}
      height={size}
      viewBox="0 0 20 20"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.5}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      className="shrink-0"
    >
      <path d={drawings[name]} />
    </svg>
  );
}
