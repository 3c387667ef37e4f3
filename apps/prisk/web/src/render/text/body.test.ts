import { describe, expect, it } from "vitest";
import { layoutTextBody, shrinkSteps } from "./body";
import { bulletLabels, autoNumberLabel } from "./bullets";
import { body, estimateEnv, para } from "./testing";

describe("autoNumberLabel and bulletLabels", () => {
  it.each([
    ["arabicPeriod", 3, "3."],
    ["arabicParenR", 12, "12)"],
    ["alphaLcPeriod", 1, "a."],
    ["alphaLcPeriod", 26, "z."],
    ["alphaLcPeriod", 27, "aa."],
    ["alphaUcPeriod", 703, "AAA."],
    ["romanLcPeriod", 4, "iv."],
    ["romanUcPeriod", 1994, "MCMXCIV."],
  ] as const)("%s %i is %s", (scheme, n, label) => expect(autoNumberLabel(scheme, n)).toBe(label));

  it("restarts on another scheme or a char bullet and keeps shallower counts", () => {
    const arabic = { kind: "autoNum", value: "arabicPeriod" } as const;
    const alpha = { kind: "autoNum", value: "alphaLcPeriod" } as const;
    expect(
      bulletLabels([
        { bullet: arabic, level: 0 },
        { bullet: alpha, level: 0 },
        { bullet: alpha, level: 1 },
        { bullet: alpha, level: 2 },
        { bullet: alpha, level: 0 },
        { bullet: { kind: "char", value: "•" }, level: 0 },
        { bullet: arabic, level: 0 },
        { level: 0 },
        { bullet: { kind: "none" }, level: 0 },
      ]),
    ).toEqual(["1.", "a.", "a.", "a.", "b.", "•", "1.", undefined, undefined]);
  });
});

describe("layoutTextBody", () => {
  // Ten 20 px lines of 24 px overflow a 100 px box; at 0.475 · 0.8 they take 91.2 px, at the
  // floor 0.25 · 0.8 still 48 px.
  const tall = body(
    Array.from({ length: 10 }, () => "x"),
    { autofit: "shrink" },
  );

  it.each([
    { name: "stored values without a search", props: { fontScale: 62500 }, scale: 0.625, reduction: 0, height: 100 },
    { name: "stored line reduction alone", props: { lineReduction: 10000 }, scale: 1, reduction: 0.1, height: 1000 },
    { name: "the first step that fits", props: {}, scale: 0.475, reduction: 0.2, height: 100 },
    { name: "the floor, still overflowing", props: {}, scale: 0.25, reduction: 0.2, height: 40 },
  ])("shrinks by $name", ({ props, scale, reduction, height }) => {
    const laid = layoutTextBody({ ...tall, props: { ...tall.props, ...props } }, estimateEnv(100, height));
    expect([laid.scale, laid.lineReduction]).toEqual([scale, reduction]);
    expect(laid.overflow).toBe(laid.height > height + 0.5);
    if (height === 40) expect(laid.overflow).toBe(true);
  });

  it("lists the shrink steps down to a quarter", () => {
    expect(shrinkSteps.map((s) => `${s.scale}/${s.reduction}`).join(" ")).toBe(
      "1/0 1/0.1 1/0.2 0.925/0.2 0.85/0.2 0.775/0.2 0.7/0.2 0.625/0.2 0.55/0.2 0.475/0.2 0.4/0.2 0.325/0.2 0.25/0.2",
    );
  });

  it("stacks text one code point per line, centred in the box", () => {
    const laid = layoutTextBody(body(["ab c"], { vert: "stacked" }), estimateEnv(60, 400));
    expect(laid.fragments.map((f) => [f.text, f.x, f.y])).toEqual([
      ["a", 25, 2],
      ["b", 25, 26],
      ["c", 25, 50],
    ]);
  });

  it("flows two columns and does not anchor them", () => {
    const columns = body(["a", "b", "c", "d"], { columns: 2, columnSpacing: 9525 * 10, anchor: "bottom" });
    const laid = layoutTextBody(columns, estimateEnv(110, 48));
    // columns 50 px wide, 10 px apart, two 24 px lines each
    expect(laid.fragments.map((f) => [f.text, f.x, f.y])).toEqual([
      ["a", 0, 2],
      ["b", 0, 26],
      ["c", 60, 2],
      ["d", 60, 26],
    ]);
    expect([laid.overflow, laid.height]).toEqual([false, 48]);
    expect(layoutTextBody({ ...columns, paragraphs: [...columns.paragraphs, para("e")] }, estimateEnv(110, 48)).overflow).toBe(true);
  });

  it.each([
    { anchor: "top" as const, y: 2 },
    { anchor: "middle" as const, y: 40 },
    { anchor: "bottom" as const, y: 78 },
  ])("anchors one column at the $anchor", ({ anchor, y }) => {
    expect(layoutTextBody(body(["a"], { anchor }), estimateEnv(100, 100)).fragments[0]?.y).toBe(y);
  });

  it.each([
    { vert: "rotate90" as const, rotation: 90 },
    { vert: "rotate270" as const, rotation: 270 },
    { vert: "horizontal" as const, rotation: undefined },
  ])("$vert reports rotation $rotation and flows along the box height", ({ vert, rotation }) => {
    const laid = layoutTextBody(body(["aaaa bbbb"], { vert }), estimateEnv(30, 60));
    expect(laid.rotation).toBe(rotation);
    // rotated: 60 px lines down a 30 px flow; upright: 30 px lines, the long words broken
    expect(laid.fragments.map((f) => f.text)).toEqual(rotation ? ["aaaa", "bbbb"] : ["aaa", "a b", "bbb"]);
    expect(laid.overflow).toBe(true);
  });
});
