// The choices a text box or a table cell offers for its text: vertical alignment with the keys of
// their labels, and the text directions (labelled "prisk.fmtPane.dir." followed by the value).
import type { TextDirection } from "../model";

export type TextAnchor = "top" | "middle" | "bottom";

export const anchorChoices: readonly (readonly [TextAnchor, string])[] = [
  ["top", "fmt.alignTop"],
  ["middle", "fmt.alignMiddle"],
  ["bottom", "fmt.alignBottom"],
];

export const textDirections: readonly TextDirection[] = ["horizontal", "rotate90", "rotate270", "stacked"];
