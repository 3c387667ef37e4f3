// A host adapter for store tests: "dispatch" goes as text through the fake engine or the relay to
// the real one (engine-relay.ts), files come from the test. Every request sent is recorded (parsed)
// in `sent`.
import type { Backend, EarlyDeck, FileData, SavedFile, SaveOptions } from "../../src/host/Backend";
import { readDeckReply } from "../../src/host/deckReply";
import { FakeEngine } from "./engine";
import type { DispatchEngine } from "./engine-relay";

export interface EngineBackend<E extends DispatchEngine = FakeEngine> extends Backend {
  readonly engine: E;
  readonly sent: { type: string; [key: string]: unknown }[];
  readonly saves: { suggestedName: string; options: SaveOptions | undefined }[];
  /** The next file `openFile` gives. */
  nextOpen: FileData | null;
  /** What `saveFile` answers. */
  saveAnswer: SavedFile | true | false;
  readonly exports: { suggestedName: string; bytesBase64: string; filterName: string; extension: string }[];
  /** What `exportFile` answers. */
  exportAnswer: string | null;
}

const unused = () => Promise.reject(new Error("not used by the store"));

/** `inParts`: the backend reads a deck's reply in parts, as the desktop shell's does. */
export function engineBackend<E extends DispatchEngine = FakeEngine>(
  engine: E = new FakeEngine() as DispatchEngine as E,
  options: { readonly inParts?: boolean } = {},
): EngineBackend<E> {
  const send = (request: object): Promise<string> => {
    backend.sent.push(request as { type: string });
    return Promise.resolve(engine.dispatch(JSON.stringify(request)));
  };
  const backend: EngineBackend<E> = {
    engine,
    sent: [],
    saves: [],
    nextOpen: null,
    saveAnswer: { name: "saved.pptx", path: "/tmp/saved.pptx" },
    exports: [],
    exportAnswer: "exported.thmx",
    kind: "native",
    capabilities: { print: true, saveAs: true, share: false, pdf: false },
    storage: undefined as never,
    launchDocuments: undefined as never,
    windows: undefined as never,
    connectors: undefined as never,
    ai: undefined as never,
    title: undefined as never,
    mobile: false,
    dialogText: (title) => ({ dialog: { title } }),
    ping: () => Promise.resolve("Velkora Prisk"),
    dispatch: async (request) => JSON.parse(await send(request)) as unknown,
    ...(options.inParts ? { dispatchDeck: async (request: object, early: EarlyDeck) => readDeckReply(await send(request), early) } : {}),
    openFile: () => Promise.resolve(backend.nextOpen),
    saveFile: (suggestedName, _bytes, options) => {
      backend.saves.push({ suggestedName, options });
      return Promise.resolve(backend.saveAnswer);
    },
    exportFile: (suggestedName, bytesBase64, filterName, extension) => {
      backend.exports.push({ suggestedName, bytesBase64, filterName, extension });
      return Promise.resolve(backend.exportAnswer);
    },
    exportPdf: unused,
    print: unused,
    setTitle: () => Promise.resolve(),
    share: unused,
    sharePdf: unused,
    takeLaunchDocument: () => Promise.resolve(null),
  };
  return backend;
}
