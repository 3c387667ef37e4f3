// The real engine for the page's tests: one dispatch_stdio process (tools/dispatch_stdio, built by
// scripts/test and scripts/bench, which name it in PRISK_DISPATCH_STDIO) holding one fresh document.
// It offers the fake engine's `dispatch(text)`, answered asynchronously, so that store tests
// (`engineBackend`) and page tests (`openPage(..., {engine})`) take either.
import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { accessSync, constants } from "node:fs";
import { join } from "node:path";

/** What the store and page tests need of an engine: one request text in, its reply text out. */
export interface DispatchEngine {
  dispatch(text: string): string | Promise<string>;
}

/** The relay executable: PRISK_DISPATCH_STDIO, else the test tree's build of it. */
export function relayPath(): string {
  const path = process.env["PRISK_DISPATCH_STDIO"] ?? join(import.meta.dirname, "../../../../../build/tools/dispatch_stdio/dispatch_stdio");
  try {
    accessSync(path, constants.X_OK);
  } catch {
    throw new Error(`no engine relay at ${path}: build it with scripts/test (or name it in PRISK_DISPATCH_STDIO)`);
  }
  return path;
}

export class EngineRelay implements DispatchEngine {
  private readonly child: ChildProcessWithoutNullStreams;
  private readonly waiting: { resolve: (reply: string) => void; reject: (error: Error) => void }[] = [];
  private buffered = "";
  private ended: Error | undefined;

  constructor(path = relayPath()) {
    this.child = spawn(path, [], { stdio: ["pipe", "pipe", "pipe"] });
    this.child.stdout.setEncoding("utf8");
    this.child.stdout.on("data", (chunk: string) => this.take(chunk));
    let errors = "";
    this.child.stderr.setEncoding("utf8");
    this.child.stderr.on("data", (chunk: string) => (errors += chunk));
    const end = (why: string) => {
      this.ended ??= new Error(`the engine relay ${why}${errors ? `: ${errors}` : ""}`);
      for (const one of this.waiting.splice(0)) one.reject(this.ended);
    };
    this.child.on("error", (error) => end(`did not start (${error.message})`));
    this.child.on("exit", (code, signal) => end(`ended (${signal ?? code})`));
  }

  dispatch = (text: string): Promise<string> => {
    if (this.ended) return Promise.reject(this.ended);
    if (text.includes("\n")) return Promise.reject(new Error("a request text for the relay holds a line feed"));
    return new Promise((resolve, reject) => {
      this.waiting.push({ resolve, reject });
      this.child.stdin.write(`${text}\n`);
    });
  };

  /** Ends the process (it answers what it was sent first); later requests fail. */
  close(): Promise<void> {
    this.ended ??= new Error("the engine relay was closed");
    this.child.stdin.end();
    return Promise.resolve();
  }

  private take(chunk: string): void {
    this.buffered += chunk;
    let end: number;
    while ((end = this.buffered.indexOf("\n")) >= 0) {
      const line = this.buffered.slice(0, end);
      this.buffered = this.buffered.slice(end + 1);
      this.waiting.shift()?.resolve(line);
    }
  }
}
