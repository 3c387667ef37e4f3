// The page's report controller, when the build names a report relay: this project runs none of its
// own, so a build without REPORT_RELAY_URL offers no problem reports at all.
import { createContext, useContext, useSyncExternalStore } from "react";
import { currentLocale } from "../services/i18n/locale";
import { ReportController, type ReportState } from "./ReportController";

export interface ReportSettings {
  readonly relayUrl: string;
  readonly issuesUrl: string;
}

const setting = (value: string | undefined) => (value ?? "").trim();

export const buildReportSettings: ReportSettings = {
  relayUrl: setting(import.meta.env.REPORT_RELAY_URL),
  issuesUrl: setting(import.meta.env.REPORT_ISSUES_URL),
};

let shared: ReportController | null | undefined;

/** The one controller of this page; null without a relay. */
export function pageReport(): ReportController | null {
  if (shared === undefined) {
    shared = buildReportSettings.relayUrl ? new ReportController({ relayUrl: buildReportSettings.relayUrl, locale: currentLocale }) : null;
  }
  return shared;
}

export interface PageReportValue {
  readonly controller: ReportController | null;
  readonly issuesUrl: string;
}

/** The controller the page's entry points and dialog use; tests give their own. */
export const PageReportContext = createContext<PageReportValue | null>(null);

export function usePageReport(): PageReportValue {
  return useContext(PageReportContext) ?? { controller: pageReport(), issuesUrl: buildReportSettings.issuesUrl };
}

/** The controller's state, drawn again at each change. */
export function useReportState(controller: ReportController): ReportState {
  return useSyncExternalStore(controller.subscribe, controller.getState);
}
