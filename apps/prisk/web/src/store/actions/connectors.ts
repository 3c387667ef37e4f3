// Connectors: moving and rerouting their ends, their elbow, kind and arrowheads. Each action works
// on the selected connectors (or the one named) and sends one request.
import type { Adjust, ArrowEnd, ConnectorKind, NodeId, PriskCommand, Shape } from "../../model";
import { wrapCommands } from "../../model";
import {
  arrowSizeCommand,
  arrowsCommand,
  connectorKindCommand,
  moveConnectorEndCommands,
  rerouteCommand,
  type ConnectorEnd,
  type SlideSite,
} from "../../geometry/connectors";
import type { EditorStore } from "../EditorStore";
import { shapeById } from "../queries";
import { run, runOnSelected } from "./editing";

/**
 * Sends what `build` makes of each selected connector as the requests before this one left it: an
 * arrow size chosen right after the arrowheads sizes the new ones.
 */
async function each(store: EditorStore, build: (shape: Shape) => PriskCommand | undefined): Promise<void> {
  await runOnSelected(store, (shapes) => wrapCommands(shapes.filter((s) => s.kind.kind === "connector").flatMap((s) => build(s) ?? [])));
}

/** Moves one end of a connector, attached to the site it was dropped on or free. */
export async function moveConnectorEnd(store: EditorStore, id: NodeId, end: "start" | "end", to: ConnectorEnd): Promise<void> {
  const shape = shapeById(store.getState(), id);
  if (shape) await run(store, moveConnectorEndCommands(shape, end, to));
}

export async function setConnectorAdjust(store: EditorStore, id: NodeId, adjust: Adjust): Promise<void> {
  if (shapeById(store.getState(), id)?.kind.kind === "connector") await run(store, { type: "setConnector", shape: id, patch: { adjust } });
}

export async function setArrows(store: EditorStore, head: ArrowEnd["kind"], tail: ArrowEnd["kind"]): Promise<void> {
  await each(store, (s) => arrowsCommand(s, head, tail));
}

export async function setArrowSize(store: EditorStore, size: ArrowEnd["width"]): Promise<void> {
  await each(store, (s) => arrowSizeCommand(s, size));
}

export async function setConnectorKind(store: EditorStore, kind: ConnectorKind): Promise<void> {
  await each(store, (s) => connectorKindCommand(s, kind));
}

/** Re-attaches each attached connector's ends to the nearest sites; `sitesOf` gives a shape's sites. */
export async function rerouteConnectors(store: EditorStore, sitesOf: (id: NodeId) => readonly SlideSite[]): Promise<void> {
  await each(store, (s) => rerouteCommand(s, sitesOf));
}
