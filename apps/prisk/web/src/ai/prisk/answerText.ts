// Clean-up of the model's plain-text answers before they go into the document.

/** Drops a surrounding code fence, heading marks and bold or code marks. */
export function stripMarkdown(text: string): string {
  return text
    .replace(/^\s*```[A-Za-z0-9_-]*\r?\n/, "")
    .replace(/\r?\n```\s*$/, "")
    .replace(/^#{1,6}\s+/gm, "")
    .replace(/\*\*(.+?)\*\*/gs, "$1")
    .replace(/__(.+?)__/gs, "$1")
    .replace(/`([^`]+)`/g, "$1")
    .trim();
}

/** Trimmed lines, line breaks normalised, empty lines dropped. */
export function answerLines(text: string): string[] {
  return text
    .replace(/\r\n?/g, "\n")
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "");
}

/** One line of alt text: no label such as "Alt text:", no quotation marks round it. */
export function cleanAltText(text: string): string {
  return stripMarkdown(text)
    .replace(/\s*\r?\n\s*/g, " ")
    .replace(/^\s*(?:(?:alt|alternative)[ -]?text|alternativtext)\s*:\s*/i, "")
    .replace(/^["“„«]+/, "")
    .replace(/["”“»]+$/, "")
    .trim();
}
