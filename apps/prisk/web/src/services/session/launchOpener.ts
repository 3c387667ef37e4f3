// Opening what the shell queued for this window: the files named on the command line, handed over
// by a second start, dropped onto the window or routed here from another window. The shell says
// "velkora://open-document" when files arrive; the window's document session takes them at its
// start, on each event and whenever the page becomes visible again.
import type { FileData, LaunchDocumentsHost } from "./sessionHost";
import type { Translator } from "../i18n/catalogs";
import { OpenFailure } from "./OpenFailure";

/** What opening launch documents needs of the editor page. */
export interface LaunchTarget {
  /** Opens the bytes in the editor; false when that failed (the editor has told the user why). */
  openFile(file: FileData): Promise<boolean>;
  /** Whether the current document may be replaced. */
  confirmReplace(): Promise<boolean>;
  /** Shows a message or a failure to the user. */
  report(error: unknown): void;
  /** The recent list has changed. */
  refresh?(): void;
}

export interface LaunchOpener {
  /** One run, after every earlier run has finished; answers whether a file was opened. */
  open(): Promise<boolean>;
}

export function launchOpener(host: LaunchDocumentsHost, target: LaunchTarget, t: Translator): LaunchOpener {
  const once = async (): Promise<boolean> => {
    try {
      const pending = await host.pending();
      const open = pending && (await target.confirmReplace());
      const taken = await host.take(open);
      if (taken.unsupported.length > 0) target.report(t("launch.unsupported", { names: taken.unsupported.join(", ") }));
      if (taken.notOpened.length > 0) {
        target.report(t("launch.notOpened", { names: taken.notOpened.join(", "), recent: t("recent.title") }));
      }
      if (taken.file || taken.notOpened.length > 0) target.refresh?.();
      return taken.file ? (await target.openFile(taken.file)) !== false : false;
    } catch (error) {
      // The shell could not read the queued file (or hand it over): it did not say which.
      target.report(new OpenFailure(undefined, error));
      return false;
    }
  };
  let chain: Promise<boolean> = Promise.resolve(false);
  return {
    open: () => {
      chain = chain.then(once, once);
      return chain;
    },
  };
}
