import { describe, expect, it } from "vitest";
import { Catalogs } from "./catalogs";
import { partKindKey, readerWarningLines, readerWarningText, type ReaderWarning } from "./warningText";

const catalogs = new Catalogs({
  en: {
    "reader.pptx.table.rtl": "Right-to-left table {name} is shown left to right",
    "reader.pptx.package.partDropped": "{what}",
    "reader.part.diagram": "parts of diagrams dropped",
    "reader.part.other": "content of a kind this app does not read dropped",
    "reader.unknown": "something in the file could not be kept as it was",
  },
  fr: {
    "reader.pptx.table.rtl": "Le tableau {name} est affiché de gauche à droite",
    "reader.pptx.package.partDropped": "{what}",
    "reader.part.diagram": "parties de diagrammes supprimées",
  },
});

const rtl = (count?: number): ReaderWarning => ({
  code: "pptx.table.rtl",
  text: "backend text",
  params: { name: "T1" },
  ...(count === undefined ? {} : { count }),
});
const dropped = (part: string, contentType: string): ReaderWarning => ({
  code: "pptx.package.partDropped",
  text: `part ${part} (${contentType}) dropped`,
  params: { part, contentType },
  count: 1,
});
const diagramData = dropped("/ppt/diagrams/data1.xml", "application/vnd.openxmlformats-officedocument.drawingml.diagramData+xml");
const diagramDrawing = dropped("/ppt/diagrams/drawing1.xml", "application/vnd.ms-office.drawingml.diagramDrawing+xml");

describe("readerWarningText", () => {
  it.each<[string, ReaderWarning, string, string]>([
    ["a plain text", "Something was skipped", "fr", "Something was skipped"],
    ["a coded warning", rtl(), "fr", "Le tableau T1 est affiché de gauche à droite"],
    ["a repeated warning", rtl(3), "en", "Right-to-left table T1 is shown left to right (3×)"],
    ["a single count", rtl(1), "en", "Right-to-left table T1 is shown left to right"],
    ["a language without the key: English's text", rtl(2), "de", "Right-to-left table T1 is shown left to right (2×)"],
    ["a code without an entry", { code: "pptx.media.missing", text: "Media missing", params: {}, count: 1 }, "en", "Media missing"],
    [
      "a code without an entry nor a text",
      { code: "pptx.x.y", text: "", count: 1 },
      "fr",
      "something in the file could not be kept as it was",
    ],
    ["a dropped part: what it held, not where", diagramData, "fr", "parties de diagrammes supprimées"],
    [
      "a dropped part of a kind not named",
      dropped("/ppt/tags/tag1.xml", "application/vnd.openxmlformats-officedocument.presentationml.tags+xml"),
      "en",
      "content of a kind this app does not read dropped",
    ],
  ])("%s", (_, warning, language, expected) => {
    expect(readerWarningText(catalogs, warning, language)).toBe(expected);
  });

  it.each([
    ["application/vnd.ms-office.vbaProject", "/ppt/vbaProject.bin", "reader.part.macros"],
    ["application/vnd.openxmlformats-officedocument.oleObject", "/ppt/embeddings/oleObject1.bin", "reader.part.object"],
    ["application/octet-stream", "/ppt/embeddings/Workbook1.xlsx", "reader.part.object"],
    ["application/inkml+xml", "/ppt/ink/ink1.xml", "reader.part.ink"],
    ["application/x-fontdata", "/ppt/fonts/font1.fntdata", "reader.part.font"],
    ["application/vnd.openxmlformats-officedocument.drawingml.diagramLayout+xml", "/ppt/diagrams/layout1.xml", "reader.part.diagram"],
  ])("a part of type %s names its kind", (type, part, key) => {
    expect(partKindKey(type, part)).toBe(key);
  });
});

describe("readerWarningLines", () => {
  it("makes one line of warnings that read the same, adding their counts, in first-seen order", () => {
    const lines = readerWarningLines(catalogs, [diagramData, rtl(2), diagramDrawing, "Something was skipped"], "en");
    expect(lines).toEqual([
      "parts of diagrams dropped (2×)",
      "Right-to-left table T1 is shown left to right (2×)",
      "Something was skipped",
    ]);
  });
});
