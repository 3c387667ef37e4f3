import { describe, expect, it } from "vitest";
import type { Connector, Shape } from "../model";
import {
  arrowSizeCommand,
  arrowsCommand,
  connectorKindCommand,
  connectorTargetAt,
  moveConnectorEndCommands,
  newConnectorCommand,
  rerouteCommand,
  sitesOf,
  type SiteLookup,
} from "./connectors";
import { mediaTypeOf, newShapePreset } from "./newShapes";
import { toolOf, type Tool } from "./tools";

const box = (id: number, x: number, kind: Shape["kind"] = { kind: "auto", value: { geometry: "rect" } }): Shape => ({
  id,
  name: "",
  kind,
  transform: { x, y: 0, w: 952500, h: 952500 },
});
const rectSites: SiteLookup = (s) => [
  { x: s.transform.w / 2, y: 0, angleDeg: 270 },
  { x: 0, y: s.transform.h / 2, angleDeg: 180 },
  { x: s.transform.w / 2, y: s.transform.h, angleDeg: 90 },
  { x: s.transform.w, y: s.transform.h / 2, angleDeg: 0 },
];
const connector = (value: Connector, w = 952500, h = 0): Shape => ({
  id: 9,
  name: "",
  kind: { kind: "connector", value },
  transform: { x: 952500, y: 476250, w, h },
});
const a = box(1, 0);
const b = box(2, 1905000);

describe("connection sites", () => {
  it("attaches an end dropped within 12 screen pixels of a site, and leaves one free elsewhere over the shape", () => {
    // At scale 1 the tolerance is 12 pixels: 114300 EMU.
    const near = connectorTargetAt([a, b], { x: 952500 + 100000, y: 476250 }, 1, undefined, rectSites);
    expect(near.end).toEqual({ p: { x: 952500, y: 476250 }, site: { shape: 1, site: 3 } });
    const far = connectorTargetAt([a, b], { x: 300000, y: 300000 }, 1, undefined, rectSites);
    expect(far.end.site).toBeUndefined();
    expect(far.hover?.id).toBe(1);
    expect(connectorTargetAt([a, b], { x: 300000, y: 300000 }, 1, 1, rectSites).hover).toBeUndefined();
  });

  it("gives pictures the middles of their sides", () => {
    const picture = box(3, 0, { kind: "picture", value: { media: 1 } });
    expect(sitesOf(picture, () => undefined).map((s) => [s.x, s.y])).toEqual([
      [476250, 0],
      [0, 476250],
      [476250, 952500],
      [952500, 476250],
    ]);
  });
});

describe("connector commands", () => {
  const tool = toolOf("lineArrow") as Tool;

  it("draws a new connector attached where its ends snapped", () => {
    const command = newConnectorCommand(
      5,
      tool,
      { p: { x: 952500, y: 476250 }, site: { shape: 1, site: 3 } },
      { p: { x: 1905000, y: 476250 } },
      -1,
    );
    expect(command).toMatchObject({ type: "addShape", slide: 5, shape: { id: -1, transform: { x: 952500, w: 952500, h: 0 } } });
    expect(command.type === "addShape" && command.shape.kind.kind === "connector" && command.shape.kind.value.start).toEqual({
      shape: 1,
      site: 3,
    });
  });

  it("moves one end, keeping the other end's attachment", () => {
    const c = connector({ kind: "straight", start: { shape: 1, site: 3 } });
    expect(moveConnectorEndCommands(c, "end", { p: { x: 1905000, y: 0 }, site: { shape: 2, site: 0 } })).toEqual({
      type: "compound",
      commands: [
        { type: "setTransform", shapes: [[9, { x: 952500, y: 0, w: 952500, h: 476250, rotationDeg: 0, flipV: true }]] },
        { type: "setConnector", shape: 9, patch: { start: { shape: 1, site: 3 }, end: { shape: 2, site: 0 } } },
      ],
    });
  });

  it("reroutes attached ends to the nearest sites, and sends nothing when they are there", () => {
    const sitesFor = (id: number) => sitesOf(id === 1 ? a : b, rectSites);
    const crossed = connector({ kind: "straight", start: { shape: 1, site: 1 }, end: { shape: 2, site: 3 } });
    expect(rerouteCommand(crossed, sitesFor)).toEqual({
      type: "setConnector",
      shape: 9,
      patch: { start: { shape: 1, site: 3 }, end: { shape: 2, site: 1 } },
    });
    expect(
      rerouteCommand(connector({ kind: "straight", start: { shape: 1, site: 3 }, end: { shape: 2, site: 1 } }), sitesFor),
    ).toBeUndefined();
  });

  it("sends bends 2 for an elbow from a straight connector, only the kind back to straight", () => {
    expect(connectorKindCommand(connector({ kind: "straight" }), "elbow")).toMatchObject({ patch: { kind: "elbow", bends: 2 } });
    expect(connectorKindCommand(connector({ kind: "curved", bends: 3 }), "elbow")).toMatchObject({ patch: { kind: "elbow", bends: 3 } });
    expect(connectorKindCommand(connector({ kind: "elbow", bends: 2 }), "straight")).toMatchObject({ patch: { kind: "straight" } });
    expect(connectorKindCommand(connector({ kind: "elbow" }), "elbow")).toBeUndefined();
  });

  it("sets arrowheads keeping their sizes, and sizes only present ends", () => {
    const c = connector({ kind: "straight", tail: { kind: "triangle", width: "large", length: "small" } });
    expect(arrowsCommand(c, "oval", "stealth")).toMatchObject({
      patch: { head: { kind: "oval", width: "medium", length: "medium" }, tail: { kind: "stealth", width: "large", length: "small" } },
    });
    expect(arrowSizeCommand(c, "small")).toEqual({
      type: "setConnector",
      shape: 9,
      patch: { tail: { kind: "triangle", width: "small", length: "small" } },
    });
    expect(
      arrowSizeCommand(connector({ kind: "straight", head: { kind: "none", width: "medium", length: "medium" } }), "large"),
    ).toBeUndefined();
  });
});

describe("new shapes and media files", () => {
  it("centres a new shape on the slide", () => {
    expect(newShapePreset("line", { width: 12192000, height: 6858000 }, -3).transform).toEqual({
      x: 4724400,
      y: 3429000,
      w: 2743200,
      h: 0,
      rotationDeg: 0,
    });
    expect(newShapePreset("textBox", { width: 100, height: 100 }, -3)).toMatchObject({
      fill: { kind: "none" },
      line: { fill: { kind: "none" } },
    });
  });

  it.each([
    ["clip.MOV", "", "video/quicktime"],
    ["talk.m4a", "", "audio/mp4"],
    ["odd.bin", "video/x-custom", "video/x-custom"],
    ["film.avi", "", undefined],
    ["noext", "", undefined],
  ])("%s of type %j is %j", (name, type, content) => {
    expect(mediaTypeOf({ name, type })).toBe(content);
  });
});
