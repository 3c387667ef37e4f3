export type * from "./ids";
export type * from "./drawing";
export type * from "./geometry";
export type * from "./text";
export type * from "./shape";
export type * from "./presentation";
export type * from "./commands";
export type * from "./patch";
export { wrapCommands } from "./commands";
