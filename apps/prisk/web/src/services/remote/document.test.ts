import { describe, expect, it } from "vitest";
import { parseConnectorData, serializeConnectorData, targetOf, type ConnectionRecord } from "./document";

const record = (auth: ConnectionRecord["auth"]): ConnectionRecord => ({
  id: "c-1",
  kind: "webdav",
  name: "Work",
  baseUrl: "https://dav.example.com",
  auth,
  rootPath: "/",
  allowHttp: false,
  rememberPassword: false,
});

describe("connector target", () => {
  it.each([
    [{ kind: "basic", username: "", password: "" }, null, { kind: "none" }],
    [{ kind: "basic", username: "", password: "" }, "pw", { kind: "basic", username: "", password: "pw" }],
    [{ kind: "basic", username: "ann", password: "" }, null, { kind: "basic", username: "ann", password: "" }],
    [{ kind: "basic", username: "ann", password: "" }, "pw", { kind: "basic", username: "ann", password: "pw" }],
    [{ kind: "bearer", token: "" }, null, { kind: "bearer", token: "" }],
    [{ kind: "bearer", token: "" }, "tok", { kind: "bearer", token: "tok" }],
  ] as const)("%j with secret %j", (auth, secret, expected) => {
    expect(targetOf(record(auth), secret).auth).toEqual(expected);
  });
});

describe("connections document", () => {
  it.each([
    ["not json", { version: 1, connections: [], recent: [] }],
    ["[1,2]", { version: 1, connections: [], recent: [] }],
    [null, { version: 1, connections: [], recent: [] }],
  ])("%j gives the empty document", (text, data) => expect(parseConnectorData(text)).toEqual(data));

  it("keeps well-formed records and recent entries, without secrets", () => {
    const text = JSON.stringify({
      version: 7,
      connections: [
        { id: "c-1", name: "Work", baseUrl: "https://dav.example.com", auth: { kind: "basic", username: "ann", password: "s3cret" } },
        { id: 2, baseUrl: "https://x" },
        { id: "c-3", name: "Token", baseUrl: "https://t.example.com", auth: { kind: "bearer", token: "tok" }, rootPath: "/me" },
      ],
      recent: [{ connectionId: "c-1", path: "/Deck.pptx", name: "Deck.pptx", openedAt: 5 }, { path: "/x" }],
    });
    const data = parseConnectorData(text);
    expect(data.version).toBe(1);
    expect(data.connections.map((c) => [c.id, c.auth, c.rootPath])).toEqual([
      ["c-1", { kind: "basic", username: "ann", password: "" }, "/"],
      ["c-3", { kind: "bearer", token: "" }, "/me"],
    ]);
    expect(data.recent).toEqual([{ connectionId: "c-1", path: "/Deck.pptx", name: "Deck.pptx", openedAt: 5 }]);
  });

  it("never writes a password or token", () => {
    const text = serializeConnectorData({
      version: 1,
      connections: [
        record({ kind: "basic", username: "ann", password: "s3cret" }),
        { ...record({ kind: "bearer", token: "tok" }), id: "c-2" },
      ],
      recent: [],
    });
    expect(text).not.toMatch(/s3cret|tok"/);
  });
});
