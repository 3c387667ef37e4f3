import { AssistantSession } from "../ai/session/AssistantSession";
import { DesktopKeyStore } from "../ai/settings/KeyStore";
import type { Translator } from "../services/i18n/catalogs";
import type { Backend, Capabilities, FileData, Paper, SavedFile, SaveOptions } from "./Backend";
import { holding, type Shell } from "./bridge";
import { readDeckReply } from "./deckReply";
import { desktopLaunchDocuments } from "./desktopLaunchDocuments";
import { desktopSessionStorage } from "./desktopSessionStorage";
import { ConnectionManager } from "../services/remote/ConnectionManager";
import { desktopConnectorPlatform } from "../services/remote/desktop";
import { UnsupportedError } from "./UnsupportedError";
import { WindowTitle } from "./WindowTitle";

export const closeRequestedEvent = "velkora://close-requested";

export interface DesktopBackendOptions {
  readonly shell: Shell;
  /** The accepted file types, as a file input's "accept" list. */
  readonly accept: string;
  readonly mimeType: string;
  /** The label of the file-type filter in the shell's file dialogs. */
  readonly fileTypeLabel?: () => string;
  /** Texts of the dialog titles and of the assistant's messages. */
  readonly translate: Translator;
  /** The id of the interface language, for the assistant's answers ("en" when not given). */
  readonly language?: () => string;
  /** The page's own print function, used when the shell cannot print. */
  readonly pagePrint?: () => void;
}

export interface DesktopBackend extends Backend {
  readonly connectors: ConnectionManager;
  readonly accept: string;
  readonly mimeType: string;
}

/** The host adapter over the desktop shell's IPC commands. */
export function createDesktopBackend(options: DesktopBackendOptions): DesktopBackend {
  const { shell, fileTypeLabel, translate } = options;
  const pagePrint = options.pagePrint ?? (() => globalThis.print());
  const capabilities: Capabilities = { print: true, saveAs: true, share: false, pdf: shell.nativePdf };
  const connectors = new ConnectionManager({ platform: desktopConnectorPlatform(shell, options.accept), translate });
  const title = new WindowTitle((text) => shell.setTitle(text));
  const ai = new AssistantSession({ keys: new DesktopKeyStore(shell), translate, language: options.language ?? (() => "en") });
  title.follow(connectors);

  const dialogText = (dialogTitle: string) => ({
    dialog: fileTypeLabel ? { title: dialogTitle, filterName: fileTypeLabel() } : { title: dialogTitle },
  });
  const unsupported = (feature: string) => () => Promise.reject(new UnsupportedError(feature));
  const dispatchText = (request: object) => shell.invoke<string>("dispatch", { request: JSON.stringify(request) });

  return {
    kind: "native",
    accept: options.accept,
    mimeType: options.mimeType,
    ...(fileTypeLabel ? { fileTypeLabel } : {}),
    capabilities,
    storage: desktopSessionStorage(shell, translate),
    launchDocuments: desktopLaunchDocuments(shell),
    presenterShell: shell,
    windows: {
      newWindow: async () => {
        await shell.invoke("window_new");
      },
      closeWindow: () => shell.closeWindow().catch(() => undefined),
    },
    closeHooks: {
      setGuard: async (on) => {
        await shell.invoke("set_close_guard", { on });
      },
      listen: (handler) => {
        try {
          return shell.listen(closeRequestedEvent, () => handler());
        } catch {
          return () => undefined;
        }
      },
      close: () => shell.closeWindow(),
      cancelled: async () => {
        await shell.invoke("close_cancelled");
      },
    },
    connectors,
    ai,
    title,
    mobile: false,
    dialogText,
    ping: () => shell.invoke<string>("ping"),
    dispatch: async (request) => JSON.parse(await dispatchText(request)) as unknown,
    dispatchDeck: async (request, early) => readDeckReply(await dispatchText(request), early),
    // The shell serves each item from the window's store: the page keeps no copy of the bytes.
    ...(shell.servesMedia ? { mediaAddress: (id: number) => `/media/${encodeURIComponent(shell.label)}/${id}` } : {}),
    openFile: async () => {
      // The chosen file's path stays with the shell.
      const file = await shell.invoke<(FileData & { path?: string }) | null>("open_file_dialog", {
        ...dialogText(translate("dialog.open.title")),
        ...holding(shell),
      });
      return file === null ? null : { name: file.name, bytesBase64: file.bytesBase64, ...(file.held === true ? { held: true } : {}) };
    },
    saveFile: async (suggestedName: string, bytesBase64: string, saveOptions?: SaveOptions) => {
      const remote = await connectors.trySave(suggestedName, bytesBase64, saveOptions);
      if (remote !== undefined) return remote;
      const reply = await shell.invoke<SavedFile | null>("save_file", {
        suggestedName,
        bytesBase64,
        saveAs: saveOptions?.saveAs === true,
        ...dialogText(translate("dialog.saveAs.title")),
      });
      if (reply === null) return false;
      connectors.localSaved();
      return reply.path === undefined || reply.path === null ? { name: reply.name } : { name: reply.name, path: reply.path };
    },
    exportFile: (suggestedName: string, bytesBase64: string, filterName: string, extension: string) =>
      shell.invoke<string | null>("export_file", { suggestedName, bytesBase64, filterName, extension }),
    exportPdf: async (suggestedName: string, paper: Paper) => {
      if (!capabilities.pdf) throw new UnsupportedError("pdf");
      return shell.invoke<string | null>("export_pdf", {
        suggestedName,
        paper,
        dialog: { title: translate("dialog.exportPdf.title") },
      });
    },
    print: async (paper?: Paper) => {
      try {
        // The dialog starts on the sheet the pages were laid out for.
        await shell.invoke("print_webview", paper === undefined ? undefined : { paper });
      } catch {
        try {
          pagePrint();
        } catch {
          // Printing is offered again next time; there is nothing else to fall back to.
        }
      }
    },
    setTitle: (text) => title.set(text),
    share: unsupported("share"),
    sharePdf: unsupported("share"),
    takeLaunchDocument: () => Promise.resolve(null),
  };
}
