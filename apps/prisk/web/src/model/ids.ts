// Ids of the document engine: node ids of slides, shapes and animations, and media ids. A negative
// node id in a command is a temporary id that the engine replaces (its change record's idMap).
export type NodeId = number;
export type MediaId = number;
