// Every remote-storage failure as one error type with a small set of kinds.
import type { ConnectorErrorKind } from "../../model/connector";

export const connectorErrorKinds: readonly ConnectorErrorKind[] = [
  "conflict",
  "notFound",
  "auth",
  "forbidden",
  "insecure",
  "network",
  "http",
  "invalid",
  "storage",
  "cors",
  "csp",
  "cancelled",
];

export class ConnectorError extends Error {
  readonly kind: ConnectorErrorKind;
  readonly status: number | null;

  constructor(kind: ConnectorErrorKind, message: string, status: number | null = null) {
    super(message);
    this.name = "ConnectorError";
    this.kind = kind;
    this.status = status;
  }
}

export class ConflictError extends ConnectorError {
  constructor(message = "the file was changed on the server", status: number | null = null) {
    super("conflict", message, status);
    this.name = "ConflictError";
  }
}

const isKind = (value: unknown): value is ConnectorErrorKind =>
  typeof value === "string" && (connectorErrorKinds as readonly string[]).includes(value);

/** Any failure as a `ConnectorError`: the shell's {kind, status, message} keep their kind. */
export function toConnectorError(value: unknown): ConnectorError {
  if (value instanceof ConnectorError) return value;
  if (typeof value === "object" && value !== null) {
    const record = value as { kind?: unknown; message?: unknown; status?: unknown };
    if (isKind(record.kind)) {
      const message = typeof record.message === "string" && record.message !== "" ? record.message : record.kind;
      const status = typeof record.status === "number" ? record.status : null;
      return record.kind === "conflict" ? new ConflictError(message, status) : new ConnectorError(record.kind, message, status);
    }
  }
  const message = value instanceof Error ? value.message : String(value);
  return new ConnectorError("network", message);
}
