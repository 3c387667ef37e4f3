// The connections document ("connections.json" through the shell): the records without their
// secrets, and the recent remote files.
import type { ConnectorAuth, ConnectorTarget } from "../../model/connector";

export interface ConnectionRecord {
  readonly id: string;
  readonly kind: "webdav";
  readonly name: string;
  /** The server address without trailing slashes. */
  readonly baseUrl: string;
  readonly auth: ConnectorAuth;
  /** The folder on the server that the connection shows as "/". */
  readonly rootPath: string;
  readonly allowHttp: boolean;
  readonly rememberPassword: boolean;
}

export interface RemoteRecent {
  readonly connectionId: string;
  readonly path: string;
  readonly name: string;
  readonly openedAt: number;
}

export interface ConnectorData {
  readonly version: 1;
  readonly connections: readonly ConnectionRecord[];
  readonly recent: readonly RemoteRecent[];
}

/** The remote file the open document is bound to, with the entity tag last read or written. */
export interface RemoteLocation {
  readonly connectionId: string;
  readonly path: string;
  readonly etag: string | null;
}

export const maxRemoteRecent = 30;

export function emptyConnectorData(): ConnectorData {
  return { version: 1, connections: [], recent: [] };
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

/** The record with its password or token emptied. */
export function withoutSecret(record: ConnectionRecord): ConnectionRecord {
  const auth = record.auth;
  if (auth.kind === "basic") return { ...record, auth: { ...auth, password: "" } };
  if (auth.kind === "bearer") return { ...record, auth: { ...auth, token: "" } };
  return record;
}

function readAuth(value: unknown): ConnectorAuth {
  if (!isObject(value)) return { kind: "basic", username: "", password: "" };
  if (value["kind"] === "bearer") return { kind: "bearer", token: "" };
  if (value["kind"] === "none") return { kind: "none" };
  return { kind: "basic", username: typeof value["username"] === "string" ? value["username"] : "", password: "" };
}

function readRecord(value: Record<string, unknown>): ConnectionRecord {
  return {
    id: value["id"] as string,
    kind: "webdav",
    name: typeof value["name"] === "string" ? value["name"] : "",
    baseUrl: value["baseUrl"] as string,
    auth: readAuth(value["auth"]),
    rootPath: typeof value["rootPath"] === "string" && value["rootPath"] !== "" ? value["rootPath"] : "/",
    allowHttp: value["allowHttp"] === true,
    rememberPassword: value["rememberPassword"] === true,
  };
}

/** The document from its JSON text; anything unreadable gives the empty document. */
export function parseConnectorData(text: string | null): ConnectorData {
  if (text === null) return emptyConnectorData();
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return emptyConnectorData();
  }
  if (!isObject(value)) return emptyConnectorData();
  const connections = (Array.isArray(value["connections"]) ? value["connections"] : [])
    .filter(isObject)
    .filter((c) => typeof c["id"] === "string" && typeof c["baseUrl"] === "string")
    .map(readRecord);
  const recent = (Array.isArray(value["recent"]) ? value["recent"] : [])
    .filter(isObject)
    .filter((r) => typeof r["connectionId"] === "string" && typeof r["path"] === "string")
    .map((r) => ({
      connectionId: r["connectionId"] as string,
      path: r["path"] as string,
      name: typeof r["name"] === "string" ? r["name"] : "",
      openedAt: typeof r["openedAt"] === "number" ? r["openedAt"] : 0,
    }));
  return { version: 1, connections, recent };
}

/** The document's JSON text, never with a secret in it. */
export function serializeConnectorData(data: ConnectorData): string {
  return JSON.stringify({ version: 1, connections: data.connections.map(withoutSecret), recent: data.recent });
}

/** The target the shell's file commands get: the record's login with the secret filled in. */
export function targetOf(record: ConnectionRecord, secret: string | null): ConnectorTarget {
  const base = { baseUrl: record.baseUrl, rootPath: record.rootPath, allowHttp: record.allowHttp };
  const auth = record.auth;
  if (auth.kind === "bearer") return { ...base, auth: { kind: "bearer", token: secret ?? "" } };
  const username = auth.kind === "basic" ? auth.username : "";
  if (username === "" && (secret === null || secret === "")) return { ...base, auth: { kind: "none" } };
  return { ...base, auth: { kind: "basic", username, password: secret ?? "" } };
}

/** The password or token a record carries, or null. */
export function secretOf(auth: ConnectorAuth): string | null {
  if (auth.kind === "basic") return auth.password === "" ? null : auth.password;
  if (auth.kind === "bearer") return auth.token === "" ? null : auth.token;
  return null;
}

/** Whether the connection logs in without a secret (no user name). */
export function needsNoSecret(record: ConnectionRecord): boolean {
  return record.auth.kind === "none" || (record.auth.kind === "basic" && record.auth.username === "");
}

/** A new connection id: "c-" and a random UUID, only letters, digits, "_" and "-", at most 40. */
export function newConnectionId(): string {
  const uuid =
    typeof globalThis.crypto?.randomUUID === "function"
      ? globalThis.crypto.randomUUID()
      : `${Date.now().toString(36)}${Math.random().toString(36).slice(2, 12)}`;
  return `c-${uuid}`.replace(/[^A-Za-z0-9_-]/g, "").slice(0, 40);
}
