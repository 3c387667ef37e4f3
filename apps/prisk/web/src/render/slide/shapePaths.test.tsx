import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { ShapePathCache } from "../../engine/ShapePathCache";
import { shapeKey, type ShapeQuery } from "../../engine/shapeQuery";
import { ShapePathsContext, useShapeEntries, useShapeEntry, useShapePaths } from "./shapePaths";

const preset = (value: string): ShapeQuery => ({ kind: { kind: "preset", value }, w: 10, h: 20 });

const renders = new Map<string, number>();

function Outline({ name }: { name: string }) {
  const entry = useShapeEntry(useShapePaths(), preset(name));
  renders.set(name, (renders.get(name) ?? 0) + 1);
  return <p data-testid={name}>{entry === undefined ? "waiting" : entry === null ? "none" : `${entry.textRect.r}x${entry.textRect.b}`}</p>;
}

describe("the outline a shape node draws from", () => {
  afterEach(cleanup);

  it("asks for it after drawing, in one batch, and redraws only the shapes whose outline came", async () => {
    renders.clear();
    const batches: string[][] = [];
    let answer: (known: string[]) => void = () => {};
    const cache = new ShapePathCache();
    cache.setFetcher((queries) => {
      batches.push(queries.map((q) => String(q.kind.value)));
      return new Promise((resolve) => {
        answer = (known) =>
          resolve(
            queries.map((q) =>
              known.includes(String(q.kind.value)) ? { paths: [], sites: [], textRect: { l: 0, t: 0, r: q.w, b: q.h } } : null,
            ),
          );
      });
    });
    cache.load([[shapeKey(preset("ellipse")), null]]);
    render(
      <ShapePathsContext value={cache}>
        <Outline name="rect" />
        <Outline name="star5" />
        <Outline name="ellipse" />
      </ShapePathsContext>,
    );
    expect(screen.getByTestId("rect").textContent).toBe("waiting");
    expect(screen.getByTestId("ellipse").textContent).toBe("none");
    await act(async () => undefined);
    expect(batches).toEqual([["rect", "star5"]]);
    const before = new Map(renders);
    await act(async () => answer(["rect"]));
    expect(screen.getByTestId("rect").textContent).toBe("10x20");
    expect(screen.getByTestId("star5").textContent).toBe("none");
    expect(renders.get("ellipse")).toBe(before.get("ellipse"));
  });

  it("watches many outlines at once: one batch, one render for what arrives, no watch left after unmounting", async () => {
    const batches: string[][] = [];
    let answer: () => void = () => {};
    const cache = new ShapePathCache();
    cache.setFetcher((queries) => {
      batches.push(queries.map((q) => String(q.kind.value)));
      return new Promise((resolve) => {
        answer = () =>
          resolve(
            queries.map((q) => (q.kind.value === "rect" ? { paths: [], sites: [], textRect: { l: 0, t: 0, r: q.w, b: q.h } } : null)),
          );
      });
    });
    const queries = ["rect", "star5", "ellipse"].map(preset);
    const draws: number[] = [];
    function Outlines() {
      const entryOf = useShapeEntries(useShapePaths(), queries);
      draws.push(draws.length);
      const shown = (q: ShapeQuery | undefined) => {
        const entry = entryOf(q);
        return entry === undefined ? "waiting" : entry === null ? "none" : `${entry.textRect.r}x${entry.textRect.b}`;
      };
      return <p data-testid="outlines">{[...queries, undefined].map(shown).join(" ")}</p>;
    }
    const { unmount } = render(
      <ShapePathsContext value={cache}>
        <Outlines />
      </ShapePathsContext>,
    );
    // Without a query there is no outline to wait for.
    expect(screen.getByTestId("outlines").textContent).toBe("waiting waiting waiting none");
    await act(async () => undefined);
    expect(batches).toEqual([["rect", "star5", "ellipse"]]);
    const before = draws.length;
    await act(async () => answer());
    expect(screen.getByTestId("outlines").textContent).toBe("10x20 none none none");
    expect(draws).toHaveLength(before + 1);
    unmount();
    // Emptying the cache asks again only for what is still watched: nothing.
    cache.clear();
    await act(async () => undefined);
    expect(batches).toHaveLength(1);
  });

  it("is a fault of the caller without a provided cache", () => {
    expect(() => render(<Outline name="rect" />)).toThrow(/ShapePathsContext/);
  });
});
