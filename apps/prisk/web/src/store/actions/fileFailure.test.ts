import { describe, expect, it } from "vitest";
import { PriskApiError } from "../../engine/PriskApiError";
import { registerCatalogs } from "../../services/i18n/locale";
import appEnglish from "../../locales/app/en.json";
import { failureDetail, failureMessage } from "./fileFailure";

registerCatalogs({ en: appEnglish });

describe("the message of a failed open or save", () => {
  it.each([
    [
      "a file that is no presentation",
      "open",
      "truncated.pptx",
      new PriskApiError("invalid_file", "cannot read .pptx: zip error: Not a zip archive"),
      "“truncated.pptx” could not be opened. The file is damaged or is not a PowerPoint presentation.",
      "cannot read .pptx: zip error: Not a zip archive (invalid_file)",
    ],
    [
      "a theme file, which the design import takes",
      "open",
      "Design.thmx",
      new PriskApiError(
        "invalid_file",
        "cannot read .pptx: invalid presentation: this is a theme file: it holds a design and no slides; apply it to a presentation with Design > Browse for Themes",
      ),
      "“Design.thmx” could not be opened. It is a theme file, not a presentation. Apply it to a presentation with Design › Browse for Themes.",
      "cannot read .pptx: invalid presentation: this is a theme file: it holds a design and no slides; apply it to a presentation with Design > Browse for Themes (invalid_file)",
    ],
    [
      "a deck whose pictures and media would pass what the program keeps",
      "open",
      "Photos.pptx",
      new PriskApiError(
        "invalid_file",
        "cannot read .pptx: zip error: the pictures, media and embedded files inflate past the limit of 384 MiB plus the size of the file",
      ),
      "“Photos.pptx” could not be opened. The file holds more pictures, media or text than the program can keep in memory.",
      "cannot read .pptx: zip error: the pictures, media and embedded files inflate past the limit of 384 MiB plus the size of the file (invalid_file)",
    ],
    [
      "a deck of more XML than the program keeps",
      "open",
      "Text.pptx",
      new PriskApiError("invalid_file", "cannot read .pptx: zip error: the XML parts inflate past the limit of 256 MiB"),
      "“Text.pptx” could not be opened. The file holds more pictures, media or text than the program can keep in memory.",
      "cannot read .pptx: zip error: the XML parts inflate past the limit of 256 MiB (invalid_file)",
    ],
    [
      "a read-only folder",
      "save",
      "Plan.pptx",
      "i/o error: Read-only file system",
      "“Plan.pptx” could not be saved. The folder is read-only. The changes are still in this window.",
      "i/o error: Read-only file system",
    ],
    [
      "a file the user may not read, before the shell could name it",
      "open",
      undefined,
      new Error("i/o error: Permission denied"),
      "The presentation could not be opened. Access to the file or its folder is denied.",
      "i/o error: Permission denied",
    ],
    [
      "a full disk",
      "save",
      "Plan.pptx",
      new Error("i/o error: No space left on device"),
      "“Plan.pptx” could not be saved. The disk is full. The changes are still in this window.",
      "i/o error: No space left on device",
    ],
    [
      "a system text the page does not know",
      "save",
      "Plan.pptx",
      new Error("i/o error: Input/output error"),
      "“Plan.pptx” could not be saved. The file could not be written. The changes are still in this window.",
      "i/o error: Input/output error",
    ],
    [
      "a failure that is no system error",
      "open",
      "a.pptx",
      new Error("file dialog failed: no portal"),
      "“a.pptx” could not be opened. The file could not be read.",
      "file dialog failed: no portal",
    ],
  ] as const)("%s", (_case, action, name, error, message, detail) => {
    expect(failureMessage(action, name, error)).toBe(message);
    expect(failureDetail(error)).toBe(detail);
  });
});
