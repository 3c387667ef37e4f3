// The layer rule of eslint.config.js, run on small sources placed in the page's folders: an import
// that climbs a level or crosses to a folder of the same level is refused, one that goes down is
// let through. And the page's modules, tests left out, import one another in no circle.
// @vitest-environment node
import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, normalize, relative } from "node:path";
import { ESLint } from "eslint";
import { describe, expect, it } from "vitest";

const webDir = join(import.meta.dirname, "../..");
const eslint = new ESLint({ cwd: webDir });

async function layerErrors(file: string, from: string): Promise<string[]> {
  const source = `import * as other from "${from}";\nexport const kept = other;\n`;
  const [result] = await eslint.lintText(source, { filePath: join(webDir, file) });
  return (result?.messages ?? []).filter((m) => m.ruleId === "no-restricted-imports").map((m) => m.message);
}

describe("the layer rule", () => {
  it.each([
    ["src/services/session/a.ts", "../../host/Backend", "services/ may not import from host/"],
    ["src/store/a.ts", "../render/slide/deck", "store/ may not import from render/"],
    ["src/render/text/a.ts", "../../store/EditorStore", "render/ may not import from store/"],
    ["src/charts/layout/a.ts", "../../render/slide/deck", "charts/ may not import from render/"],
    ["src/report/a.ts", "../chrome/ui/ModalDialog", "report/ may not import from chrome/"],
    ["src/print/a.ts", "../show/controller/SlideShow", "print/ may not import from show/"],
    ["src/ai/session/a.ts", "../pane/useAssistantState", "ai/ may not import from ai/pane/"],
    ["src/ai/pane/a.ts", "../prisk/previews", "ai/pane/ may not import from ai/prisk/"],
    ["src/model/a.ts", "../services/i18n/locale", "model/ may not import from services/"],
    ["src/chrome/ui/a.ts", "../../views/AppRoot", "chrome/ may not import from views/"],
  ])("refuses %s importing %s", async (file, from, message) => {
    const errors = await layerErrors(file, from);
    expect(errors).toHaveLength(1);
    expect(errors[0]).toContain(message);
  });

  it.each([
    ["src/render/slide/a.ts", "../../charts/layout"],
    ["src/host/a.ts", "../ai/session/AssistantSession"],
    ["src/ai/prisk/a.ts", "../../print/PrintPanel"],
    ["src/ai/pane/a.ts", "../session/AssistantSession"],
    ["src/store/a.ts", "../catalogue/editing"],
    ["src/views/stage/a.ts", "./sceneSlotProps"],
  ])("lets %s import %s", async (file, from) => {
    expect(await layerErrors(file, from)).toEqual([]);
  });

  it("keeps the views to the editor store's one bridge", async () => {
    const [result] = await eslint.lintText('import { useSyncExternalStore } from "react";\nexport const kept = useSyncExternalStore;\n', {
      filePath: join(webDir, "src/views/a.ts"),
    });
    expect(result?.messages.map((m) => m.message).join("\n")).toContain("useEditor(selector)");
  });
});

/** The page's modules, tests left out, each with the modules of src/ it imports. */
function importGraph(): Map<string, string[]> {
  const srcDir = join(webDir, "src");
  const files: string[] = [];
  const walk = (dir: string) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (/\.tsx?$/.test(entry.name) && !/\.(test|bench|d)\.tsx?$/.test(entry.name)) files.push(path);
    }
  };
  walk(srcDir);
  const known = new Set(files);
  const resolve = (from: string, target: string) => {
    const base = normalize(join(dirname(from), target));
    return [base, `${base}.ts`, `${base}.tsx`, join(base, "index.ts"), join(base, "index.tsx")].find((path) => known.has(path));
  };
  const specifier = /(?:import|export)\s+(?:type\s+)?(?:[^'";]*?\s+from\s+)?["'](\.[^"']+)["']|import\(\s*["'](\.[^"']+)["']\s*\)/g;
  return new Map(
    files.map((file) => {
      const targets = [...readFileSync(file, "utf8").matchAll(specifier)].map((m) => resolve(file, m[1] ?? m[2] ?? ""));
      return [relative(srcDir, file), targets.filter((t) => t !== undefined).map((t) => relative(srcDir, t))];
    }),
  );
}

/** One circle of imports, as the modules along it, or none. */
function findCircle(graph: Map<string, string[]>): string[] | undefined {
  const done = new Set<string>();
  const path: string[] = [];
  const onPath = new Set<string>();
  const visit = (file: string): string[] | undefined => {
    if (onPath.has(file)) return [...path.slice(path.indexOf(file)), file];
    if (done.has(file)) return undefined;
    path.push(file);
    onPath.add(file);
    for (const next of graph.get(file) ?? []) {
      const circle = visit(next);
      if (circle) return circle;
    }
    path.pop();
    onPath.delete(file);
    done.add(file);
    return undefined;
  };
  for (const file of graph.keys()) {
    const circle = visit(file);
    if (circle) return circle;
  }
  return undefined;
}

describe("the page's imports", () => {
  it("find a circle when there is one", () => {
    const graph = new Map([
      ["a.ts", ["b.ts"]],
      ["b.ts", ["c.ts"]],
      ["c.ts", ["a.ts"]],
      ["d.ts", ["a.ts"]],
    ]);
    expect(findCircle(graph)).toEqual(["a.ts", "b.ts", "c.ts", "a.ts"]);
    expect(
      findCircle(
        new Map([
          ["a.ts", ["b.ts"]],
          ["b.ts", []],
        ]),
      ),
    ).toBeUndefined();
  });

  it("run in no circle, type imports included", () => {
    expect(findCircle(importGraph())).toBeUndefined();
  });
});
