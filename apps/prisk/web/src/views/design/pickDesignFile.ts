// Browse for Themes: a hidden file chooser for a theme, template or presentation, whose design the
// store then imports. Cancelling gives none; a file that cannot be read is an error.
import { readBase64 } from "../../services/readBase64";

export const designFileTypes =
  ".thmx,.potx,.pptx,application/vnd.ms-officetheme,application/vnd.openxmlformats-officedocument.presentationml.template," +
  "application/vnd.openxmlformats-officedocument.presentationml.presentation";

export interface DesignFile {
  readonly name: string;
  readonly bytesBase64: string;
}

export function pickDesignFile(): Promise<DesignFile | undefined> {
  const input = document.createElement("input");
  input.type = "file";
  input.hidden = true;
  input.accept = designFileTypes;
  input.dataset["testid"] = "theme-file-input";
  document.body.append(input);
  return new Promise<File | undefined>((resolve) => {
    input.addEventListener("change", () => resolve(input.files?.[0]), { once: true });
    input.addEventListener("cancel", () => resolve(undefined), { once: true });
    input.click();
  })
    .then(async (file) => (file ? { name: file.name, bytesBase64: await readBase64(file) } : undefined))
    .finally(() => input.remove());
}
