import { describe, expect, it } from "vitest";
import { ConflictError, ConnectorError, toConnectorError } from "./errors";
import { ancestors, childPath, connectorPath, copyNameOf, parentPath, splitExtension, validateServerUrl } from "./paths";

const failure = (run: () => unknown) => {
  try {
    run();
  } catch (error) {
    const e = error as ConnectorError;
    return { kind: e.kind, message: e.message };
  }
  return null;
};

describe("toConnectorError", () => {
  it.each([
    [{ kind: "conflict", status: 412, message: "write failed: HTTP 412" }, "ConflictError", "conflict", 412, "write failed: HTTP 412"],
    [{ kind: "auth", status: 401, message: "list failed: HTTP 401" }, "ConnectorError", "auth", 401, "list failed: HTTP 401"],
    [{ kind: "storage", status: null }, "ConnectorError", "storage", null, "storage"],
    [{ kind: "bogus", message: "x" }, "ConnectorError", "network", null, "[object Object]"],
    [new Error("socket hang up"), "ConnectorError", "network", null, "socket hang up"],
    ["offline", "ConnectorError", "network", null, "offline"],
  ])("%j", (value, name, kind, status, message) => {
    const error = toConnectorError(value);
    expect([error.name, error.kind, error.status, error.message]).toEqual([name, kind, status, message]);
  });

  it("keeps an error that is one already", () => {
    const error = new ConflictError();
    expect(toConnectorError(error)).toBe(error);
    expect(error.message).toBe("the file was changed on the server");
  });
});

describe("paths", () => {
  it.each([
    ["/a/./b//c", "/a/b/c"],
    ["", "/"],
    ["a/b/", "/a/b"],
    ["/Talks/Deck.pptx", "/Talks/Deck.pptx"],
  ])("%j normalises to %j", (path, normal) => expect(connectorPath(path)).toBe(normal));

  it.each([["/a/../b"], ["/a/b\0c"], ["/a\\b"], [".."]])("%j is refused", (path) => {
    expect(failure(() => connectorPath(path))).toEqual({ kind: "invalid", message: `invalid path "${path}"` });
  });

  it.each([
    ["/", "Deck.pptx", "/Deck.pptx"],
    ["/Talks/", "Deck.pptx", "/Talks/Deck.pptx"],
    ["Talks", "New folder", "/Talks/New folder"],
  ])("childPath(%j, %j)", (folder, name, path) => expect(childPath(folder, name)).toBe(path));

  it.each([[""], ["a/b"]])("childPath refuses the name %j", (name) => {
    expect(failure(() => childPath("/", name))).toEqual({ kind: "invalid", message: `invalid file name "${name}"` });
  });

  it("gives parents, ancestors and extensions", () => {
    expect([parentPath("/Deck.pptx"), parentPath("/a/b/c")]).toEqual(["/", "/a/b"]);
    expect(ancestors("/a/b")).toEqual(["/", "/a", "/a/b"]);
    expect([splitExtension(".profile"), splitExtension("Deck.PPTX")]).toEqual([
      { base: ".profile", ext: "" },
      { base: "Deck", ext: ".PPTX" },
    ]);
  });

  it.each([
    ["Deck.pptx", 1, "Deck (copy).pptx"],
    ["Deck.pptx", 2, "Deck (copy 2).pptx"],
    ["Deck (copy).pptx", 1, "Deck (copy) (copy).pptx"],
    ["Notes", 3, "Notes (copy 3)"],
    ["Talk.PPTX", 1, "Talk (copy).PPTX"],
  ])("copyNameOf(%j, %i)", (name, n, copy) => expect(copyNameOf(name, n)).toBe(copy));
});

describe("validateServerUrl", () => {
  it.each([
    ["https://cloud.example.com/remote.php/dav/files/me/", false, "https://cloud.example.com/remote.php/dav/files/me"],
    ["  http://192.168.1.5:8080/dav//  ", true, "http://192.168.1.5:8080/dav"],
  ])("accepts %j (allowHttp %j)", (url, allowHttp, result) => expect(validateServerUrl(url, allowHttp)).toBe(result));

  it.each([
    ["http://192.168.1.5/dav", false, "insecure", "plain http:// is not allowed for this connection"],
    ["ftp://example.com/", true, "invalid", 'not an http(s) URL: "ftp://example.com/"'],
    ["cloud.example.com", false, "invalid", 'invalid server URL "cloud.example.com"'],
    ["https://me@cloud.example.com/dav", false, "invalid", 'invalid server URL "https://me@cloud.example.com/dav"'],
    ["https://me:pw@cloud.example.com/", false, "invalid", 'invalid server URL "https://me:pw@cloud.example.com/"'],
    ["https://cloud.example.com/dav?x=1", false, "invalid", 'invalid server URL "https://cloud.example.com/dav?x=1"'],
    ["https://cloud.example.com/dav#top", false, "invalid", 'invalid server URL "https://cloud.example.com/dav#top"'],
  ])("refuses %j (allowHttp %j)", (url, allowHttp, kind, message) => {
    expect(failure(() => validateServerUrl(url, allowHttp))).toEqual({ kind, message });
  });
});
