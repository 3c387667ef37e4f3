import { describe, expect, it } from "vitest";
import { movedElements } from "./redrawMoved";

/** The records of `change` on a list of three rows, as an observer sees them. */
async function recordsOf(
  change: (list: HTMLElement, rows: HTMLElement[]) => void,
): Promise<{ records: MutationRecord[]; rows: HTMLElement[] }> {
  const list = document.createElement("div");
  const rows = ["a", "b", "c"].map((id) => {
    const row = document.createElement("div");
    row.id = id;
    list.append(row);
    return row;
  });
  const records: MutationRecord[] = [];
  const observer = new MutationObserver((found) => records.push(...found));
  observer.observe(list, { childList: true, subtree: true });
  change(list, rows);
  await Promise.resolve();
  observer.disconnect();
  return { records, rows };
}

describe("movedElements", () => {
  it.each([
    ["a row put before another", (list: HTMLElement, [a, b]: HTMLElement[]) => a && b && list.insertBefore(b, a), ["b"]],
    ["a new row", (list: HTMLElement) => list.append(document.createElement("div")), []],
    ["a row taken out", (_list: HTMLElement, [a]: HTMLElement[]) => a?.remove(), []],
    ["a row moved inside another", (_list: HTMLElement, [a, , c]: HTMLElement[]) => a && c?.append(a), ["a"]],
  ])("%s", async (_name, change, expected) => {
    const { records } = await recordsOf(change);
    expect(movedElements(records).map((e) => e.id)).toEqual(expected);
  });
});
