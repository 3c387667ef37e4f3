// Sending commands and applying the engine's replies to the mirror, with the media they bring in.
import { wrapCommands, type Envelope, type MediaId, type NodeId, type PriskCommand, type Shape } from "../../model";
import { translate } from "../../services/i18n/locale";
import { masterEdits, masterLevelKinds } from "../commands/masterEdits";
import { applyEnvelope as applied, patchMediaIds, type IdMap } from "../document/applyEnvelope";
import type { EditorStore } from "../EditorStore";
import { servedMediaUrl } from "../mediaUrls";
import { slideShapesOf } from "../queries";
import { pushError } from "./errors";

/** The media ids being fetched, per store. */
const fetching = new WeakMap<EditorStore, Set<MediaId>>();

/** Sends one command; gives the envelope and the map of temporary to real ids, or none. */
export async function run(store: EditorStore, given: PriskCommand | undefined): Promise<{ env: Envelope; idMap: IdMap } | undefined> {
  const command = given && inMasterView(store, given);
  if (!command) return undefined;
  try {
    const env = await store.enqueue(() => store.api.apply(command));
    return { env, idMap: applyEnvelope(store, env) };
  } catch (error) {
    pushError(store, error);
    return undefined;
  }
}

/**
 * Sends the command `build` makes from the mirror as it is once every earlier request is answered
 * and applied: for an edit that reads what the one before it changes. With `translated`, `build`
 * gives it translated for master view already.
 */
export async function runBuilt(
  store: EditorStore,
  build: () => PriskCommand | undefined,
  translated = false,
): Promise<{ env: Envelope; idMap: IdMap } | undefined> {
  try {
    return await store.enqueue(async () => {
      const given = build();
      const command = given && (translated ? given : inMasterView(store, given));
      if (!command) return undefined;
      const env = await store.api.apply(command);
      return { env, idMap: applyEnvelope(store, env) };
    });
  } catch (error) {
    pushError(store, error);
    return undefined;
  }
}

/**
 * Sends what `build` makes of the selected shapes as the requests before this one left them (a
 * width typed right after a height keeps the height); nothing without a selection.
 */
export async function runOnSelected(store: EditorStore, build: (shapes: Shape[]) => PriskCommand | undefined): Promise<void> {
  const ids = store.getState().ui.selection;
  if (ids.length === 0) return;
  await runBuilt(store, () => build(slideShapesOf(store.getState(), ids)));
}

/**
 * In master view a shape edit becomes edits of the master or layout (at the master level unless
 * text is being edited); when part of it cannot be carried over, the information line says so.
 */
export function inMasterView(
  store: EditorStore,
  command: PriskCommand,
  editing = store.getState().ui.editing !== undefined,
): PriskCommand | undefined {
  const { doc, ui } = store.getState();
  if (!ui.masterView || !doc.pres || masterLevelKinds.has(command.type)) return command;
  const edits = masterEdits(doc.pres, ui.masterView, command, editing ? undefined : ui.masterLevel);
  if (edits.dropped) store.set({ ui: { info: translate("prisk.master.notHere") } });
  return wrapCommands(edits.commands);
}

/**
 * Sends a command whose new shapes (temporary ids) are selected before it goes; when it fails the
 * selection held before comes back, since those shapes never arrived.
 */
export async function runSelecting(store: EditorStore, ids: readonly NodeId[], command: PriskCommand | undefined) {
  if (!command) return undefined;
  const before = store.getState().ui.selection;
  store.set({ ui: { selection: ids } });
  const done = await run(store, command);
  const now = store.getState().ui.selection;
  if (!done && now.length === ids.length && now.every((id, i) => id === ids[i])) store.set({ ui: { selection: before } });
  return done;
}

/** Applies an editing reply to the mirror; gives the id map (empty for a stale envelope). */
export function applyEnvelope(store: EditorStore, envelope: Envelope): IdMap {
  const change = applied(store.getState(), envelope);
  if (!change) return new Map();
  store.set(change);
  fetchMedia(store, patchMediaIds(envelope.patch));
  return change.idMap;
}

/** Fetches each media id that is neither cached nor on its way, through the serial chain. */
function fetchMedia(store: EditorStore, ids: Iterable<MediaId>): void {
  let busy = fetching.get(store);
  if (!busy) fetching.set(store, (busy = new Set()));
  for (const id of ids) {
    if (store.media.has(id) || busy.has(id)) continue;
    const served = servedMediaUrl(store, id);
    if (served !== undefined) {
      store.media.set(id, served);
      store.set({ doc: { mediaVersion: store.getState().doc.mediaVersion + 1 } });
      continue;
    }
    busy.add(id);
    store
      .enqueue(() => store.api.getMedia(id))
      .then(
        (reply) => {
          store.media.set(id, `data:${reply.contentType};base64,${reply.bytesBase64}`);
          store.set({ doc: { mediaVersion: store.getState().doc.mediaVersion + 1 } });
        },
        (error: unknown) => pushError(store, error),
      )
      .finally(() => busy.delete(id));
  }
}
