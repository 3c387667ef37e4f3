// The shell's JSON forms of remote storage: the target a file command acts on, one entry of a
// folder, and the record every failed command answers with.

export type ConnectorErrorKind =
  "conflict" | "notFound" | "auth" | "forbidden" | "insecure" | "network" | "http" | "invalid" | "storage" | "cors" | "csp" | "cancelled";

/** The failure of a "connector_" command. */
export interface ConnectorFailure {
  readonly kind: ConnectorErrorKind;
  readonly status: number | null;
  readonly message: string;
}

export type ConnectorAuth =
  | { readonly kind: "basic"; readonly username: string; readonly password: string }
  | { readonly kind: "bearer"; readonly token: string }
  | { readonly kind: "none" };

/** Where a file command goes: the server, the folder paths are relative to, and the login. */
export interface ConnectorTarget {
  readonly baseUrl: string;
  readonly rootPath: string;
  readonly auth: ConnectorAuth;
  readonly allowHttp: boolean;
}

/** One file or folder on the server. */
export interface ConnectorEntry {
  readonly name: string;
  readonly path: string;
  readonly kind: "folder" | "file";
  readonly size: number | null;
  /** Milliseconds since the epoch. */
  readonly modified: number | null;
  readonly etag: string | null;
}
