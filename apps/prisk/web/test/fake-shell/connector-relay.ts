// The shell's remote-storage commands on a real WebDAV server for the page's tests: one
// connector_stdio process (tools/connector_stdio, built by scripts/test, which names it in
// PRISK_CONNECTOR_STDIO), which starts Apache on loopback, https with a test CA of its own and plain
// http beside it, and answers each {cmd, args} call as the shell does. A page gets it through
// `openPage(..., {connectors})`; the connection manager's tests use it as their shell.
import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { accessSync, constants, readFileSync } from "node:fs";
import { request as httpRequest } from "node:http";
import { request as httpsRequest } from "node:https";
import { join } from "node:path";
import type { ConnectorTarget } from "../../src/model/connector";

/** The server as the relay reports it on its first line. */
export interface DavFixture {
  /** The DAV root over https, e.g. "https://127.0.0.1:41234/dav". */
  readonly https: string;
  /** The same content over plain http. */
  readonly http: string;
  /** The test CA's certificate file. */
  readonly ca: string;
  readonly username: string;
  readonly password: string;
}

/** The shell's reply to one call. */
export type ShellReply = { readonly ok: unknown } | { readonly err: unknown };

export interface RelayCall {
  readonly cmd: string;
  readonly args: Record<string, unknown> | null;
  readonly reply: ShellReply;
}

/** The relay executable: PRISK_CONNECTOR_STDIO, else the test tree's build of it. */
export function connectorRelayPath(): string {
  const path =
    process.env["PRISK_CONNECTOR_STDIO"] ?? join(import.meta.dirname, "../../../../../build/tools/connector_stdio/connector_stdio");
  try {
    accessSync(path, constants.X_OK);
  } catch {
    throw new Error(`no connector relay at ${path}: build it with scripts/test (or name it in PRISK_CONNECTOR_STDIO)`);
  }
  return path;
}

export class ConnectorRelay {
  /** Every call answered, in order. */
  readonly calls: RelayCall[] = [];
  private readonly waiting: { resolve: (reply: ShellReply) => void; reject: (error: Error) => void }[] = [];
  private buffered = "";
  private ended: Error | undefined;
  private readonly exited: Promise<void>;

  private constructor(
    private readonly child: ChildProcessWithoutNullStreams,
    readonly server: DavFixture,
    rest: string,
  ) {
    this.exited = new Promise((done) => child.on("exit", () => done()));
    child.on("exit", (code, signal) => this.end(`ended (${signal ?? code})`));
    child.stdout.on("data", (chunk: string) => this.take(chunk));
    this.take(rest);
  }

  /** Starts a relay and waits for its server's addresses. */
  static start(path = connectorRelayPath()): Promise<ConnectorRelay> {
    const child = spawn(path, [], { stdio: ["pipe", "pipe", "pipe"] });
    child.stdout.setEncoding("utf8");
    child.stderr.setEncoding("utf8");
    let errors = "";
    child.stderr.on("data", (chunk: string) => (errors += chunk));
    return new Promise((resolve, reject) => {
      let first = "";
      const onData = (chunk: string) => {
        first += chunk;
        const end = first.indexOf("\n");
        if (end < 0) return;
        child.stdout.off("data", onData);
        child.off("exit", onExit);
        resolve(new ConnectorRelay(child, JSON.parse(first.slice(0, end)) as DavFixture, first.slice(end + 1)));
      };
      const onExit = (code: number | null) => reject(new Error(`the connector relay ended (${code}) before its server started: ${errors}`));
      child.stdout.on("data", onData);
      child.on("exit", onExit);
      child.on("error", (error) => reject(new Error(`the connector relay did not start (${error.message})`)));
    });
  }

  /** A connection's target on this server with its own account. */
  target(scheme: "https" | "http" = "https", password = this.server.password): ConnectorTarget {
    return {
      baseUrl: this.server[scheme],
      rootPath: "",
      auth: { kind: "basic", username: this.server.username, password },
      allowHttp: scheme === "http",
    };
  }

  /** The shell's reply to one call, as the page's bridge receives it. */
  reply = (cmd: string, args: Record<string, unknown> | null): Promise<ShellReply> => {
    if (this.ended) return Promise.reject(this.ended);
    return new Promise<ShellReply>((resolve, reject) => {
      this.waiting.push({ resolve, reject });
      this.child.stdin.write(`${JSON.stringify({ cmd, args })}\n`);
    }).then((reply) => {
      this.calls.push({ cmd, args, reply });
      return reply;
    });
  };

  /** The call's result, or its failure thrown as the shell's bridge rejects it. */
  invoke = async <T = unknown>(cmd: string, args?: object): Promise<T> => {
    const reply = await this.reply(cmd, (args ?? null) as Record<string, unknown> | null);
    if ("err" in reply) throw reply.err;
    return reply.ok as T;
  };

  /** Puts a file on the server as another client would: a plain authenticated PUT over https,
   * after making the folders it goes in. */
  async put(path: string, bytes: Uint8Array | string): Promise<void> {
    const parts = path.split("/").filter(Boolean);
    for (let i = 1; i < parts.length; i++) await this.send("MKCOL", `/${parts.slice(0, i).join("/")}/`);
    const status = await this.send("PUT", path, typeof bytes === "string" ? Buffer.from(bytes) : Buffer.from(bytes));
    if (status !== 201 && status !== 204) throw new Error(`PUT ${path} answered ${status}`);
  }

  /** The file's bytes as the server holds them, through a plain GET. */
  async get(path: string): Promise<{ status: number; bytes: Buffer }> {
    const chunks: Buffer[] = [];
    const status = await this.send("GET", path, undefined, (chunk) => chunks.push(chunk));
    return { status, bytes: Buffer.concat(chunks) };
  }

  /** Ends the relay: it answers what it was sent, stops its server and exits. */
  async close(): Promise<void> {
    this.ended ??= new Error("the connector relay was closed");
    this.child.stdin.end();
    await this.exited;
  }

  private send(method: string, path: string, body?: Buffer, onData?: (chunk: Buffer) => void): Promise<number> {
    const url = new URL(`${this.server.https}${path.split("/").map(encodeURIComponent).join("/")}`);
    const auth = `Basic ${Buffer.from(`${this.server.username}:${this.server.password}`).toString("base64")}`;
    const request = url.protocol === "https:" ? httpsRequest : httpRequest;
    return new Promise((resolve, reject) => {
      const sent = request(
        url,
        { method, ca: readFileSync(this.server.ca), headers: { Authorization: auth, ...(body ? { "Content-Length": body.length } : {}) } },
        (response) => {
          response.on("data", (chunk: Buffer) => onData?.(chunk));
          response.on("end", () => resolve(response.statusCode ?? 0));
        },
      );
      sent.on("error", reject);
      sent.end(body);
    });
  }

  private end(why: string): void {
    this.ended ??= new Error(`the connector relay ${why}`);
    for (const one of this.waiting.splice(0)) one.reject(this.ended);
  }

  private take(chunk: string): void {
    this.buffered += chunk;
    let end: number;
    while ((end = this.buffered.indexOf("\n")) >= 0) {
      const line = this.buffered.slice(0, end);
      this.buffered = this.buffered.slice(end + 1);
      this.waiting.shift()?.resolve(JSON.parse(line) as ShellReply);
    }
  }
}
