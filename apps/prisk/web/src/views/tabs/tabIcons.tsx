// The ribbon tabs' own line icons: 20 × 20, stroked 1.3 wide in the text colour with round caps
// and joins, one path each.
import type { ControlIcon } from "../../chrome/controls/ControlIcon";

export const tabIconPaths = {
  colors: "M10 3a7 7 0 1 0 0 14c1.5 0 1.5-2 .5-3s0-2.5 1.5-2.5h2A3 3 0 0 0 17 8.5C17 5.5 14 3 10 3ZM6.5 9.5h0M8.5 6.5h0M12 6.5h0",
  fonts: "M3 16 7.5 4 12 16M4.8 12h5.4M13 16V10.5a2 2 0 0 1 4 0V16M13 13h4",
  bgStyles: "M3 4h14v12H3ZM3 13l4-4 3 3 2-2 5 5",
  bgFormat: "M3 4h14v12H3ZM12 7l3 3-5 5H7v-3Z",
  slideSize: "M3 5h14v10H3ZM6 8v4M14 8v4M6 10h8",
  master: "M2 3h11v8H2ZM5 7h11v8H5ZM8 11h10v6H8Z",
  close: "M5 5l10 10M15 5 5 15",
  insertLayout: "M3 3h10v10H3ZM3 6h10M7 6v7M15 12v6M12 15h6",
  reset: "M4 10a6 6 0 1 0 2-4.5M4 3v3.5h3.5",
  headerFooter: "M4 2h12v16H4ZM4 5.5h12M4 14.5h12",
  slideNumber: "M3 4h14v12H3ZM11 13h4M13 11v4",
  dateTime: "M10 3a7 7 0 1 0 0 14 7 7 0 0 0 0-14ZM10 6v4l3 2",
  section: "M3 4h5l2 2h7v10H3ZM3 8h14",
  crop: "M6 2v12h12M2 6h12v12",
  corrections: "M10 3a7 7 0 1 0 0 14ZM10 3a7 7 0 0 1 0 14",
  color: "M10 3 5 10a5 5 0 1 0 10 0Z",
  border: "M3 3h14v14H3ZM6 6h8v8H6Z",
  shadow: "M3 3h11v11H3ZM14 6h3v11H6v-3",
  change: "M4 7h10l-3-3M16 13H6l3 3",
  placeholder: "M3 4h14v12H3ZM6 7h8M6 10h8M6 13h5",
  normalView: "M2 4h16v12H2ZM6 4v12M8 7h8v6H8Z",
  outlineView: "M3 5h2M7 5h10M5 9h2M9 9h8M5 13h2M9 13h8",
  sorterView: "M3 4h6v5H3ZM11 4h6v5h-6ZM3 11h6v5H3ZM11 11h6v5h-6Z",
  notesPageView: "M5 2h10v16H5ZM7 4h6v5H7ZM7 12h6M7 14.5h6",
  readingView: "M3 5c2.5-1.5 4.5-1.5 7 0v11c-2.5-1.5-4.5-1.5-7 0ZM10 5c2.5-1.5 4.5-1.5 7 0v11c-2.5-1.5-4.5-1.5-7 0",
  guides: "M3 3h14v14H3ZM10 3v14M3 10h14",
  select: "M5 3v12l3.5-3 2.5 5.5 2-1-2.5-5.5H15Z",
  selectionPane: "M3 3h14v14H3ZM12 3v14M5 6.5h5M5 10h5M5 13.5h5",
  effects: "M10 2l1.8 4.7L17 7.2l-4 3.3 1.3 5L10 12.8 5.7 15.5l1.3-5-4-3.3 5.2-.5Z",
  customShow: "M3 4h14v9H3ZM10 13v4M7 17h6M7 7h6M7 10h4",
  setUpShow: "M3 4h14v9H3ZM10 13v4M7 17h6M8 6.5l4 2-4 2Z",
  rehearse: "M10 5a6 6 0 1 0 0 12 6 6 0 0 0 0-12ZM10 8v3l2 1.5M8 2h4M10 2v3",
  record: "M10 4a6 6 0 1 0 0 12 6 6 0 0 0 0-12ZM10 8a2 2 0 1 0 0 4 2 2 0 0 0 0-4Z",
  hideSlide: "M3 5h14v10H3ZM3 3l14 14",
  link: "M8.5 11.5a3 3 0 0 0 4.2 0l2.8-2.8a3 3 0 0 0-4.2-4.2l-1 1M11.5 8.5a3 3 0 0 0-4.2 0l-2.8 2.8a3 3 0 0 0 4.2 4.2l1-1",
  action: "M4 3h12v14H4ZM8 7l5 3-5 3Z",
} as const;

export type TabIconName = keyof typeof tabIconPaths;

/** A tab icon as a control's icon, drawn at the size the control asks for. */
export function tabIcon(name: TabIconName): ControlIcon {
  return (size) => (
    <svg
      width={size}
      height={size}
      viewBox="0 0 20 20"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.3}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      data-tab-icon={name}
      className="shrink-0"
    >
      <path d={tabIconPaths[name]} />
    </svg>
  );
}
