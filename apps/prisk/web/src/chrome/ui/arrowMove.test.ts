import { describe, expect, it } from "vitest";
import { arrowMove, type ArrowOptions } from "./arrowMove";

const list = (edge: ArrowOptions["edge"]): ArrowOptions => ({ edge });
const grid: ArrowOptions = { edge: "stay", columns: 3 };

describe("arrowMove", () => {
  it.each([
    // A menu wraps, a language list clamps, a grid stays put at its edges.
    ["ArrowDown", 3, 4, list("wrap"), 0],
    ["ArrowUp", 0, 4, list("wrap"), 3],
    ["ArrowDown", 3, 4, list("clamp"), 3],
    ["ArrowUp", 0, 4, list("clamp"), 0],
    ["ArrowDown", 1, 4, list("clamp"), 2],
    ["Home", 2, 4, list("wrap"), 0],
    ["End", 0, 4, list("clamp"), 3],
    ["ArrowRight", 0, 4, list("wrap"), null],
    ["Enter", 0, 4, list("wrap"), null],
    // Six items in three columns: items 0–2 above 3–5.
    ["ArrowDown", 4, 6, grid, 4],
    ["ArrowDown", 1, 6, grid, 4],
    ["ArrowUp", 4, 6, grid, 1],
    ["ArrowUp", 2, 6, grid, 2],
    ["ArrowRight", 2, 6, grid, 3],
    ["ArrowRight", 5, 6, grid, 5],
    ["ArrowLeft", 0, 6, grid, 0],
    ["End", 1, 6, grid, 5],
    ["ArrowDown", 0, 0, list("wrap"), 0],
  ])("%s from %i of %i (%j) gives %j", (key, index, count, options, expected) => {
    expect(arrowMove(key, index, count, options)).toBe(expected);
  });
});
