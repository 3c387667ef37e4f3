import { describe, expect, it } from "vitest";
import type { Transition } from "../../model";
import { transitionKinds } from "../../catalogue/catalogue";
import { transitionPlan } from "./transitionPlan";

const tr = (kind: string, more: Partial<Transition> = {}): Transition => ({ kind, durationMs: 1000, ...more });
const transforms = (frames: readonly Readonly<Record<string, string | number>>[] | undefined) => frames?.map((f) => f["transform"]);

describe("transitionPlan", () => {
  it("plans nothing without a transition, without a length, or for a cut", () => {
    expect(transitionPlan(undefined)).toBeUndefined();
    expect(transitionPlan(tr("fade", { durationMs: 0 }))).toBeUndefined();
    expect(transitionPlan(tr("cut"))).toBeUndefined();
    expect(transitionPlan(tr("none"))).toBeUndefined();
  });

  it("animates at least one layer for every other kind of the catalogue, for its whole length", () => {
    for (const kind of transitionKinds.filter((k) => k !== "none" && k !== "cut")) {
      const plan = transitionPlan(tr(kind, { durationMs: 1234 }));
      expect(plan?.durationMs, kind).toBe(1234);
      expect((plan?.incoming?.length ?? 0) + (plan?.outgoing?.length ?? 0), kind).toBeGreaterThan(1);
      for (const frames of [plan?.incoming, plan?.outgoing]) if (frames) expect(frames.length, kind).toBeGreaterThanOrEqual(2);
    }
  });

  it.each([
    // direction, the new slide comes from, the old slide goes to
    ["left", "translate(100%, 0%)", "translate(-100%, 0%)"],
    ["right", "translate(-100%, 0%)", "translate(100%, 0%)"],
    ["up", "translate(0%, 100%)", "translate(0%, -100%)"],
    ["down", "translate(0%, -100%)", "translate(0%, 100%)"],
  ])("push %s moves both slides the same way", (direction, from, to) => {
    const plan = transitionPlan(tr("push", { direction }));
    expect(transforms(plan?.incoming)).toEqual([from, "translate(0%, 0%)"]);
    expect(transforms(plan?.outgoing)).toEqual(["translate(0%, 0%)", to]);
    expect(plan?.outgoingOnTop).toBe(false);
  });

  it("cover leaves the old slide still underneath", () => {
    const plan = transitionPlan(tr("cover", { direction: "left" }));
    expect(transforms(plan?.incoming)).toEqual(["translate(100%, 0%)", "translate(0%, 0%)"]);
    expect(plan?.outgoing).toBeUndefined();
  });

  it("split In closes the old slide towards the middle line on top; Out opens the new one from it", () => {
    const closing = transitionPlan(tr("split", { direction: "horizontalIn" }));
    expect(closing?.incoming).toBeUndefined();
    expect(closing?.outgoing?.map((f) => f["clipPath"])).toEqual(["inset(0 0 0 0)", "inset(50% 0 50% 0)"]);
    expect(closing?.outgoingOnTop).toBe(true);
    const opening = transitionPlan(tr("split", { direction: "verticalOut" }));
    expect(opening?.outgoing).toBeUndefined();
    expect(opening?.incoming?.map((f) => f["clipPath"])).toEqual(["inset(0 50% 0 50%)", "inset(0 0 0 0)"]);
    expect(opening?.outgoingOnTop).toBe(false);
  });

  it("reveal through black darkens the old slide over a black stage while the new one waits half way", () => {
    const plan = transitionPlan(tr("reveal", { direction: "left", option: "throughBlack" }));
    expect(plan?.incoming).toEqual([{ opacity: 0 }, { opacity: 0, offset: 0.5 }, { opacity: 1 }]);
    expect(plan?.outgoing).toEqual([
      { transform: "translate(0%, 0%)", filter: "brightness(1)" },
      { transform: "translate(-30%, 0%)", filter: "brightness(0)" },
    ]);
    expect(plan?.stage).toEqual({ background: "#000" });
    // The kind's first option, smoothly, fades instead.
    expect(transitionPlan(tr("reveal"))?.outgoing?.[1]).toEqual({ transform: "translate(-30%, 0%)", opacity: 0 });
  });

  it.each([
    ["cube", "left", "perspective(1600px) rotateY(-90deg)", "0% 50%", "perspective(1600px) rotateY(90deg)", "100% 50%"],
    ["cube", "up", "perspective(1600px) rotateX(90deg)", "50% 100%", "perspective(1600px) rotateX(-90deg)", "50% 0%"],
    ["box", "left", "perspective(1600px) rotateY(90deg)", "100% 50%", "perspective(1600px) rotateY(-90deg)", "0% 50%"],
    ["box", "down", "perspective(1600px) rotateX(90deg)", "50% 100%", "perspective(1600px) rotateX(-90deg)", "50% 0%"],
  ])("%s %s turns about the shared edge", (kind, direction, inFrom, inOrigin, outTo, outOrigin) => {
    const plan = transitionPlan(tr(kind, { direction }));
    expect(plan?.incoming?.[0]).toEqual({ transform: inFrom, transformOrigin: inOrigin });
    expect(plan?.outgoing?.[1]).toEqual({ transform: outTo, transformOrigin: outOrigin });
    expect(plan?.outgoingOnTop).toBe(true);
    expect(plan?.stage).toEqual({ background: "#000" });
  });

  it("doors open the old slide along the direction's axis", () => {
    expect(transitionPlan(tr("doors", { direction: "horizontal" }))?.outgoing?.[1]).toEqual({
      clipPath: "inset(50% 0 50% 0)",
      transform: "perspective(1600px) rotateX(80deg)",
    });
    expect(transitionPlan(tr("doors"))?.outgoing?.[1]).toEqual({
      clipPath: "inset(0 50% 0 50%)",
      transform: "perspective(1600px) rotateY(80deg)",
    });
  });

  it.each([
    // kind, direction, the last outgoing transform (g = 1 for left, −1 for right)
    ["fallOver", "left", "perspective(1600px) rotateX(-90deg) rotateZ(8deg)"],
    ["fallOver", "right", "perspective(1600px) rotateX(-90deg) rotateZ(-8deg)"],
    ["airplane", "right", "translate(120%, -80%) rotate(25deg) scale(0.2)"],
    ["wind", "right", "translate(60%, -10%) skewX(-20deg)"],
    ["gallery", "right", "translateX(100%) scale(0.8)"],
    ["vortex", "left", "rotate(90deg) scale(0.2)"],
    ["vortex", "right", "rotate(-90deg) scale(0.2)"],
  ])("%s %s writes its mirrored numbers as numbers", (kind, direction, last) => {
    const frames = transitionPlan(tr(kind, { direction }))?.outgoing ?? [];
    expect(frames[frames.length - 1]?.["transform"]).toBe(last);
  });

  it("turns the fall and the curl about the edge the direction leaves from", () => {
    expect(transitionPlan(tr("fallOver", { direction: "right" }))?.outgoing?.[0]?.["transformOrigin"]).toBe("100% 100%");
    expect(transitionPlan(tr("pageCurl", { direction: "left", option: "single" }))?.outgoing?.[0]?.["transformOrigin"]).toBe("100% 100%");
    expect(transitionPlan(tr("pageCurl", { direction: "right" }))?.outgoing?.[0]?.["transformOrigin"]).toBe("0% 50%");
  });
});
