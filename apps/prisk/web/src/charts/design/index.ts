// Chart design as pure operations: each maps a chart (or its data) to a new one and never changes
// its input. The ribbon, the dialogs and the format pane send their results through the store.
export * from "./presets";
export * from "./elements";
export * from "./colors";
export * from "./series";
export * from "./grid";
export { seriesKind } from "./shared";
