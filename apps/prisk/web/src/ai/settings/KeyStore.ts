// One provider key per kind, kept outside the page: never in local storage, never shown.
import type { ProviderKind } from "../provider/types";

export interface KeyStore {
  /** The stored key, or null when there is none. */
  get(kind: ProviderKind): Promise<string | null>;
  set(kind: ProviderKind, key: string): Promise<void>;
  delete(kind: ProviderKind): Promise<void>;
}

/** What the desktop key store needs of its shell: its IPC invocation. */
export interface SecretCommands {
  invoke<T = unknown>(cmd: string, args?: object): Promise<T>;
}

/** The secret-store id of a provider's key. */
export function keyId(kind: ProviderKind): string {
  return `velkora-ai-${kind}`;
}

/** The keys in the desktop secret store, through the shell's secret commands. */
export class DesktopKeyStore implements KeyStore {
  private readonly shell: SecretCommands;

  constructor(shell: SecretCommands) {
    this.shell = shell;
  }

  async get(kind: ProviderKind): Promise<string | null> {
    const secret = await this.shell.invoke<unknown>("connector_secret_get", { id: keyId(kind) });
    return typeof secret === "string" ? secret : null;
  }

  async set(kind: ProviderKind, key: string): Promise<void> {
    await this.shell.invoke("connector_secret_set", { id: keyId(kind), secret: key });
  }

  async delete(kind: ProviderKind): Promise<void> {
    await this.shell.invoke("connector_secret_delete", { id: keyId(kind) });
  }
}
