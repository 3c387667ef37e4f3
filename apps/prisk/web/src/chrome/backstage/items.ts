// The backstage's command column, worked out from what the window offers: which items exist,
// which are pages and which commands, what is disabled and what each one's tooltip says.
import type { Translator } from "../../services/i18n/catalogs";
import type { IconName } from "../ui/iconPaths";
import { buttonTitle } from "../controls/buttonTitle";

export type BackstagePage = "home" | "open" | "saveAs" | "print";

export interface BackstageOffers {
  readonly onNew?: () => void;
  readonly onOpen?: () => void;
  readonly onSave?: () => void;
  readonly onSaveAs?: () => void;
  readonly onExportPdf?: () => void;
  readonly onCloseDocument?: () => void;
  readonly onOptions?: () => void;
  readonly onReport?: () => void;
  readonly hasPrint: boolean;
  /** The remote connections with their open and save-as pages. */
  readonly hasConnections: boolean;
  readonly canSaveRemote: boolean;
  readonly fileDisabledReason?: string | undefined;
  readonly exportDisabled?: boolean | undefined;
}

export interface BackstageItem {
  readonly id: string;
  readonly label: string;
  readonly icon: IconName;
  readonly tooltip: string;
  readonly disabled: boolean;
  /** The page it shows, or the command it runs after the backstage closes. */
  readonly action: { readonly page: BackstagePage } | { readonly run: () => void };
  /** In the list at the foot of the column. */
  readonly foot?: boolean;
}

/** The page shown for the one asked for: the start page unless the asked one can be shown. */
export function shownPage(page: BackstagePage, offers: BackstageOffers): BackstagePage {
  if (page === "print" && offers.hasPrint && !offers.exportDisabled) return "print";
  if (page === "open" && offers.hasConnections && offers.onOpen) return "open";
  if (page === "saveAs" && offers.hasConnections && offers.onSaveAs && offers.canSaveRemote) return "saveAs";
  return "home";
}

interface Row {
  readonly id: string;
  readonly key: string;
  readonly icon: IconName;
  readonly shortcut?: string;
  readonly tip?: string;
  readonly command: (() => void) | undefined;
  readonly page?: BackstagePage | undefined;
  readonly needsFiles?: boolean;
  readonly needsSlides?: boolean;
  readonly foot?: boolean;
}

export function backstageItems(offers: BackstageOffers, t: Translator): BackstageItem[] {
  const remote = offers.hasConnections;
  const rows: Row[] = [
    { id: "home", key: "backstage.home", icon: "home", command: undefined, page: offers.hasPrint || remote ? "home" : undefined },
    { id: "new", key: "backstage.new", icon: "new", shortcut: "Mod+N", command: offers.onNew },
    {
      id: "open",
      key: "backstage.open",
      icon: "open",
      shortcut: "Mod+O",
      command: offers.onOpen,
      page: remote && offers.onOpen ? "open" : undefined,
      needsFiles: true,
    },
    { id: "save", key: "backstage.save", icon: "save", shortcut: "Mod+S", command: offers.onSave, needsFiles: true },
    {
      id: "saveAs",
      key: "backstage.saveAs",
      icon: "saveAs",
      shortcut: "F12",
      command: offers.onSaveAs,
      page: remote && offers.canSaveRemote && offers.onSaveAs ? "saveAs" : undefined,
      needsFiles: true,
    },
    {
      id: "print",
      key: "backstage.print",
      icon: "print",
      shortcut: "Mod+P",
      command: undefined,
      page: offers.hasPrint ? "print" : undefined,
      needsSlides: true,
    },
    { id: "exportPdf", key: "backstage.exportPdf", icon: "pdf", command: offers.onExportPdf, needsSlides: true },
    { id: "close", key: "backstage.close", icon: "close", command: offers.onCloseDocument, foot: true },
    { id: "options", key: "backstage.options", icon: "options", command: offers.onOptions, foot: true },
    { id: "report", key: "report.menu", icon: "file", tip: "report.tip", command: offers.onReport, foot: true },
  ];
  return rows.flatMap((row): BackstageItem[] => {
    const action = row.page ? { page: row.page } : row.command ? { run: row.command } : undefined;
    if (!action) return [];
    const label = t(row.key);
    const fileBlocked = row.needsFiles === true && offers.fileDisabledReason !== undefined;
    const disabled = fileBlocked || (row.needsSlides === true && offers.exportDisabled === true);
    const tooltip =
      fileBlocked && offers.fileDisabledReason ? offers.fileDisabledReason : buttonTitle(row.tip ? t(row.tip) : label, row.shortcut);
    return [{ id: row.id, label, icon: row.icon, tooltip, disabled, action, ...(row.foot ? { foot: true } : {}) }];
  });
}
