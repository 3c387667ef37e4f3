const untitled = "Untitled";

/**
 * The file name the save-as page offers: the document title without its trailing " •" dirty
 * marker and surrounding blanks, reduced to its last path segment; an empty or untitled one
 * becomes "Untitled" with the first of the offered extensions.
 */
export function saveAsName(title: string, extensions: readonly string[]): string {
  const name = (title.trim().replace(/\s*•$/, "").trim().split(/[/\\]/).at(-1) ?? "").trim();
  if (name !== "" && name !== untitled) return name;
  const extension = extensions[0] ?? "";
  return untitled + (extension === "" || extension.startsWith(".") ? extension : `.${extension}`);
}
