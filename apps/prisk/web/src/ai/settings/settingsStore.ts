// The assistant's settings in the page's local storage, normalised when read and before writing.
import { readAiSettings, writeAiSettings } from "../../services/settings";
import { normaliseAiSettings, type AiSettings } from "./AiSettings";

export function loadAiSettings(): AiSettings {
  return readAiSettings(normaliseAiSettings);
}

export function storeAiSettings(settings: AiSettings): void {
  writeAiSettings(settings, normaliseAiSettings);
}
