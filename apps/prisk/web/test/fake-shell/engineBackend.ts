// A host adapter for store tests: "dispatch" goes through the fake engine as text, files come from
// the test. Every request sent is recorded (parsed) in `sent`.
import type { Backend, FileData, SavedFile, SaveOptions } from "../../src/host/Backend";
import { FakeEngine } from "./engine";

export interface EngineBackend extends Backend {
  readonly engine: FakeEngine;
  readonly sent: { type: string; [key: string]: unknown }[];
  readonly saves: { suggestedName: string; options: SaveOptions | undefined }[];
  /** The next file `openFile` gives. */
  nextOpen: FileData | null;
  /** What `saveFile` answers. */
  saveAnswer: SavedFile | true | false;
}

const unused = () => Promise.reject(new Error("not used by the store"));

export function engineBackend(engine = new FakeEngine()): EngineBackend {
  const backend: EngineBackend = {
    engine,
    sent: [],
    saves: [],
    nextOpen: null,
    saveAnswer: { name: "saved.pptx", path: "/tmp/saved.pptx" },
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
    dispatch: (request) => {
      backend.sent.push(request as { type: string });
      return Promise.resolve(JSON.parse(engine.dispatch(JSON.stringify(request))) as unknown);
    },
    openFile: () => Promise.resolve(backend.nextOpen),
    saveFile: (suggestedName, _bytes, options) => {
      backend.saves.push({ suggestedName, options });
      return Promise.resolve(backend.saveAnswer);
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
