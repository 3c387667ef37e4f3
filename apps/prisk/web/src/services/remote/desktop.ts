// The connections document, the secrets and the file commands over the shell's "connector_" commands.
import type { ConnectorEntry, ConnectorTarget } from "../../model/connector";
import { toConnectorError } from "./errors";
import { emptyConnectorData, parseConnectorData, serializeConnectorData, type ConnectorData } from "./document";

/** What the client needs of the shell. */
export interface ConnectorShell {
  invoke<T = unknown>(cmd: string, args?: object): Promise<T>;
}

export interface ConnectorStore {
  load(): Promise<ConnectorData>;
  save(data: ConnectorData): Promise<void>;
  getSecret(id: string): Promise<string | null>;
  setSecret(id: string, secret: string): Promise<void>;
  deleteSecret(id: string): Promise<void>;
  clear(): Promise<void>;
}

export interface ConnectorProvider {
  list(path: string): Promise<ConnectorEntry[]>;
  stat(path: string): Promise<ConnectorEntry>;
  read(path: string): Promise<{ readonly bytes: Uint8Array; readonly etag: string | null }>;
  write(
    path: string,
    bytes: Uint8Array,
    options?: { readonly ifMatch?: string | null; readonly ifNoneMatch?: boolean },
  ): Promise<string | null>;
  mkdir(path: string): Promise<void>;
  delete(path: string): Promise<void>;
  rename(from: string, to: string, options?: { readonly overwrite?: boolean }): Promise<void>;
}

export interface ConnectorPlatform {
  readonly kind: "desktop";
  readonly store: ConnectorStore;
  readonly provider: (target: ConnectorTarget) => ConnectorProvider;
  /** The accepted file extensions, lower-case with their dot. */
  readonly extensions: readonly string[];
}

async function call<T>(shell: ConnectorShell, cmd: string, args: object): Promise<T> {
  try {
    return await shell.invoke<T>(cmd, args);
  } catch (error) {
    throw toConnectorError(error);
  }
}

export class DesktopConnectorStore implements ConnectorStore {
  constructor(private readonly shell: ConnectorShell) {}

  async load(): Promise<ConnectorData> {
    const text = await call<string | null>(this.shell, "connector_store_load", {});
    return typeof text === "string" ? parseConnectorData(text) : emptyConnectorData();
  }

  async save(data: ConnectorData): Promise<void> {
    await call(this.shell, "connector_store_save", { json: serializeConnectorData(data) });
  }

  async getSecret(id: string): Promise<string | null> {
    const secret = await call<string | null>(this.shell, "connector_secret_get", { id });
    return typeof secret === "string" ? secret : null;
  }

  async setSecret(id: string, secret: string): Promise<void> {
    await call(this.shell, "connector_secret_set", { id, secret });
  }

  async deleteSecret(id: string): Promise<void> {
    await call(this.shell, "connector_secret_delete", { id });
  }

  async clear(): Promise<void> {
    const data = await this.load();
    for (const record of data.connections) await this.deleteSecret(record.id).catch(() => undefined);
    await call(this.shell, "connector_store_save", { json: "null" });
  }
}

export function toBase64(bytes: Uint8Array): string {
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

export function fromBase64(text: string): Uint8Array {
  const raw = atob(text);
  const bytes = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
  return bytes;
}

export class DesktopConnectorProvider implements ConnectorProvider {
  constructor(
    private readonly shell: ConnectorShell,
    private readonly target: ConnectorTarget,
  ) {}

  list(path: string): Promise<ConnectorEntry[]> {
    return call(this.shell, "connector_list", { target: this.target, path });
  }

  stat(path: string): Promise<ConnectorEntry> {
    return call(this.shell, "connector_stat", { target: this.target, path });
  }

  async read(path: string) {
    const reply = await call<{ bytesBase64: string; etag: string | null }>(this.shell, "connector_read", {
      target: this.target,
      path,
    });
    return { bytes: fromBase64(reply.bytesBase64), etag: reply.etag ?? null };
  }

  async write(path: string, bytes: Uint8Array, options: { ifMatch?: string | null; ifNoneMatch?: boolean } = {}) {
    const etag = await call<string | null>(this.shell, "connector_write", {
      target: this.target,
      path,
      bytesBase64: toBase64(bytes),
      ifMatch: options.ifMatch ?? null,
      ifNoneMatch: options.ifNoneMatch ?? false,
    });
    return typeof etag === "string" ? etag : null;
  }

  async mkdir(path: string): Promise<void> {
    await call(this.shell, "connector_mkdir", { target: this.target, path });
  }

  async delete(path: string): Promise<void> {
    await call(this.shell, "connector_delete", { target: this.target, path });
  }

  async rename(from: string, to: string, options: { overwrite?: boolean } = {}): Promise<void> {
    await call(this.shell, "connector_rename", { target: this.target, from, to, overwrite: options.overwrite ?? false });
  }
}

/** The accepted extensions of a file input's "accept" list: [".pptx"] for this program. */
export function acceptedExtensions(accept: string): string[] {
  return accept
    .split(",")
    .map((part) => part.trim().toLowerCase())
    .filter((part) => part.startsWith("."));
}

export function desktopConnectorPlatform(shell: ConnectorShell, accept: string): ConnectorPlatform {
  return {
    kind: "desktop",
    store: new DesktopConnectorStore(shell),
    provider: (target) => new DesktopConnectorProvider(shell, target),
    extensions: acceptedExtensions(accept),
  };
}
