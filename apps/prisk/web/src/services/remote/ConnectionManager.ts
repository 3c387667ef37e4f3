// The page's side of remote storage: the user's connections, the secrets typed in this page, the
// password and conflict questions, the remote file the document is bound to and its saves, the
// recent remote files and the transient notice.
import type { ConnectorTarget } from "../../model/connector";
import type { Translator } from "../i18n/catalogs";
import { ConflictError, ConnectorError, toConnectorError } from "./errors";
import type { ConnectorPlatform, ConnectorProvider } from "./desktop";
import { fromBase64, toBase64 } from "./desktop";
import {
  emptyConnectorData,
  maxRemoteRecent,
  needsNoSecret,
  newConnectionId,
  secretOf,
  targetOf,
  withoutSecret,
  type ConnectionRecord,
  type ConnectorData,
  type RemoteLocation,
  type RemoteRecent,
} from "./document";
import { childPath, copyNameOf, lastSegment, matchesExtensions, originOf, parentPath, trimSlashes } from "./paths";

export type ConflictAnswer = "overwrite" | "copy" | "reload" | "cancel";
export interface PasswordAnswer {
  readonly secret: string;
  readonly remember: boolean;
}

export type ConnectorPrompt =
  | { readonly kind: "password"; readonly connection: ConnectionRecord; readonly error: string | null }
  | { readonly kind: "conflict"; readonly name: string; readonly connection: string };

export interface ConnectorNotice {
  readonly id: number;
  readonly tone: "info" | "error";
  readonly text: string;
  readonly help: string | null;
}

export interface ConnectorState {
  readonly loaded: boolean;
  readonly connections: readonly ConnectionRecord[];
  readonly blocked: Readonly<Record<string, string>>;
  readonly location: RemoteLocation | null;
  readonly prompt: ConnectorPrompt | null;
  readonly notice: ConnectorNotice | null;
  readonly recent: readonly RemoteRecent[];
}

/** A connection as the dialog enters it; the id comes from the edited record or is new. */
export interface ConnectionInput {
  readonly kind?: "webdav";
  readonly name: string;
  readonly baseUrl: string;
  readonly auth: ConnectionRecord["auth"];
  readonly rootPath: string;
  readonly allowHttp: boolean;
  readonly rememberPassword: boolean;
}

/** The session's way to open bytes read from a connection, bound to where they came from. */
export type ReopenHook = (file: { name: string; bytesBase64: string }, location: RemoteLocation) => Promise<boolean>;

export const errorNoticeMs = 12_000;
export const infoNoticeMs = 6_000;

const messageKeys: Record<string, string> = {
  conflict: "conn.err.conflict",
  notFound: "conn.err.notFound",
  auth: "conn.err.auth",
  forbidden: "conn.err.forbidden",
  insecure: "conn.err.insecure",
  network: "conn.err.network",
  cors: "conn.err.cors",
  csp: "conn.err.csp",
  cancelled: "conn.err.cancelled",
};

export interface ConnectionManagerOptions {
  readonly platform: ConnectorPlatform;
  readonly translate: Translator;
  /** The page's origin, for the messages that name it. */
  readonly origin?: string;
}

export class ConnectionManager {
  readonly extensions: readonly string[];
  /** The remote file being opened; bound once the editor reports the document replaced. */
  pendingOpen: RemoteLocation | null = null;
  /** The remote file a save-as goes to. */
  pendingSave: { readonly connectionId: string; readonly path: string } | null = null;
  private state: ConnectorState = {
    loaded: false,
    connections: [],
    blocked: {},
    location: null,
    prompt: null,
    notice: null,
    recent: [],
  };
  private data: ConnectorData = emptyConnectorData();
  private readonly secrets = new Map<string, string>();
  private settle: ((value: unknown) => void) | null = null;
  private reopen: ReopenHook | null = null;
  private noticeTimer: ReturnType<typeof setTimeout> | null = null;
  private noticeCount = 0;
  private loading: Promise<void> | null = null;
  private readonly listeners = new Set<() => void>();
  private readonly platform: ConnectorPlatform;
  private readonly t: Translator;
  private readonly origin: string;

  constructor(options: ConnectionManagerOptions) {
    this.platform = options.platform;
    this.t = options.translate;
    this.extensions = options.platform.extensions;
    this.origin = options.origin ?? globalThis.location?.origin ?? "";
  }

  getState = (): ConnectorState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** The hook through which a reload re-opens the server's version. */
  setReopen(hook: ReopenHook | null): void {
    this.reopen = hook;
  }

  connection(id: string): ConnectionRecord | undefined {
    return this.state.connections.find((c) => c.id === id) ?? this.data.connections.find((c) => c.id === id);
  }

  load(force = false): Promise<void> {
    if (this.loading && !force) return this.loading;
    const loading = (async () => {
      try {
        this.data = await this.platform.store.load();
        this.publishData();
        this.publish({ loaded: true });
      } catch (error) {
        this.data = emptyConnectorData();
        this.publishData();
        this.publish({ loaded: true });
        this.notify("error", this.describe(error));
      }
    })();
    this.loading = loading;
    return loading;
  }

  async saveConnection(input: ConnectionInput, editId?: string): Promise<ConnectionRecord> {
    const baseUrl = trimSlashes(input.baseUrl.trim());
    const name = input.name.trim() || originOf(baseUrl).replace(/^https?:\/\//, "");
    const record: ConnectionRecord = {
      id: editId ?? newConnectionId(),
      kind: input.kind ?? "webdav",
      name,
      baseUrl,
      auth: input.auth,
      rootPath: input.rootPath.trim() || "/",
      allowHttp: input.allowHttp,
      rememberPassword: input.rememberPassword,
    };
    const secret = secretOf(input.auth) ?? (editId !== undefined ? (this.secrets.get(editId) ?? null) : null);
    if (secret !== null) this.secrets.set(record.id, secret);
    const stored = withoutSecret(record);
    const exists = this.data.connections.some((c) => c.id === stored.id);
    const connections = exists ? this.data.connections.map((c) => (c.id === stored.id ? stored : c)) : [...this.data.connections, stored];
    await this.store({ ...this.data, connections });
    if (record.rememberPassword && secret !== null) {
      try {
        await this.platform.store.setSecret(record.id, secret);
      } catch (error) {
        this.notify("error", this.t("conn.err.keyring", { detail: toConnectorError(error).message }));
      }
    } else if (!record.rememberPassword) {
      await this.platform.store.deleteSecret(record.id).catch(() => undefined);
    }
    if (record.id in this.state.blocked) {
      this.publish({ blocked: Object.fromEntries(Object.entries(this.state.blocked).filter(([id]) => id !== record.id)) });
    }
    return stored;
  }

  async removeConnection(id: string): Promise<void> {
    this.secrets.delete(id);
    await this.platform.store.deleteSecret(id).catch(() => undefined);
    await this.store({
      ...this.data,
      connections: this.data.connections.filter((c) => c.id !== id),
      recent: this.data.recent.filter((r) => r.connectionId !== id),
    });
    if (this.state.location?.connectionId === id) this.publish({ location: null });
  }

  async forgetAll(): Promise<void> {
    this.secrets.clear();
    await this.platform.store.clear();
    this.data = emptyConnectorData();
    this.publish({ connections: [], recent: [], blocked: {}, location: null, loaded: true });
  }

  async clearRecent(): Promise<void> {
    await this.store({ ...this.data, recent: [] });
  }

  async rememberRecent(location: Pick<RemoteLocation, "connectionId" | "path">, name: string, at: number): Promise<void> {
    const entry: RemoteRecent = { connectionId: location.connectionId, path: location.path, name, openedAt: at };
    const others = this.data.recent.filter((r) => r.connectionId !== entry.connectionId || r.path !== entry.path);
    await this.store({ ...this.data, recent: [entry, ...others].slice(0, maxRemoteRecent) });
  }

  /** Runs one operation on a provider for the connection, after finding its secret. */
  async run<T>(id: string, operation: (provider: ConnectorProvider, record: ConnectionRecord) => Promise<T>): Promise<T> {
    const record = this.connection(id);
    if (!record) throw new ConnectorError("notFound", this.t("conn.err.gone"));
    const secret = await this.secretFor(record);
    try {
      return await operation(this.platform.provider(targetOf(record, secret)), record);
    } catch (error) {
      const failure = toConnectorError(error);
      if (failure.kind === "auth") {
        this.secrets.delete(id);
        if (record.rememberPassword) await this.platform.store.deleteSecret(id).catch(() => undefined);
      }
      throw failure;
    }
  }

  list(id: string, path: string) {
    return this.run(id, (provider) => provider.list(path));
  }

  /** Lists "/" of the entered connection; answers the number of entries. */
  async test(input: ConnectionInput): Promise<number> {
    let secret = secretOf(input.auth);
    if (secret === null) {
      const baseUrl = trimSlashes(input.baseUrl.trim());
      const rootPath = input.rootPath.trim() || "/";
      const same = this.state.connections.find((c) => c.baseUrl === baseUrl && (c.rootPath || "/") === rootPath);
      secret = same ? (this.secrets.get(same.id) ?? null) : null;
    }
    const record = { ...input, id: "", kind: "webdav" as const, baseUrl: trimSlashes(input.baseUrl.trim()) };
    const target: ConnectorTarget = targetOf({ ...record, rootPath: input.rootPath.trim() || "/" }, secret);
    const entries = await this.platform.provider(target).list("/");
    return entries.length;
  }

  /** The name, or the first of its copy names that the folder does not hold yet. */
  async freeName(provider: ConnectorProvider, folder: string, name: string): Promise<string> {
    const taken = new Set((await provider.list(folder)).map((e) => e.name.toLowerCase()));
    if (!taken.has(name.toLowerCase())) return name;
    for (let n = 1; n <= 999; n++) {
      const candidate = copyNameOf(name, n);
      if (!taken.has(candidate.toLowerCase())) return candidate;
    }
    return copyNameOf(name, Date.now());
  }

  bind(location: RemoteLocation | null): void {
    const now = this.state.location;
    if (now === location) return;
    if (now && location && now.connectionId === location.connectionId && now.path === location.path && now.etag === location.etag) return;
    this.publish({ location });
  }

  documentReplaced(openedFromFile: boolean): void {
    this.bind(openedFromFile && this.pendingOpen ? this.pendingOpen : null);
    this.pendingOpen = null;
  }

  localSaved(): void {
    this.bind(null);
  }

  decorateTitle(title: string): string {
    const location = this.state.location;
    const record = location ? this.connection(location.connectionId) : undefined;
    if (!record) return title;
    const mark = " – Velkora";
    const at = title.lastIndexOf(mark);
    return at < 0 ? `${title} – ${record.name}` : `${title.slice(0, at)} – ${record.name}${title.slice(at)}`;
  }

  /** Called before every save: writes to the remote file when the save goes there. */
  async trySave(
    _name: string,
    bytesBase64: string,
    options?: { readonly saveAs?: boolean },
  ): Promise<{ name: string } | false | undefined> {
    const pending = this.pendingSave;
    if (pending) {
      this.pendingSave = null;
      return this.writeTo({ ...pending, etag: null }, bytesBase64, false);
    }
    const bound = this.state.location;
    if (bound && options?.saveAs !== true) return this.writeTo(bound, bytesBase64, true);
    return undefined;
  }

  answer(value?: unknown): void {
    const settle = this.settle;
    this.settle = null;
    if (this.state.prompt) this.publish({ prompt: null });
    settle?.(value);
  }

  notify(tone: "info" | "error", text: string, help: string | null = null): void {
    if (this.noticeTimer !== null) clearTimeout(this.noticeTimer);
    const id = ++this.noticeCount;
    this.publish({ notice: { id, tone, text, help } });
    this.noticeTimer = setTimeout(() => this.dismissNotice(), tone === "error" ? errorNoticeMs : infoNoticeMs);
  }

  dismissNotice(): void {
    if (this.noticeTimer !== null) clearTimeout(this.noticeTimer);
    this.noticeTimer = null;
    if (this.state.notice) this.publish({ notice: null });
  }

  describe(error: unknown): string {
    const failure = toConnectorError(error);
    const key = messageKeys[failure.kind] ?? "conn.err.http";
    return this.t(key, { detail: failure.message, origin: this.origin });
  }

  private async writeTo(location: RemoteLocation, bytesBase64: string, check: boolean): Promise<{ name: string } | false> {
    const record = this.connection(location.connectionId);
    const name = lastSegment(location.path);
    if (!record) {
      this.bind(null);
      this.notify("error", this.t("conn.err.gone"));
      return false;
    }
    const bytes = fromBase64(bytesBase64);
    const write = async (path: string, options: { ifMatch?: string | null; ifNoneMatch?: boolean }) => {
      const etag = await this.run(record.id, (provider) => provider.write(path, bytes, options));
      this.bind({ connectionId: record.id, path, etag });
      return { name: lastSegment(path) };
    };
    try {
      try {
        return await write(location.path, check && location.etag !== null ? { ifMatch: location.etag } : {});
      } catch (error) {
        if (!(error instanceof ConflictError) || !check) throw error;
      }
      const choice = await this.ask<ConflictAnswer>({ kind: "conflict", name, connection: record.name }, "cancel");
      if (choice === "overwrite") return await write(location.path, {});
      if (choice === "copy") {
        const folder = parentPath(location.path);
        const wanted = copyNameOf(name, 1);
        const free = await this.run(record.id, (provider) => this.freeName(provider, folder, wanted));
        const saved = await write(childPath(folder, free), { ifNoneMatch: true });
        this.notify("info", this.t("conn.savedCopy", { name: free, connection: record.name }));
        return saved;
      }
      if (choice === "reload") setTimeout(() => void this.reload(location), 0);
      return false;
    } catch (error) {
      const failure = toConnectorError(error);
      if (failure.kind !== "cancelled") {
        this.notify("error", this.t("conn.err.save", { name, detail: this.describe(failure) }));
      }
      return false;
    }
  }

  private async reload(location: RemoteLocation): Promise<void> {
    try {
      const file = await this.run(location.connectionId, (provider) => provider.read(location.path));
      await this.reopen?.({ name: lastSegment(location.path), bytesBase64: toBase64(file.bytes) }, { ...location, etag: file.etag });
    } catch (error) {
      this.notify("error", this.t("conn.err.open", { name: lastSegment(location.path), detail: this.describe(error) }));
    }
  }

  /** The secret a connection logs in with: typed here, remembered, none needed, or asked for. */
  private async secretFor(record: ConnectionRecord): Promise<string | null> {
    const typed = this.secrets.get(record.id);
    if (typed !== undefined) return typed;
    if (record.rememberPassword) {
      const stored = await this.platform.store.getSecret(record.id).catch(() => null);
      if (stored !== null) return stored;
    }
    if (needsNoSecret(record)) return null;
    const answer = await this.ask<PasswordAnswer | undefined>({ kind: "password", connection: record, error: null }, undefined);
    if (!answer) throw new ConnectorError("cancelled", this.t("conn.err.cancelled"));
    this.secrets.set(record.id, answer.secret);
    if (answer.remember && !record.rememberPassword) {
      const auth = record.auth.kind === "basic" ? { ...record.auth, password: answer.secret } : record.auth;
      await this.saveConnection({ ...record, auth, rememberPassword: true }, record.id);
    } else if (record.rememberPassword) {
      await this.platform.store.setSecret(record.id, answer.secret).catch(() => undefined);
    }
    return answer.secret;
  }

  /** Opens a question, settling any open one first; resolves with the answer or `fallback`. */
  private ask<T>(prompt: ConnectorPrompt, fallback: T): Promise<T> {
    if (this.settle) {
      const open = this.state.prompt;
      this.answer(open?.kind === "conflict" ? "cancel" : undefined);
    }
    return new Promise<T>((resolve) => {
      this.settle = (value) => resolve(value === undefined || value === null ? fallback : (value as T));
      this.publish({ prompt });
    });
  }

  private async store(data: ConnectorData): Promise<void> {
    await this.platform.store.save(data);
    this.data = data;
    this.publishData();
  }

  private publishData(): void {
    const connections = this.data.connections;
    const ids = new Set(connections.map((c) => c.id));
    const recent = this.data.recent.filter((r) => ids.has(r.connectionId) && matchesExtensions(r.name, this.extensions));
    this.publish({ connections, recent });
  }

  private publish(change: Partial<ConnectorState>): void {
    this.state = { ...this.state, ...change };
    for (const listener of [...this.listeners]) listener();
  }
}
