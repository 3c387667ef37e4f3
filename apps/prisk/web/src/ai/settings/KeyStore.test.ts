import { describe, expect, it } from "vitest";
import { DesktopKeyStore } from "./KeyStore";

describe("DesktopKeyStore", () => {
  it("keeps each provider's key under its own id through the secret commands", async () => {
    const calls: [string, object | undefined][] = [];
    const stored: Record<string, unknown> = { "velkora-ai-anthropic": "sk-ant", "velkora-ai-openai": { not: "a key" } };
    const store = new DesktopKeyStore({
      invoke: <T>(cmd: string, args?: object) => {
        calls.push([cmd, args]);
        const id = (args as { id: string }).id;
        return Promise.resolve((cmd === "connector_secret_get" ? (stored[id] ?? null) : null) as T);
      },
    });
    expect(await store.get("anthropic")).toBe("sk-ant");
    expect(await store.get("openai")).toBeNull();
    await store.set("openai", "sk-o");
    await store.delete("anthropic");
    expect(calls).toEqual([
      ["connector_secret_get", { id: "velkora-ai-anthropic" }],
      ["connector_secret_get", { id: "velkora-ai-openai" }],
      ["connector_secret_set", { id: "velkora-ai-openai", secret: "sk-o" }],
      ["connector_secret_delete", { id: "velkora-ai-anthropic" }],
    ]);
  });
});
