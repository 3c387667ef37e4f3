// The fake desktop shell (test/fake-shell/fakeShell.ts) on the suite's page, for the cases of a file
// whose pages cross windows: a shell with the files and recent list a case starts from, and engines
// for its windows. After each case the shell's windows close, then the engines end.
import { afterEach } from "vitest";
import type { EngineRelay } from "../../fake-shell/engine-relay";
import { FakeShell } from "../../fake-shell/fakeShell";
import { engineHolding, type EngineDeck } from "./enginePage";
import type { PageSuite } from "./suite";

export interface ShellStart {
  /** Files on the shell's "disk", by path, as base64, each recorded in the recent list in this order. */
  readonly recent?: Readonly<Record<string, string>>;
}

export interface FakeShells {
  /** A new shell on the suite's page. */
  shell(start?: ShellStart): FakeShell;
  /** A fresh engine for one of its windows, holding the deck. */
  engine(holds?: EngineDeck): Promise<EngineRelay>;
}

export function fakeShells(suite: PageSuite): FakeShells {
  const shells: FakeShell[] = [];
  const engines: EngineRelay[] = [];
  afterEach(async () => {
    for (const shell of shells.splice(0)) await shell.close();
    for (const engine of engines.splice(0)) await engine.close();
  });
  return {
    shell: (start = {}) => {
      const shell = new FakeShell(suite.browser, `${suite.server.origin}/`);
      for (const [path, bytes] of Object.entries(start.recent ?? {})) {
        shell.folder.files.set(path, bytes);
        shell.folder.record(path);
      }
      shells.push(shell);
      return shell;
    },
    engine: async (holds = {}) => {
      const engine = await engineHolding(holds);
      engines.push(engine);
      return engine;
    },
  };
}
