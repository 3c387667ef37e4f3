// A fake document engine for page and store tests: request text in, reply text out, with the
// protocol of the engine's dispatcher (request types and their array form, reply and key orders,
// error codes and texts, revisions, the saved depth and the dirty flag, undo and redo). It edits
// slides and shapes only: "apply" runs addShape, deleteShapes, setTransform, addSlide,
// duplicateSlide, deleteSlides, moveSlide and compound; other commands fail "invalid_command".
// A fake .pptx file is the presentation's JSON text; the themes are the engine's own list.
import presetDefaults from "../../src/generated/preset-defaults.json";
import themeList from "../../src/generated/themes.json";

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };
type Obj = { [key: string]: Json };
type Pres = Obj & { slides: Obj[]; media: Obj[] };

const themes = themeList as unknown as Obj[];

class EngineError extends Error {
  constructor(
    readonly code: string,
    message: string,
  ) {
    super(message);
  }
}

const badRequest = (what: string) => new EngineError("bad_request", `bad request: ${what}`);
const invalid = (what: string) => new EngineError("invalid_command", `invalid command: ${what}`);

/** Fields of each request type, in the order of the array form; "!" marks a required one. */
const requestFields: Readonly<Record<string, readonly string[]>> = {
  apply: ["!command"],
  undo: [],
  redo: [],
  load: ["!presentation"],
  getPresentation: ["mediaBytes"],
  newPresentation: [],
  getMedia: ["!id"],
  openPptx: ["!bytesBase64", "!name", "mediaBytes"],
  saveTheme: [],
  savePptx: ["lastView", "viewState", "dateTexts"],
  recoverySnapshot: [],
  restoreRecovery: ["!json", "name", "mediaBytes"],
  documentState: [],
  markSaved: ["name"],
  shapePaths: ["!queries"],
  getThemes: [],
  peekPresentation: ["!bytesBase64"],
};

const slideKeys = ["id", "layout", "shapes", "background", "hidden", "notes", "transition", "animations", "showMasterShapes", "design"];
const presKeys = [
  "slideSize",
  "slides",
  "master",
  "layouts",
  "theme",
  "designs",
  "sections",
  "media",
  "view",
  "showSettings",
  "customShows",
  "tableStyles",
];

const isObj = (v: unknown): v is Obj => typeof v === "object" && v !== null && !Array.isArray(v);
const clone = <T>(v: T): T => structuredClone(v);
const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

function ordered(value: Obj, keys: readonly string[]): Obj {
  const out: Obj = {};
  for (const key of keys) if (value[key] !== undefined && value[key] !== null) out[key] = value[key];
  return out;
}

function decodeBase64(text: string): Buffer {
  const fail = (what: string) => new EngineError("bad_request", `invalid base64: ${what}`);
  if (text.length % 4 !== 0) throw fail(`base64 length ${text.length} is not a multiple of 4`);
  if (!/^[A-Za-z0-9+/]*={0,2}$/.test(text)) throw fail("invalid character");
  return Buffer.from(text, "base64");
}

const encodeBase64 = (text: string) => Buffer.from(text, "utf8").toString("base64");

/** The fake's idea of a new presentation: one title slide, an empty master and one layout. */
function newPresentation(firstId: number): Pres {
  return {
    slideSize: { width: 12192000, height: 6858000 },
    slides: [{ id: firstId, layout: "title", shapes: [] }],
    master: { shapes: [] },
    layouts: [{ kind: "title", name: "Title Slide", shapes: [] }],
    theme: clone(themes[0]?.["theme"] ?? null),
    media: [],
  };
}

function readPresentation(value: Json): Pres {
  if (!isObj(value) || !Array.isArray(value["slides"] ?? []))
    throw new EngineError("invalid_document", "invalid presentation: not a presentation");
  const pres = ordered({ ...newPresentation(1), slides: [], ...clone(value) }, presKeys) as Pres;
  pres.slides = (pres.slides as Obj[]).map((s) => ordered(s, slideKeys));
  return pres;
}

function shapeWalk(shapes: Json, visit: (shape: Obj, list: Obj[], index: number) => boolean | undefined): boolean {
  if (!Array.isArray(shapes)) return false;
  for (let i = 0; i < shapes.length; i++) {
    const shape = shapes[i] as Obj;
    if (visit(shape, shapes as Obj[], i)) return true;
    const kind = shape["kind"] as Obj | undefined;
    if (kind?.["kind"] === "group" && shapeWalk((kind["value"] as Obj)["children"] ?? [], visit)) return true;
  }
  return false;
}

function maxId(pres: Pres): number {
  let max = 0;
  const see = (v: Json | undefined) => typeof v === "number" && v > max && (max = v);
  for (const slide of pres.slides) {
    see(slide["id"]);
    shapeWalk(slide["shapes"] ?? [], (s) => {
      see(s["id"]);
      return false;
    });
    for (const a of (slide["animations"] as Obj[] | undefined) ?? []) see(a["id"]);
  }
  return max;
}

/** One command's run: its own copy of the presentation and its temporary ids. */
class Run {
  readonly idMap: [number, number][] = [];
  constructor(
    readonly pres: Pres,
    private nextId: () => number,
  ) {}

  create(id: Json | undefined): number {
    if (typeof id !== "number" || id >= 0) return this.nextId();
    if (this.idMap.some(([t]) => t === id)) throw invalid(`temporary id ${id} used twice`);
    const real = this.nextId();
    this.idMap.push([id, real]);
    return real;
  }

  ref(id: Json | undefined): number {
    if (typeof id !== "number" || !Number.isInteger(id)) throw badRequest("an id is not an integer");
    if (id >= 0) return id;
    const pair = this.idMap.find(([t]) => t === id);
    if (!pair) throw invalid(`unknown temporary id ${id}`);
    return pair[1];
  }

  slide(id: Json | undefined): Obj {
    const real = this.ref(id);
    const slide = this.pres.slides.find((s) => s["id"] === real);
    if (!slide) throw new EngineError("unknown_slide", `unknown slide ${real}`);
    return slide;
  }

  findShape(id: Json | undefined): { shape: Obj; list: Obj[]; index: number } {
    const real = this.ref(id);
    let found: { shape: Obj; list: Obj[]; index: number } | undefined;
    for (const slide of this.pres.slides) {
      if (
        shapeWalk(slide["shapes"] ?? [], (shape, list, index) => (shape["id"] === real ? ((found = { shape, list, index }), true) : false))
      )
        break;
    }
    if (!found) throw new EngineError("unknown_shape", `unknown shape ${real}`);
    return found;
  }

  newShape(shape: Json): Obj {
    if (!isObj(shape) || !isObj(shape["kind"]) || !isObj(shape["transform"])) throw badRequest("a shape lacks its kind or transform");
    const copy = clone(shape);
    const assign = (s: Obj) => {
      s["id"] = this.create(s["id"]);
      if (s["name"] === "" || s["name"] === undefined) s["name"] = `Shape ${s["id"]}`;
      const kind = s["kind"] as Obj;
      if (kind["kind"] === "group") for (const child of ((kind["value"] as Obj)["children"] as Obj[] | undefined) ?? []) assign(child);
    };
    assign(copy);
    return copy;
  }

  exec(command: Json): void {
    if (!isObj(command) || typeof command["type"] !== "string") throw badRequest("a command lacks its type");
    const c = command;
    switch (c["type"]) {
      case "compound":
        for (const inner of (c["commands"] as Json[] | undefined) ?? []) this.exec(inner);
        return;
      case "addShape": {
        const slide = this.slide(c["slide"]);
        const shapes = slide["shapes"] as Obj[];
        const shape = this.newShape(c["shape"] ?? null);
        const index = typeof c["index"] === "number" ? Math.min(c["index"], shapes.length) : shapes.length;
        shapes.splice(index, 0, shape);
        return;
      }
      case "deleteShapes": {
        const ids = (c["ids"] as Json[]).map((id) => this.ref(id));
        for (const id of ids) {
          const { list, index } = this.findShape(id);
          list.splice(index, 1);
        }
        return;
      }
      case "setTransform":
        for (const pair of c["shapes"] as Json[][]) {
          const [id, transform] = pair;
          if (!isObj(transform)) throw badRequest("a transform is not an object");
          this.findShape(id).shape["transform"] = clone(transform);
        }
        return;
      case "addSlide": {
        const at =
          c["after"] === undefined || c["after"] === null ? this.pres.slides.length : this.pres.slides.indexOf(this.slide(c["after"])) + 1;
        this.pres.slides.splice(at, 0, { id: this.nextId(), layout: (c["layout"] as string | undefined) ?? "blank", shapes: [] });
        return;
      }
      case "duplicateSlide": {
        const slide = this.slide(c["id"]);
        const copy = clone(slide);
        copy["id"] = this.nextId();
        shapeWalk(copy["shapes"] ?? [], (s) => {
          s["id"] = this.nextId();
          return false;
        });
        this.pres.slides.splice(this.pres.slides.indexOf(slide) + 1, 0, copy);
        return;
      }
      case "deleteSlides": {
        const doomed = new Set((c["ids"] as Json[]).map((id) => this.slide(id)));
        this.pres.slides = this.pres.slides.filter((s) => !doomed.has(s));
        return;
      }
      case "moveSlide": {
        const slide = this.slide(c["id"]);
        const toIndex = c["toIndex"];
        if (typeof toIndex !== "number" || toIndex < 0 || toIndex >= this.pres.slides.length)
          throw invalid(`slide index ${String(toIndex)} out of range`);
        this.pres.slides.splice(this.pres.slides.indexOf(slide), 1);
        this.pres.slides.splice(toIndex, 0, slide);
        return;
      }
      default:
        throw invalid(`${String(c["type"])} is not supported by this engine`);
    }
  }
}

const emptyPatch = (): Obj => ({ slidesOrder: null, slides: [], deletedSlides: [], idMap: [], slideSize: null, info: null });

function diffPatch(before: Pres, after: Pres, idMap: [number, number][]): Obj {
  const beforeIds = before.slides.map((s) => s["id"] ?? null);
  const afterIds = after.slides.map((s) => s["id"] ?? null);
  const old = new Map(before.slides.map((s) => [s["id"], s]));
  const patch: Obj = {
    slidesOrder: same(beforeIds, afterIds) ? null : afterIds,
    slides: after.slides.filter((s) => !same(old.get(s["id"]), s)),
    deletedSlides: beforeIds.filter((id) => !afterIds.includes(id)),
    idMap,
    slideSize: same(before["slideSize"], after["slideSize"]) ? null : (after["slideSize"] ?? null),
  };
  if (!["theme", "master", "layouts", "designs"].every((k) => same(before[k], after[k]))) {
    for (const k of ["theme", "master", "layouts"]) patch[k] = after[k] ?? null;
    patch["designs"] = after["designs"] ?? [];
  }
  for (const k of ["sections", "view", "showSettings", "customShows"]) if (!same(before[k], after[k])) patch[k] = after[k] ?? null;
  patch["info"] = null;
  return patch;
}

interface Step {
  readonly before: Pres;
  readonly after: Pres;
}

function pathAnswer(query: Json): Obj {
  if (!isObj(query) || !isObj(query["kind"]) || typeof query["w"] !== "number" || typeof query["h"] !== "number") {
    throw badRequest("a path query lacks kind, w or h");
  }
  const { kind, value } = query["kind"];
  const w = query["w"];
  const h = query["h"];
  const box = { l: 0, t: 0, r: w, b: h };
  if (kind === "connector") {
    if (!isObj(value) || !["straight", "elbow", "curved"].includes(value["kind"] as string)) throw badRequest("unknown connector kind");
    const commands = [
      { kind: "moveTo", x: 0, y: 0 },
      { kind: "lineTo", x: w, y: h },
    ];
    return { paths: [{ fill: false, stroke: true, commands }], sites: [], textRect: box };
  }
  const known = typeof value === "string" ? Object.hasOwn(presetDefaults, value) : isObj(value) && isObj(value["custom"]);
  if (kind !== "preset" || !known) throw badRequest(`unknown preset ${JSON.stringify(value)}`);
  const commands: Obj[] = [
    { kind: "moveTo", x: 0, y: 0 },
    { kind: "lineTo", x: w, y: 0 },
    { kind: "lineTo", x: w, y: h },
    { kind: "lineTo", x: 0, y: h },
    { kind: "close" },
  ];
  return { paths: [{ fill: true, stroke: true, commands }], sites: [{ x: w / 2, y: h / 2, angleDeg: 0 }], textRect: box };
}

export class FakeEngine {
  private pres: Pres;
  private name: string | null = null;
  private revision = 0;
  private undoStack: Step[] = [];
  private redoStack: Step[] = [];
  private savedDepth: number | null = 0;
  private lastId: number;
  /** Every request text received, in order. */
  readonly requests: string[] = [];

  constructor(pres?: unknown) {
    this.pres = pres === undefined ? newPresentation(1) : readPresentation(pres as Json);
    this.lastId = maxId(this.pres);
  }

  /** The presentation as the engine holds it now. */
  presentation(): Pres {
    return clone(this.pres);
  }

  dispatch = (text: string): string => {
    this.requests.push(text);
    try {
      return JSON.stringify({ ok: this.run(this.read(text)) });
    } catch (error) {
      const e = error instanceof EngineError ? error : new EngineError("internal", String(error));
      return JSON.stringify({ err: { code: e.code, message: e.message } });
    }
  };

  private read(text: string): Obj & { type: string } {
    let value: unknown;
    try {
      value = JSON.parse(text);
    } catch (error) {
      throw badRequest(error instanceof Error ? error.message : "unreadable JSON");
    }
    let type: unknown;
    let fields: Obj = {};
    if (Array.isArray(value)) {
      type = value[0];
      const names = typeof type === "string" ? (requestFields[type] ?? []) : [];
      if (value.length - 1 > names.length) throw badRequest(`too many elements for ${String(type)}`);
      names.forEach((name, i) => value.length > i + 1 && (fields[name.replace("!", "")] = value[i + 1] as Json));
    } else if (isObj(value)) {
      type = value["type"];
      fields = value;
    } else throw badRequest(`invalid type: expected a request object, got ${JSON.stringify(value)}`);
    if (type === undefined) throw badRequest("missing field `type`");
    const names = typeof type === "string" ? requestFields[type] : undefined;
    if (!names) throw badRequest(`unknown variant ${JSON.stringify(type)}, expected one of ${Object.keys(requestFields).join(", ")}`);
    for (const name of names) {
      if (name.startsWith("!") && (fields[name.slice(1)] === undefined || fields[name.slice(1)] === null)) {
        throw badRequest(`missing field \`${name.slice(1)}\``);
      }
    }
    return { ...fields, type: type as string };
  }

  private dirty(): boolean {
    return this.savedDepth === null || this.savedDepth !== this.undoStack.length;
  }

  private envelope(patch: Obj): Obj {
    return { revision: this.revision, patch, canUndo: this.undoStack.length > 0, canRedo: this.redoStack.length > 0, dirty: this.dirty() };
  }

  private replace(pres: Pres, name: string | null, savedDepth: number | null): void {
    this.pres = pres;
    this.name = name;
    this.revision += 1;
    this.undoStack = [];
    this.redoStack = [];
    this.savedDepth = savedDepth;
    this.lastId = Math.max(this.lastId, maxId(pres));
  }

  private presentationReply(request?: Obj): Obj {
    return { type: "presentation", presentation: this.replied(this.pres, request), envelope: this.envelope(emptyPatch()) };
  }

  /** The deck as a reply carries it: "mediaBytes" false lists each media item with its "data" empty. */
  private replied(pres: Pres, request?: Obj): Pres {
    const copy = clone(pres);
    const bytes = request?.["mediaBytes"] ?? true;
    if (typeof bytes !== "boolean") throw badRequest(`invalid type: ${JSON.stringify(bytes)}, expected a boolean`);
    return bytes ? copy : { ...copy, media: copy.media.map((m) => ({ ...m, data: "" })) };
  }

  private fakeFile(bytesBase64: string): Pres {
    const bytes = decodeBase64(bytesBase64);
    try {
      return readPresentation(JSON.parse(bytes.toString("utf8")) as Json);
    } catch {
      throw new EngineError("invalid_file", "cannot read .pptx: not a zip archive");
    }
  }

  private run(request: Obj & { type: string }): Obj {
    switch (request.type) {
      case "apply": {
        const before = this.pres;
        const work = new Run(clone(before), () => ++this.lastId);
        const lastId = this.lastId;
        try {
          work.exec(request["command"] ?? null);
        } catch (error) {
          this.lastId = lastId;
          throw error;
        }
        if (this.savedDepth !== null && this.savedDepth > this.undoStack.length) this.savedDepth = null;
        this.undoStack.push({ before, after: work.pres });
        this.redoStack = [];
        this.pres = work.pres;
        this.revision += 1;
        return { type: "patch", envelope: this.envelope(diffPatch(before, work.pres, work.idMap)) };
      }
      case "undo":
      case "redo": {
        const from = request.type === "undo" ? this.undoStack : this.redoStack;
        const to = request.type === "undo" ? this.redoStack : this.undoStack;
        const step = from.pop();
        if (!step) return { type: "patch", envelope: this.envelope(emptyPatch()) };
        to.push(step);
        const [was, now] = request.type === "undo" ? [step.after, step.before] : [step.before, step.after];
        this.pres = now;
        this.revision += 1;
        return { type: "patch", envelope: this.envelope(diffPatch(was, now, [])) };
      }
      case "load":
        this.replace(readPresentation(request["presentation"] ?? null), null, 0);
        return this.presentationReply();
      case "getPresentation":
        return this.presentationReply(request);
      case "newPresentation":
        this.replace(newPresentation(this.lastId + 1), null, 0);
        return this.presentationReply();
      case "getMedia": {
        const id = request["id"];
        if (typeof id !== "number" || !Number.isInteger(id) || id < 0 || id > 4294967295)
          throw badRequest(`invalid value: ${String(id)}, expected u32`);
        const item = this.pres.media.find((m) => m["id"] === id);
        if (!item) throw new EngineError("unknown_media", `unknown media ${id}`);
        return { type: "media", contentType: item["contentType"] ?? "", bytesBase64: item["data"] ?? "" };
      }
      case "openPptx": {
        const pres = this.fakeFile(String(request["bytesBase64"]));
        this.replace(pres, String(request["name"]), 0);
        return { type: "opened", presentation: this.replied(pres, request), warnings: [], envelope: this.envelope(emptyPatch()) };
      }
      case "peekPresentation":
        return { type: "peeked", presentation: this.fakeFile(String(request["bytesBase64"])), warnings: [] };
      case "saveTheme": {
        const theme = this.pres["theme"] as Obj | null;
        const name = String(theme?.["name"] ?? "").trim() || "Theme";
        return { type: "saved", bytesBase64: encodeBase64(JSON.stringify(theme)), suggestedName: `${name}.thmx` };
      }
      case "savePptx":
        this.saveView(request);
        return { type: "saved", bytesBase64: encodeBase64(JSON.stringify(this.pres)), suggestedName: this.name ?? "Untitled.pptx" };
      case "recoverySnapshot":
        return { type: "recoverySnapshot", json: JSON.stringify(this.pres), revision: this.revision, dirty: this.dirty(), name: this.name };
      case "restoreRecovery": {
        let value: Json;
        try {
          value = JSON.parse(String(request["json"])) as Json;
        } catch (error) {
          throw new EngineError("invalid_snapshot", error instanceof Error ? error.message : "unreadable snapshot");
        }
        const name = request["name"];
        this.replace(readPresentation(value), typeof name === "string" ? name : null, null);
        return this.presentationReply(request);
      }
      case "documentState":
        return { type: "documentState", dirty: this.dirty(), revision: this.revision, name: this.name };
      case "markSaved":
        if (typeof request["name"] === "string") this.name = request["name"];
        this.savedDepth = this.undoStack.length;
        return { type: "documentState", dirty: false, revision: this.revision, name: this.name };
      case "shapePaths": {
        const queries = request["queries"];
        if (!Array.isArray(queries)) throw badRequest("invalid type: expected a sequence of path queries");
        return { type: "shapePaths", shapes: queries.map(pathAnswer) };
      }
      case "getThemes":
        return { type: "themes", themes: clone(themes) };
      default:
        throw badRequest(`unknown request ${request.type}`);
    }
  }

  private saveView(request: Obj): void {
    const view: Obj = {
      ...{ guides: [], gridSpacing: 76200, snapToGrid: false, snapToShapes: true, showGrid: false, showGuides: false, showRuler: false },
      ...{ lastView: "normal", sorterZoom: 90, restoredLeft: 15620, restoredTop: 100000 },
      ...((this.pres["view"] as Obj | undefined) ?? {}),
    };
    if (typeof request["lastView"] === "string") view["lastView"] = request["lastView"];
    const state = request["viewState"];
    if (isObj(state)) {
      const clamp = (v: number, min: number, max: number) => Math.min(max, Math.max(min, v));
      if (typeof state["zoom"] === "number") view["zoom"] = clamp(state["zoom"], 10, 400);
      else delete view["zoom"];
      if (typeof state["sorterZoom"] === "number") view["sorterZoom"] = clamp(state["sorterZoom"], 10, 400);
      if (typeof state["restoredLeft"] === "number") view["restoredLeft"] = Math.min(state["restoredLeft"], 100000);
      if (typeof state["restoredTop"] === "number") view["restoredTop"] = Math.min(state["restoredTop"], 100000);
    }
    this.pres["view"] = view;
  }
}
