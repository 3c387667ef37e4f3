// The file browser of one connection: breadcrumbs, a toolbar, the folder tree and the file list,
// with a footer that opens the current file or saves under a name.
import { useCallback, useEffect, useRef, useState, type KeyboardEvent } from "react";
import { Icon } from "../../chrome/ui/Icon";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { ConnectorEntry } from "../../model/connector";
import type { ConnectionManager } from "../../services/remote/ConnectionManager";
import type { ConnectionRecord } from "../../services/remote/document";
import { ancestors, childPath, lastSegment, parentPath, splitExtension } from "../../services/remote/paths";
import { buttonClass, fieldClass, primaryClass } from "./ConnectorOverlays";
import { formatModified, formatSize, shownEntries } from "./format";

export interface RemoteFileBrowserProps {
  readonly manager: ConnectionManager;
  readonly connection: ConnectionRecord;
  readonly mode: "open" | "save";
  readonly defaultName: string;
  readonly onOpen: (path: string) => unknown;
  readonly onSave: (path: string) => unknown;
  readonly onEdit: () => void;
  readonly onRemove: () => void;
}

type NameEdit =
  { readonly kind: "folder"; readonly value: string } | { readonly kind: "rename"; readonly entry: ConnectorEntry; readonly value: string };
type Confirm =
  | { readonly kind: "delete"; readonly entry: ConnectorEntry }
  | { readonly kind: "overwrite"; readonly path: string }
  | { readonly kind: "remove" };

export function RemoteFileBrowser(props: RemoteFileBrowserProps) {
  const { manager, connection, mode, onOpen, onSave } = props;
  const t = useTranslate();
  const [folder, setFolder] = useState("/");
  const [entries, setEntries] = useState<readonly ConnectorEntry[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [listing, setListing] = useState(false);
  const [cursor, setCursor] = useState(0);
  const [allFiles, setAllFiles] = useState(false);
  const [edit, setEdit] = useState<NameEdit | null>(null);
  const [confirm, setConfirm] = useState<Confirm | null>(null);
  const [fileName, setFileName] = useState(props.defaultName);
  const [tree, setTree] = useState<Record<string, readonly string[]>>({});
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set(["/"]));
  const [working, setWorking] = useState(false);
  const requests = useRef(0);
  const list = useRef<HTMLDivElement>(null);
  const wide = useWide();

  const learn = (path: string, found: readonly ConnectorEntry[]) =>
    setTree((now) => ({
      ...now,
      [path]: shownEntries(found, [], true)
        .filter((e) => e.kind === "folder")
        .map((e) => e.path),
    }));

  const show = useCallback(
    async (path: string, refresh = false) => {
      const request = ++requests.current;
      setListing(true);
      try {
        const found = await manager.list(connection.id, path);
        if (request !== requests.current) return;
        setFolder(path);
        setEntries(found);
        setError(null);
        if (!refresh) setCursor(0);
        learn(path, found);
        setExpanded((now) => new Set([...now, ...ancestors(path)]));
      } catch (failure) {
        if (request === requests.current) setError(manager.describe(failure));
      } finally {
        if (request === requests.current) setListing(false);
      }
    },
    [manager, connection.id],
  );

  // The page mounts a browser afresh for each connection, which lists its "/" first.
  useEffect(() => {
    queueMicrotask(() => void show("/"));
  }, [show]);

  const shown = entries ? shownEntries(entries, manager.extensions, allFiles) : [];
  const current = shown[Math.min(cursor, shown.length - 1)];

  const act = async (action: () => Promise<unknown>, refresh = true) => {
    setWorking(true);
    setError(null);
    try {
      await action();
      if (refresh) await show(folder, true);
    } catch (failure) {
      setError(manager.describe(failure));
    } finally {
      setWorking(false);
    }
  };

  const activate = (entry: ConnectorEntry) => {
    if (entry.kind === "folder") void show(entry.path);
    else if (mode === "open") onOpen(entry.path);
    else setFileName(entry.name);
  };

  const finishEdit = (value: string) => {
    const now = edit;
    setEdit(null);
    list.current?.focus();
    const name = value.trim();
    if (!now || name === "") return;
    if (now.kind === "folder") void act(() => manager.run(connection.id, (p) => p.mkdir(childPath(folder, name))));
    else if (name !== now.entry.name) {
      const to = childPath(parentPath(now.entry.path), name);
      void act(() => manager.run(connection.id, (p) => p.rename(now.entry.path, to, { overwrite: false })));
    }
  };

  const save = () => {
    let name = fileName.trim();
    if (name === "" || name.includes("/")) return;
    if (splitExtension(name).ext === "" && manager.extensions[0]) name += manager.extensions[0];
    const same = (entries ?? []).find((e) => e.name.toLowerCase() === name.toLowerCase());
    if (same?.kind === "folder") setError(t("conn.browser.isFolder", { name }));
    else if (same) setConfirm({ kind: "overwrite", path: childPath(folder, name) });
    else void act(async () => onSave(childPath(folder, name)), false);
  };

  const keyDown = (event: KeyboardEvent) => {
    if (edit) return;
    const last = shown.length - 1;
    const move = (to: number) => setCursor(Math.max(0, Math.min(last, to)));
    const keys: Record<string, () => void> = {
      ArrowDown: () => move(cursor + 1),
      ArrowUp: () => move(cursor - 1),
      PageDown: () => move(cursor + 10),
      PageUp: () => move(cursor - 10),
      Home: () => move(0),
      End: () => move(last),
      Enter: () => current && activate(current),
      Backspace: () => folder !== "/" && void show(parentPath(folder)),
      F2: () => current && setEdit({ kind: "rename", entry: current, value: current.name }),
      Delete: () => current && setConfirm({ kind: "delete", entry: current }),
    };
    const run = keys[event.key];
    if (!run) return;
    event.preventDefault();
    run();
  };

  useEffect(() => {
    list.current?.querySelector(`[data-row="${cursor}"]`)?.scrollIntoView?.({ block: "nearest" });
  }, [cursor]);

  const toggle = (path: string) => {
    const open = expanded.has(path);
    setExpanded((now) => {
      const next = new Set(now);
      if (open) next.delete(path);
      else next.add(path);
      return next;
    });
    if (!open && tree[path] === undefined) {
      manager.list(connection.id, path).then(
        (found) => learn(path, found),
        (failure: unknown) => setError(manager.describe(failure)),
      );
    }
  };

  const treeNode = (path: string, depth: number): React.ReactNode => (
    <li key={path}>
      <div className="flex items-center" style={{ paddingLeft: depth * 12 }}>
        <button
          type="button"
          aria-label={t(expanded.has(path) ? "conn.browser.collapse" : "conn.browser.expand")}
          onClick={() => toggle(path)}
        >
          <Icon name={expanded.has(path) ? "chevronDown" : "chevronRight"} size={12} />
        </button>
        <button
          type="button"
          aria-current={path === folder ? "location" : undefined}
          onClick={() => void show(path)}
          className="flex min-w-0 items-center gap-1 rounded px-1 hover:bg-ui-hover aria-[current=location]:bg-ui-active"
        >
          <Icon name={path === "/" ? "cloud" : "folder"} size={14} />
          <span className="truncate">{path === "/" ? connection.name : lastSegment(path)}</span>
        </button>
      </div>
      {expanded.has(path) && tree[path]?.length ? <ul>{tree[path].map((child) => treeNode(child, depth + 1))}</ul> : null}
    </li>
  );

  const connectionName = connection.name;
  const confirmText =
    confirm?.kind === "delete"
      ? t(confirm.entry.kind === "folder" ? "conn.browser.deleteFolderText" : "conn.browser.deleteText", {
          name: confirm.entry.name,
          connection: connectionName,
        })
      : confirm?.kind === "overwrite"
        ? t("conn.browser.overwriteText", { name: lastSegment(confirm.path), connection: connectionName })
        : t("conn.browser.removeText", { name: connectionName });
  const runConfirm = () => {
    const now = confirm;
    setConfirm(null);
    if (now?.kind === "delete") void act(() => manager.run(connection.id, (p) => p.delete(now.entry.path)));
    else if (now?.kind === "overwrite") void act(async () => onSave(now.path), false);
    else if (now?.kind === "remove") props.onRemove();
  };

  return (
    <section data-testid="file-browser" className="flex min-h-0 min-w-0 flex-1 flex-col gap-2 text-sm">
      <header className="flex items-center gap-2">
        <Icon name="cloud" size={18} />
        <span className="font-semibold">{connection.name}</span>
        <span className="truncate text-ui-muted">{connection.baseUrl}</span>
        <span className="flex-1" />
        <button type="button" className={buttonClass} onClick={props.onEdit}>
          {t("conn.browser.edit")}
        </button>
        <button type="button" className={buttonClass} onClick={() => setConfirm({ kind: "remove" })}>
          {t("conn.browser.removeConnection")}
        </button>
      </header>
      <nav data-testid="breadcrumbs" aria-label={t("conn.browser.breadcrumbs")} className="flex flex-wrap items-center gap-1">
        {ancestors(folder).map((path, i, all) => (
          <span key={path} className="flex items-center gap-1">
            {i > 0 ? <Icon name="chevronRight" size={12} /> : null}
            <button
              type="button"
              aria-current={i === all.length - 1 ? "location" : undefined}
              onClick={() => void show(path)}
              className="rounded px-1 hover:bg-ui-hover"
            >
              {path === "/" ? connection.name : lastSegment(path)}
            </button>
          </span>
        ))}
      </nav>
      <div role="toolbar" aria-label={t("conn.browser.tools")} className="flex items-center gap-2">
        <button
          type="button"
          className={buttonClass}
          disabled={working}
          onClick={() => setEdit({ kind: "folder", value: t("conn.browser.newFolderName") })}
        >
          {t("conn.browser.newFolder")}
        </button>
        <button
          type="button"
          className={buttonClass}
          disabled={working || !current}
          onClick={() => current && setEdit({ kind: "rename", entry: current, value: current.name })}
        >
          {t("conn.browser.rename")}
        </button>
        <button
          type="button"
          className={buttonClass}
          disabled={working || !current}
          onClick={() => current && setConfirm({ kind: "delete", entry: current })}
        >
          {t("conn.browser.delete")}
        </button>
        <button type="button" className={buttonClass} disabled={listing} onClick={() => void show(folder, true)}>
          {t("conn.browser.refresh")}
        </button>
        <span className="flex-1" />
        <label className="flex items-center gap-1">
          <input type="checkbox" checked={allFiles} onChange={(e) => setAllFiles(e.target.checked)} />
          {t("conn.browser.allFiles")}
        </label>
      </div>
      <p data-testid="browser-error" role={error ? "alert" : undefined} className="text-red-600">
        {error ?? ""}
      </p>
      <div className="flex min-h-0 flex-1 gap-2">
        {wide ? (
          <ul data-testid="folder-tree" aria-label={t("conn.browser.tree")} className="w-[13rem] shrink-0 overflow-auto">
            {treeNode("/", 0)}
          </ul>
        ) : null}
        <div className="flex min-w-0 flex-1 flex-col">
          <div className="grid grid-cols-[1fr_6rem_10rem] gap-2 border-b border-ui-border px-2 text-ui-muted">
            <span>{t("conn.browser.colName")}</span>
            <span className="text-right">{t("conn.browser.colSize")}</span>
            <span>{t("conn.browser.colModified")}</span>
          </div>
          <div
            ref={list}
            data-testid="file-list"
            role="listbox"
            aria-label={t("conn.browser.files")}
            aria-busy={listing}
            tabIndex={0}
            onKeyDown={keyDown}
            className="min-h-0 flex-1 overflow-auto outline-none focus-visible:outline-2 focus-visible:outline-ui-focus"
          >
            {edit?.kind === "folder" ? (
              <NameField
                label={t("conn.browser.newFolderLabel")}
                value={edit.value}
                selectAll
                onDone={finishEdit}
                onCancel={() => setEdit(null)}
              />
            ) : null}
            {entries && shown.length === 0 ? (
              <p data-testid="folder-empty" className="p-2 text-ui-muted">
                {t("conn.browser.empty")}
              </p>
            ) : null}
            {shown.map((entry, i) => (
              <div
                key={entry.path}
                role="option"
                data-row={i}
                data-testid="file-entry"
                data-kind={entry.kind}
                aria-selected={i === cursor}
                onClick={() => {
                  setCursor(i);
                  list.current?.focus();
                  if (entry.kind === "folder") void show(entry.path);
                  else if (mode === "save") setFileName(entry.name);
                }}
                onDoubleClick={() => activate(entry)}
                className="grid cursor-default grid-cols-[1fr_6rem_10rem] items-center gap-2 px-2 py-0.5 hover:bg-ui-hover aria-selected:bg-ui-active"
              >
                {edit?.kind === "rename" && edit.entry.path === entry.path ? (
                  <NameField
                    label={t("conn.browser.renameLabel", { name: entry.name })}
                    value={edit.value}
                    onDone={finishEdit}
                    onCancel={() => setEdit(null)}
                  />
                ) : (
                  <span className="flex min-w-0 items-center gap-1">
                    <Icon name={entry.kind === "folder" ? "folder" : "file"} size={14} />
                    <span className="truncate">{entry.name}</span>
                  </span>
                )}
                <span className="text-right">{formatSize(entry.size)}</span>
                <span>{formatModified(entry.modified)}</span>
              </div>
            ))}
          </div>
        </div>
      </div>
      <footer className="flex items-center gap-2">
        {mode === "save" ? (
          <>
            <label htmlFor="remote-file-name">{t("conn.browser.fileName")}</label>
            <input
              id="remote-file-name"
              value={fileName}
              onChange={(e) => setFileName(e.target.value)}
              onKeyDown={(e) => {
                if (e.key === "Enter") save();
              }}
              className={`${fieldClass} flex-1`}
            />
            <button type="button" className={primaryClass} disabled={working || fileName.trim() === "" || entries === null} onClick={save}>
              {t("conn.browser.save")}
            </button>
          </>
        ) : (
          <>
            <span className="flex-1 truncate text-ui-muted">{current?.kind === "file" ? current.path : ""}</span>
            <button
              type="button"
              className={primaryClass}
              disabled={current?.kind !== "file"}
              onClick={() => current && onOpen(current.path)}
            >
              {t("conn.browser.open")}
            </button>
          </>
        )}
      </footer>
      <ModalDialog
        open={confirm !== null}
        title={t(
          confirm?.kind === "delete"
            ? "conn.browser.deleteTitle"
            : confirm?.kind === "overwrite"
              ? "conn.browser.overwriteTitle"
              : "conn.browser.removeTitle",
        )}
        onClose={() => setConfirm(null)}
      >
        <p className="mb-3 max-w-[28rem] text-sm">{confirmText}</p>
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonClass} onClick={() => setConfirm(null)}>
            {t("common.cancel")}
          </button>
          <button type="button" className={primaryClass} onClick={runConfirm}>
            {t(
              confirm?.kind === "delete"
                ? "conn.browser.delete"
                : confirm?.kind === "overwrite"
                  ? "conn.browser.replace"
                  : "conn.browser.removeConnection",
            )}
          </button>
        </div>
      </ModalDialog>
    </section>
  );
}

/** The field of a name being edited: Enter or leaving it finishes, Escape abandons. */
function NameField(props: { label: string; value: string; selectAll?: boolean; onDone: (value: string) => void; onCancel: () => void }) {
  const [value, setValue] = useState(props.value);
  const done = useRef(false);
  const finish = (cancel: boolean) => {
    if (done.current) return;
    done.current = true;
    if (cancel) props.onCancel();
    else props.onDone(value);
  };
  return (
    <input
      aria-label={props.label}
      value={value}
      autoFocus
      onFocus={(e) => {
        const dot = props.selectAll ? -1 : splitExtension(value).base.length;
        e.target.setSelectionRange(0, dot < 0 ? value.length : dot);
      }}
      onChange={(e) => setValue(e.target.value)}
      onKeyDown={(e) => {
        e.stopPropagation();
        if (e.key === "Enter") finish(false);
        if (e.key === "Escape") {
          e.preventDefault();
          finish(true);
        }
      }}
      onBlur={() => finish(false)}
      onClick={(e) => e.stopPropagation()}
      className={fieldClass}
    />
  );
}

function useWide(): boolean {
  const query = "(min-width: 48rem)";
  const [wide, setWide] = useState(() => typeof matchMedia !== "function" || matchMedia(query).matches);
  useEffect(() => {
    if (typeof matchMedia !== "function") return;
    const media = matchMedia(query);
    const update = () => setWide(media.matches);
    media.addEventListener("change", update);
    return () => media.removeEventListener("change", update);
  }, []);
  return wide;
}
