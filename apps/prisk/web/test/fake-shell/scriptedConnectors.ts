// A small scripted WebDAV server for unit tests: files with entity tags, one password, the calls
// made, and a connections store and keyring in memory.
import type { ConnectorEntry, ConnectorTarget } from "../../src/model/connector";
import type { ConnectorPlatform, ConnectorProvider, ConnectorStore } from "../../src/services/remote/desktop";
import { parseConnectorData, type ConnectorData } from "../../src/services/remote/document";

export function scriptedPlatform(password = "pw") {
  const files = new Map<string, { bytes: Uint8Array; etag: string }>();
  const folders = new Set<string>();
  /** Listings held back until released, by path. */
  const held = new Map<string, () => void>();
  let counter = 0;
  const holding = new Set<string>();
  const calls: string[] = [];
  let json: string | null = null;
  const secrets = new Map<string, string>();
  const check = (target: ConnectorTarget) => {
    if (target.auth.kind === "basic" && target.auth.password !== password)
      throw { kind: "auth", status: 401, message: "list failed: HTTP 401" };
  };
  const put = (path: string, bytes: Uint8Array) => {
    const etag = `"e${++counter}"`;
    files.set(path, { bytes, etag });
    return etag;
  };
  const provider = (target: ConnectorTarget): ConnectorProvider => ({
    list: (path) => {
      calls.push(`list ${path}`);
      check(target);
      const prefix = path === "/" ? "/" : `${path}/`;
      const inside = (p: string) => p.startsWith(prefix) && !p.slice(prefix.length).includes("/");
      const listed = [...folders]
        .filter(inside)
        .map((p): ConnectorEntry => ({ name: p.slice(prefix.length), path: p, kind: "folder", size: null, modified: null, etag: null }));
      const answer = () =>
        [...files.keys()]
          .filter((p) => p.startsWith(prefix) && !p.slice(prefix.length).includes("/"))
          .map((p): ConnectorEntry => ({
            name: p.slice(prefix.length),
            path: p,
            kind: "file",
            size: 1,
            modified: null,
            etag: files.get(p)?.etag ?? null,
          }))
          .concat(listed);
      if (!holding.has(path)) return Promise.resolve(answer());
      return new Promise((resolve) => held.set(path, () => resolve(answer())));
    },
    stat: () => Promise.reject(new Error("unused")),
    read: (path) => {
      calls.push(`read ${path}`);
      check(target);
      const file = files.get(path);
      return file
        ? Promise.resolve({ bytes: file.bytes, etag: file.etag })
        : Promise.reject({ kind: "notFound", status: 404, message: "read failed: HTTP 404" });
    },
    write: (path, bytes, options = {}) => {
      calls.push(`write ${path} ${options.ifMatch ?? "-"} ${options.ifNoneMatch === true ? "*" : "-"}`);
      check(target);
      const now = files.get(path);
      if ((options.ifMatch && now?.etag !== options.ifMatch) || (options.ifNoneMatch && now)) {
        return Promise.reject({ kind: "conflict", status: 412, message: "write failed: HTTP 412" });
      }
      return Promise.resolve(put(path, bytes));
    },
    mkdir: (path) => {
      calls.push(`mkdir ${path}`);
      folders.add(path);
      return Promise.resolve();
    },
    delete: (path) => {
      calls.push(`delete ${path}`);
      files.delete(path);
      folders.delete(path);
      return Promise.resolve();
    },
    rename: (from, to, options = {}) => {
      calls.push(`rename ${from} ${to} ${options.overwrite === true ? "overwrite" : "-"}`);
      const file = files.get(from);
      if (file) {
        files.delete(from);
        files.set(to, file);
      }
      return Promise.resolve();
    },
  });
  const store: ConnectorStore = {
    load: () => Promise.resolve(parseConnectorData(json)),
    save: (data: ConnectorData) => {
      json = JSON.stringify(data);
      return Promise.resolve();
    },
    getSecret: (id) => Promise.resolve(secrets.get(id) ?? null),
    setSecret: (id, secret) => {
      calls.push(`secret_set ${id}`);
      secrets.set(id, secret);
      return Promise.resolve();
    },
    deleteSecret: (id) => {
      calls.push(`secret_delete ${id}`);
      secrets.delete(id);
      return Promise.resolve();
    },
    clear: () => {
      json = null;
      secrets.clear();
      return Promise.resolve();
    },
  };
  const platform: ConnectorPlatform = { kind: "desktop", store, provider, extensions: [".pptx"] };
  return { platform, files, folders, holding, held, calls, secrets, put, stored: () => json };
}
