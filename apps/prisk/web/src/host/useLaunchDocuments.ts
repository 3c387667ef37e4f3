import { useEffect, useRef } from "react";
import type { Backend } from "./Backend";
import { launchOpener, watchLaunchDocuments, type LaunchTarget } from "./launchOpener";
import { translate } from "../services/i18n/locale";

/** Opens the files the shell queues for this window, for as long as the page shows it. */
export function useLaunchDocuments(backend: Backend, target: LaunchTarget): void {
  // The target's functions may change with every render; the opener lives with the backend.
  const latest = useRef(target);
  useEffect(() => {
    latest.current = target;
  });
  useEffect(() => {
    const opener = launchOpener(
      backend.launchDocuments,
      {
        openFile: (file) => latest.current.openFile(file),
        confirmReplace: () => latest.current.confirmReplace(),
        report: (error) => latest.current.report(error),
        refresh: () => latest.current.refresh?.(),
      },
      (key, params) => translate(key, params),
    );
    return watchLaunchDocuments(backend.launchDocuments, opener);
  }, [backend]);
}
