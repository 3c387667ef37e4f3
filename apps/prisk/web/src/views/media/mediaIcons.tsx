// The Media group's icons: a film frame with a play mark, and a loudspeaker.
import type { ControlIcon } from "../../chrome/controls/ControlIcon";

const frame = (size: number, children: React.ReactNode) => (
  <svg width={size} height={size} viewBox="0 0 24 24" fill="none" stroke="currentColor" strokeWidth="1.6" aria-hidden="true">
    {children}
  </svg>
);

export const videoIcon: ControlIcon = (size) =>
  frame(
    size,
    <>
      <rect x="3" y="5" width="18" height="14" rx="2" />
      <path d="M10 9l5 3-5 3z" fill="currentColor" />
    </>,
  );

export const audioIcon: ControlIcon = (size) =>
  frame(
    size,
    <>
      <path d="M4 9h4l5-4v14l-5-4H4z" />
      <path d="M16 9a4 4 0 0 1 0 6M18.5 6.5a7.5 7.5 0 0 1 0 11" />
    </>,
  );
