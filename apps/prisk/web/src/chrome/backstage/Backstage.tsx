import { useEffect, useLayoutEffect, useReducer, useRef, type KeyboardEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { useCompactLayout } from "../ui/compactLayout";
import { focusableIn, trapTab } from "../ui/focus";
import { formatVersion, programVersion } from "../ui/formatVersion";
import { Icon } from "../ui/Icon";
import { LanguageSelect } from "../ui/LanguageSelect";
import { backstageItems, shownPage, type BackstageItem, type BackstageOffers, type BackstagePage } from "./items";
import { RecentList } from "./RecentList";
import { saveAsName } from "./saveAsName";
import type { BackstageSession } from "./session";

export type { BackstagePage } from "./items";

/** What the remote open and save-as page is given. */
export interface RemoteFilesPageProps {
  readonly mode: "open" | "save";
  readonly defaultName: string;
  readonly disabled: boolean;
  /** The "this device" choice: the backstage closes and the local command runs. */
  readonly onThisDevice: () => void;
  /** The file was opened or saved: the backstage closes. */
  readonly onDone: () => void;
}

/** What the application gives the backstage through the ribbon shell. */
export interface BackstageArgs {
  readonly session: BackstageSession;
  readonly onNew?: () => void;
  readonly onOpen?: () => void;
  readonly onSave?: () => void;
  readonly onSaveAs?: () => void;
  readonly onExportPdf?: () => void;
  readonly onCloseDocument?: () => void;
  readonly onReport?: () => void;
  /** The print panel, shown as the print page. */
  readonly print?: ReactNode;
  /** The remote files page; without it (or without connections) Open… and Save As… run their commands. */
  readonly remoteFiles?: (props: RemoteFilesPageProps) => ReactNode;
  /** Why the document engine offers no file access, when it does not. */
  readonly fileDisabledReason?: string;
  /** Set while the presentation has no current slide. */
  readonly exportDisabled?: boolean;
  /** The privacy section, below the recent documents of the start page. */
  readonly privacy?: ReactNode;
  /** Dialogs the backstage hosts, mounted whether or not it is open. */
  readonly dialogs?: ReactNode;
}

export interface BackstageProps extends BackstageArgs {
  readonly open: boolean;
  readonly page: BackstagePage;
  readonly onPage: (page: BackstagePage) => void;
  readonly onClose: () => void;
  readonly appName: string;
  readonly documentTitle?: string;
  readonly accent?: string;
}

/** The file view over the whole window: the file commands in a column, and beside it the chosen page. */
export function Backstage(props: BackstageProps) {
  return (
    <>
      {props.open ? <OpenBackstage {...props} /> : null}
      {props.dialogs}
    </>
  );
}

export function backstageOffers(args: BackstageArgs): BackstageOffers {
  const ai = args.session.ai;
  return {
    ...args,
    ...(ai ? { onOptions: () => ai.openSettings() } : {}),
    hasPrint: args.print !== undefined,
    hasConnections: args.session.connectors !== undefined && args.remoteFiles !== undefined,
    canSaveRemote: args.session.canSaveRemote === true,
  };
}

const autofocus = "[data-autofocus]:not(:disabled)";
const fields = "button:not(:disabled), input:not(:disabled), select:not(:disabled)";

/** Where the focus goes when the backstage opens or shows another page. */
function focusFor(page: BackstagePage, box: HTMLElement, main: HTMLElement | null): HTMLElement | undefined {
  if (page === "print") return box.querySelector<HTMLElement>(`[data-testid="print-panel"] :is(${fields})`) ?? undefined;
  if (page !== "home") return main?.querySelector<HTMLElement>(autofocus) ?? undefined;
  return box.querySelector<HTMLElement>(autofocus) ?? focusableIn(box)[0];
}

function OpenBackstage(props: BackstageProps) {
  const { session, onClose, onPage, appName, documentTitle, accent = "var(--ui-focus)", fileDisabledReason } = props;
  const t = useTranslate();
  const compact = useCompactLayout();
  const box = useRef<HTMLDivElement>(null);
  const main = useRef<HTMLElement>(null);
  // Drawn again when the session can newly save remotely: a connection added on the Open page makes
  // Save As the page that saves on it.
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const canSaveRemote = session.canSaveRemote === true;
  useEffect(() => session.subscribe(() => canSaveRemote !== (session.canSaveRemote === true) && redraw()), [session, canSaveRemote]);
  const offers = backstageOffers(props);
  const page = shownPage(props.page, offers);
  const items = backstageItems(offers, t);

  useLayoutEffect(() => {
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const container = box.current;
    return () => {
      const now = document.activeElement;
      const lost = now === null || now === document.body || (container?.contains(now) ?? false);
      // A ribbon tab is the ribbon's to give back.
      if (before?.isConnected && lost && !before.closest("[data-ribbon-tab]")) before.focus();
    };
  }, []);
  // On opening the focus enters; a page chosen later takes it only when the page has its own entry.
  const opened = useRef(false);
  useLayoutEffect(() => {
    if (!box.current) return;
    const target = focusFor(page, box.current, main.current);
    if (!opened.current || page !== "home") (target ?? box.current).focus();
    opened.current = true;
  }, [page]);

  const pick = (action: () => void) => {
    onClose();
    action();
  };
  const choose = (item: BackstageItem) => {
    if ("page" in item.action) onPage(item.action.page);
    else pick(item.action.run);
  };
  const keyDown = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      onClose();
      return;
    }
    if (box.current && trapTab(event, box.current)) event.stopPropagation();
  };
  const entry = (item: BackstageItem) => {
    const current = "page" in item.action && item.action.page === page;
    return (
      <li key={item.id}>
        <button
          type="button"
          data-testid={`backstage-${item.id}`}
          disabled={item.disabled}
          title={item.tooltip}
          aria-current={current ? "page" : undefined}
          onClick={() => choose(item)}
          className={`flex w-full items-center gap-3 rounded px-3 text-left text-sm text-white hover:bg-white/15 focus-visible:outline-2 focus-visible:outline-white disabled:cursor-not-allowed disabled:opacity-50 disabled:hover:bg-transparent aria-[current=page]:bg-white/20 aria-[current=page]:font-semibold ${compact ? "min-h-11" : "py-1.5"}`}
        >
          <Icon name={item.icon} size={18} />
          <span className="truncate">{item.label}</span>
        </button>
      </li>
    );
  };
  const remote = (mode: "open" | "save", run: (() => void) | undefined) =>
    props.remoteFiles?.({
      mode,
      defaultName: saveAsName(documentTitle ?? "", session.connectors?.fileExtensions ?? []),
      disabled: fileDisabledReason !== undefined,
      onThisDevice: () => pick(() => run?.()),
      onDone: onClose,
    });

  return createPortal(
    <div
      ref={box}
      role="dialog"
      aria-modal="true"
      aria-label={t("ribbon.file")}
      data-testid="backstage"
      tabIndex={-1}
      onKeyDown={keyDown}
      className={`fixed inset-0 z-50 flex bg-ui-bg text-ui-fg outline-none ${compact ? "flex-col overflow-y-auto" : "flex-row"}`}
      style={compact ? { paddingBottom: "env(safe-area-inset-bottom)" } : undefined}
    >
      <nav
        className={`flex shrink-0 flex-col gap-1 px-2 text-white ${compact ? "w-full pb-2" : "w-52 py-3"}`}
        style={{ background: accent, ...(compact ? { paddingTop: "max(env(safe-area-inset-top), 4px)" } : {}) }}
      >
        <button
          type="button"
          data-testid="backstage-back"
          aria-label={t("backstage.back")}
          title={t("backstage.backTip")}
          onClick={onClose}
          className={`mb-2 flex items-center justify-center rounded-full border border-white/60 hover:bg-white/15 focus-visible:outline-2 focus-visible:outline-white ${compact ? "h-11 w-11" : "h-8 w-8"}`}
        >
          <Icon name="back" size={18} />
        </button>
        <ul className="flex flex-col gap-0.5">{items.filter((item) => !item.foot).map(entry)}</ul>
        <ul className="mt-auto flex flex-col gap-0.5 border-t border-white/20 pt-2">{items.filter((item) => item.foot).map(entry)}</ul>
        <LanguageSelect
          compact
          className={`mt-2 w-full text-xs text-white [&_select]:w-full [&_select]:min-w-0 [&_select]:text-ui-fg ${compact ? "[&_select]:min-h-11" : ""}`}
        />
        <p data-testid="backstage-version" title={programVersion} className="mt-1 px-1 text-xs text-white/80">
          {`${appName} ${formatVersion(programVersion)}`}
        </p>
      </nav>
      {/* Compact: the pages follow the commands in one scrolling column and keep their full height;
          shrunk to the space left below the commands, the recent list would be squeezed to nothing. */}
      <main ref={main} className={`flex min-w-0 flex-col gap-4 ${compact ? "shrink-0 p-4" : "min-h-0 flex-1 overflow-y-auto p-8"}`}>
        <header className="min-w-0">
          <p className="text-sm text-ui-muted">{appName}</p>
          <h1 className="truncate text-2xl font-semibold">{documentTitle || t("doc.untitled")}</h1>
          {fileDisabledReason ? (
            <p data-testid="file-disabled" className="mt-1 text-sm text-amber-600">
              {fileDisabledReason}
            </p>
          ) : null}
        </header>
        {page === "home" ? <RecentList session={session} disabled={fileDisabledReason !== undefined} pick={pick} /> : null}
        {page === "home" ? props.privacy : null}
        {page === "open" ? remote("open", props.onOpen) : null}
        {page === "saveAs" ? remote("save", props.onSaveAs) : null}
        {page === "print" ? props.print : null}
      </main>
    </div>,
    document.body,
  );
}
