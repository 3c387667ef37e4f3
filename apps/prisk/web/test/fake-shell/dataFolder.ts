// The shell's per-user data folder in memory: the recent list, the recovery snapshots and the files
// on "disk" that recent entries name, answering the shell's session commands. Several pages share
// one folder as the shell's windows do. Any command can be made to fail.
import type { FileData, RecentEntry, RecoveryEntry, RecoveryHeader, SessionStorage } from "../../src/host/Backend";
import { desktopSessionStorage } from "../../src/host/desktopSessionStorage";
import type { Shell } from "../../src/host/bridge";

export interface FolderCall {
  readonly cmd: string;
  readonly args: Record<string, unknown> | undefined;
}

const idPattern = /^[A-Za-z0-9_-]{1,64}$/;

export class DataFolder {
  recent: RecentEntry[] = [];
  readonly snapshots = new Map<string, RecoveryEntry>();
  /** The files recent entries point at, by path. */
  readonly files = new Map<string, string>();
  /** Commands that fail, with what they fail with, until deleted. */
  readonly failing = new Map<string, unknown>();
  readonly calls: FolderCall[] = [];
  now: () => number = Date.now;
  /** "connections.json", null while there is none. */
  connections: string | null = null;
  /** The desktop keyring, by connection id. */
  readonly secrets = new Map<string, string>();

  /** Records a file at the head of the recent list, as the shell does on every open and save. */
  record(path: string, name: string = path.slice(path.lastIndexOf("/") + 1)): void {
    this.recent = [{ name, path, blobId: null, openedAt: this.now() }, ...this.recent.filter((e) => e.path !== path)];
  }

  /** Reads a recent file: moved to the head of the list, or dropped from it when it is gone. */
  read(path: string): FileData {
    const bytes = this.files.get(path);
    const name = path.slice(path.lastIndexOf("/") + 1);
    if (bytes === undefined) {
      this.recent = this.recent.filter((e) => e.path !== path);
      throw new Error(`could not read ${path}: No such file or directory`);
    }
    this.record(path, name);
    return { name, bytesBase64: bytes };
  }

  /** Answers one session command of the shell (not "recent_open", which needs the window). */
  command(cmd: string, args?: Record<string, unknown>): unknown {
    this.calls.push({ cmd, args });
    if (this.failing.has(cmd)) throw this.failing.get(cmd);
    switch (cmd) {
      case "recent_list":
        return this.recent.map((e) => ({ ...e }));
      case "recovery_list":
        return [...this.snapshots.values()]
          .map(({ id, name, savedAt, revision }): RecoveryHeader => ({ id, name, savedAt, revision }))
          .sort((a, b) => b.savedAt - a.savedAt);
      case "recovery_get":
        return this.snapshots.get(String(args?.["id"])) ?? null;
      case "recovery_put": {
        const entry = args?.["entry"] as RecoveryEntry;
        if (!idPattern.test(entry.id)) throw new Error(`invalid recovery id ${entry.id}`);
        this.snapshots.set(entry.id, { ...entry });
        return null;
      }
      case "recovery_remove":
        this.snapshots.delete(String(args?.["id"]));
        return null;
      case "connector_store_load":
        return this.connections;
      case "connector_store_save": {
        const json = String(args?.["json"]);
        // As the shell does: the file never holds a password or a token.
        this.connections =
          json === "" || json === "null"
            ? null
            : JSON.stringify(JSON.parse(json), (key, value: unknown) => (key === "password" || key === "token" ? undefined : value));
        return null;
      }
      case "connector_secret_get":
        return this.secrets.get(String(args?.["id"])) ?? null;
      case "connector_secret_set":
        this.secrets.set(String(args?.["id"]), String(args?.["secret"]));
        return null;
      case "connector_secret_delete":
        this.secrets.delete(String(args?.["id"]));
        return null;
      default:
        throw new Error(`unknown command ${cmd}`);
    }
  }

  /** The page's storage over this folder, through the same IPC commands as the desktop host's. */
  storage(openRecent: (path: string) => FileData | null = (path) => this.read(path)): SessionStorage {
    const shell = {
      invoke: (cmd: string, args?: Record<string, unknown>) => {
        try {
          if (cmd === "recent_open") {
            this.calls.push({ cmd, args });
            if (this.failing.has(cmd)) throw this.failing.get(cmd);
            return Promise.resolve(openRecent(String(args?.["path"])));
          }
          return Promise.resolve(this.command(cmd, args));
        } catch (error) {
          return Promise.reject(error as Error);
        }
      },
    } as unknown as Shell;
    return desktopSessionStorage(shell, (key, params) => (key === "recent.noPath" ? `“${String(params?.["name"])}” has no path` : key));
  }
}
