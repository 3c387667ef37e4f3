// Serves a built page on loopback the way the shell's scheme handler does: the same lookup order,
// content types and content-security policy.
import { readFile } from "node:fs/promises";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { extname, join, normalize } from "node:path";

export const contentSecurityPolicy = "script-src 'self'; object-src 'none'; base-uri 'none'";

const contentTypes: Record<string, string> = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".svg": "image/svg+xml",
};

export interface PageServer {
  readonly origin: string;
  close(): Promise<void>;
}

async function lookup(root: string, path: string): Promise<{ body: Buffer; file: string } | null> {
  const relative = normalize(path.replace(/^\/+/, "")).replace(/^(\.\.[/\\])+/, "");
  const base = relative === "." || relative === "" ? "index.html" : relative;
  for (const candidate of [base, `${base}.html`, join(base, "index.html"), "index.html"]) {
    try {
      return { body: await readFile(join(root, candidate)), file: candidate };
    } catch {
      // Try the next form of the path.
    }
  }
  return null;
}

/** Serves `root`; `policy` stands in for the shell's content-security policy. */
export function servePage(root: string, policy: string = contentSecurityPolicy): Promise<PageServer> {
  const server: Server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
    lookup(root, path).then(
      (found) => {
        if (!found) {
          response.writeHead(404).end();
          return;
        }
        response.writeHead(200, {
          "Content-Type": contentTypes[extname(found.file)] ?? "application/octet-stream",
          "Content-Security-Policy": policy,
        });
        response.end(found.body);
      },
      () => response.writeHead(500).end(),
    );
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address() as AddressInfo;
      resolve({
        origin: `http://127.0.0.1:${port}`,
        close: () => new Promise((done) => server.close(() => done())),
      });
    });
  });
}
