// The provider's display name for the texts that mention it.
import { publicOrigins } from "../provider/baseUrl";
import type { ProviderKind } from "../provider/types";
import type { AiSettings } from "../settings/AiSettings";

export function providerName(settings: AiSettings, kind: ProviderKind = settings.provider): string {
  if (kind === "anthropic") return "Anthropic";
  try {
    const url = new URL(settings.baseUrls.openai);
    return url.origin === publicOrigins.openai ? "OpenAI" : url.host;
  } catch {
    return "OpenAI";
  }
}
