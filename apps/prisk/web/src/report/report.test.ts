import { afterEach, describe, expect, it, vi } from "vitest";
import { loadEnglish } from "../services/i18n/testing";
import { translate } from "../services/i18n/locale";
import { settingKeys } from "../services/settings";
import { codePoints, emptyReportInput, validateReport, type ReportInput, type Screenshot } from "./limits";
import { outcomeOf, outcomeText, waitMinutes, type ReportOutcome } from "./outcome";
import { buildPayload, osOf, parsePing, previewOf, type ReportContext } from "./payload";
import { ReportController, type ReportEnvironment } from "./ReportController";
import { addFiles, type PickedFile } from "./screenshots";

const MiB = 1024 * 1024;
const shot = (name: string, bytes: number): Screenshot => ({ name, mime: "image/png", dataBase64: "A".repeat((bytes / 3) * 4) });
const input = (change: Partial<ReportInput> = {}): ReportInput => ({
  ...emptyReportInput,
  title: "Crash on save",
  description: "The program closes when I save a deck.",
  understood: true,
  ...change,
});

describe("report validation", () => {
  it.each([
    ["a complete report", {}, {}],
    ["a blank title", { title: "   " }, { title: "report.v.title" }],
    ["a title of one emoji", { title: "😀" }, {}],
    ["19 characters and blanks", { description: `  ${"x".repeat(19)}    ` }, { description: "report.v.description" }],
    ["20 emoji", { description: "😀".repeat(20) }, {}],
    ["4001 characters", { description: "x".repeat(4001) }, { description: "report.v.description" }],
    ["steps over 4000 for a bug", { steps: "x".repeat(4001) }, { steps: "report.v.steps" }],
    ["steps over 4000 for a question", { kind: "question" as const, steps: "x".repeat(4001) }, {}],
    ["a fourth screenshot", { screenshots: [1, 2, 3, 4].map((n) => shot(`${n}.png`, 3)) }, { screenshots: "report.v.count" }],
    ["a 2.5 MB screenshot", { screenshots: [shot("big.png", 2.5 * MiB - 1)] }, { screenshots: "report.v.size" }],
    [
      "2 MB, 2 MB and 1.5 MB",
      { screenshots: [shot("a.png", 2 * MiB - 2), shot("b.png", 2 * MiB - 2), shot("c.png", 1.5 * MiB)] },
      { screenshots: "report.v.total" },
    ],
    ["not confirmed", { understood: false }, { understood: "report.v.understand" }],
  ])("%s", (_, change, expected) => {
    const errors = Object.fromEntries(Object.entries(validateReport(input(change))).map(([field, message]) => [field, message.key]));
    expect(errors).toEqual(expected);
  });

  it("counts code points, an emoji once", () => {
    expect([codePoints(""), codePoints("abc"), codePoints("😀"), codePoints("a😀b"), codePoints("\ud800")]).toEqual([0, 3, 1, 3, 1]);
  });
});

describe("adding screenshot files", () => {
  const file = (name: string, type: string, bytes: number): PickedFile => ({
    name,
    type,
    size: bytes,
    arrayBuffer: () => Promise.resolve(new Uint8Array(bytes).buffer),
  });

  it("cuts names to 100 code points, refuses a GIF and a large file and tries the next one", async () => {
    const long = `${"n".repeat(120)}.png`;
    const added = await addFiles(
      [],
      [
        file("anim.gif", "image/gif", 10),
        file(long, "image/png", 6),
        file("huge.png", "image/png", 3 * MiB),
        file("b.jpg", "image/jpeg", 3),
      ],
    );
    expect(added.shots.map((s) => [s.name.length, s.mime])).toEqual([
      [100, "image/png"],
      [5, "image/jpeg"],
    ]);
    expect(added.shots[0]?.dataBase64).toBe("AAAAAAAA");
    expect(added.error).toEqual({ key: "report.v.size", params: { name: "huge.png" } });
  });

  it("stops at a fourth screenshot and at 5 MB together", async () => {
    const three = [shot("1.png", 3), shot("2.png", 3), shot("3.png", 3)];
    expect(await addFiles(three, [file("4.png", "image/png", 3), file("5.png", "image/png", 3)])).toEqual({
      shots: three,
      error: { key: "report.v.count" },
    });
    const two = [shot("a.png", 2 * MiB - 2), shot("b.png", 2 * MiB - 2)];
    const more = await addFiles(two, [file("c.png", "image/png", 1.5 * MiB), file("d.png", "image/png", 3)]);
    expect(more).toEqual({ shots: two, error: { key: "report.v.total" } });
  });
});

describe("relay answers", () => {
  const ok = { number: 42, url: "https://github.com/velkora/prisk/issues/42" };
  it.each<[string, number, string | null, unknown, ReportOutcome]>([
    ["200 without a number", 200, null, { url: ok.url }, { kind: "failed", status: 200 }],
    ["201 with an http url", 201, null, { number: 42, url: "http://example.com/42" }, { kind: "failed", status: 201 }],
    [
      "201 with warnings",
      201,
      null,
      { ...ok, warnings: ["screenshots not attached", 7] },
      { kind: "ok", ...ok, warnings: ["screenshots not attached"] },
    ],
    ["200 that is not JSON", 200, null, null, { kind: "failed", status: 200 }],
    ["400 with a long error", 400, null, { error: "x".repeat(400) }, { kind: "invalid", message: "x".repeat(300) }],
    ["400 without an error", 400, null, {}, { kind: "invalid", message: "" }],
    ["413", 413, null, null, { kind: "tooLarge" }],
    ["429 with retryAfterSeconds 90", 429, "120", { retryAfterSeconds: 90 }, { kind: "rateLimited", retryAfterSeconds: 90 }],
    ["429 with retry-after 120", 429, "120", {}, { kind: "rateLimited", retryAfterSeconds: 120 }],
    ["429 with a fractional wait", 429, "1.2", { retryAfterSeconds: -3 }, { kind: "rateLimited", retryAfterSeconds: 2 }],
    ["429 with neither", 429, null, null, { kind: "rateLimited", retryAfterSeconds: 3600 }],
    ["502", 502, null, null, { kind: "github" }],
    ["500", 500, null, null, { kind: "failed", status: 500 }],
  ])("%s", (_, status, retryAfter, body, expected) => {
    expect(outcomeOf(status, retryAfter, body)).toEqual(expected);
  });

  it.each([
    [0, 0],
    [-5, 0],
    [1, 1],
    [60_000, 1],
    [61_000, 2],
    [3_600_000, 60],
  ])("a wait of %i ms shows %i minutes", (ms, minutes) => {
    expect(waitMinutes(ms)).toBe(minutes);
  });

  it("words the outcomes", async () => {
    await loadEnglish();
    expect(outcomeText({ kind: "rateLimited", retryAfterSeconds: 0 }, translate)).toBe(
      "Too many reports – you can send another report in 1 min.",
    );
    expect(outcomeText({ kind: "failed", status: 200 }, translate)).toBe("The report could not be sent (HTTP 200) – try again later.");
    expect(outcomeText({ kind: "ok", number: 1, url: "https://x", warnings: [] }, translate)).toBeNull();
  });
});

describe("the payload", () => {
  const context: ReportContext = { app: "prisk", appVersion: "3.14159.0", platform: "desktop", os: "Linux", instanceId: "id" };
  const diagnostics = { userAgent: "UA", viewport: { width: 800, height: 600 } };

  it.each([
    ["Velkora Prisk 3.14159.0", "prisk", "3.14159.0"],
    ["velkora   PRISK   2.0-beta extra", "prisk", "2.0-beta"],
    ["Velkora Prisk", "prisk", "unknown"],
    ["", "prisk", "unknown"],
    [`Velkora Prisk ${"9".repeat(50)}`, "prisk", "9".repeat(40)],
  ])("reads %j from the ping", (reply, app, appVersion) => {
    expect(parsePing(reply)).toEqual({ app, appVersion });
  });

  it.each([
    ["Linux armv8l", "Mozilla/5.0 (Linux; Android 14)", "Linux"],
    ["", "Mozilla/5.0 (Linux; Android 14)", "Android"],
    ["iPhone", "", "iOS"],
    ["", "Mozilla/5.0 (X11; CrOS x86_64 14541.0.0)", "ChromeOS"],
    ["Win32", "", "Windows"],
    ["MacIntel", "", "macOS"],
    ["", "Mozilla/5.0 (X11; Ubuntu)", "Linux"],
    ["", "", "unknown"],
  ])("platform %j and agent %j are %s", (platform, agent, os) => {
    expect(osOf(platform, agent)).toBe(os);
  });

  it("has no diagnostics when they are off, steps only for a bug that has them, and a title without control characters", () => {
    const full = buildPayload(input({ title: " a\u0000\u0001b\tc\u007f ", steps: " 1. Open " }), context, "de", diagnostics);
    expect(full).toMatchObject({ title: "a b c", steps: "1. Open", locale: "de", diagnostics });
    expect(Object.keys(buildPayload(input({ includeDiagnostics: false }), context, "en", diagnostics))).not.toContain("diagnostics");
    expect(Object.keys(buildPayload(input({ steps: "  " }), context, "en", diagnostics))).not.toContain("steps");
    expect(Object.keys(buildPayload(input({ kind: "question", steps: "1." }), context, "en", diagnostics))).not.toContain("steps");
    expect(previewOf(full)).toEqual({ ...context, locale: "de", kind: "bug", diagnostics });
  });
});

describe("ReportController", () => {
  const environment = (): ReportEnvironment => ({
    userAgent: "Agent\n1",
    platform: "Linux x86_64",
    width: 800.4,
    height: -3,
    online: true,
  });
  const answer = (status: number, body: unknown, headers: Record<string, string> = {}) =>
    vi.fn(() => Promise.resolve(new Response(body === null ? "" : JSON.stringify(body), { status, headers })));
  const controller = (fetch: typeof globalThis.fetch, now = () => 1_000_000) => {
    const c = new ReportController({ relayUrl: "https://reports.invalid/api/report", fetch, locale: () => "en", now, environment });
    c.attach({ ping: () => Promise.resolve("Velkora Prisk 3.14159.0") });
    return c;
  };
  afterEach(() => {
    localStorage.clear();
    vi.useRealTimers();
  });

  it("posts the report as JSON without credentials, caching, referrer or redirects, and then waits an hour", async () => {
    const fetch = answer(201, { number: 7, url: "https://github.com/x/y/issues/7" });
    const c = controller(fetch);
    c.setDocStats(() => ({ slides: 3 }));
    c.open();
    c.update(input());
    expect(await c.submit()).toMatchObject({ kind: "ok", number: 7 });
    const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe("https://reports.invalid/api/report");
    expect(init).toMatchObject({
      method: "POST",
      credentials: "omit",
      cache: "no-store",
      referrerPolicy: "no-referrer",
      redirect: "error",
    });
    expect(init.headers).toEqual({ "content-type": "application/json" });
    const sent = JSON.parse(String(init.body)) as Record<string, unknown>;
    expect(sent).toMatchObject({
      app: "prisk",
      appVersion: "3.14159.0",
      platform: "desktop",
      os: "Linux",
      locale: "en",
      diagnostics: { userAgent: "Agent 1", viewport: { width: 800, height: 0 }, docStats: { slides: 3 } },
    });
    expect(sent["instanceId"]).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(c.getState()).toMatchObject({ phase: "done", input: emptyReportInput, nextAllowedAt: 1_000_000 + 3_600_000 });
    expect(localStorage.getItem(settingKeys.reportNextAllowedAt)).toBe(String(1_000_000 + 3_600_000));
    expect(await c.submit(input())).toEqual({ kind: "rateLimited", retryAfterSeconds: 3600 });
    expect(fetch).toHaveBeenCalledTimes(1);
  });

  it("replaces a bad stored instance id and keeps the last page error", async () => {
    localStorage.setItem(settingKeys.reportInstance, "not-a-uuid");
    const target = new EventTarget() as Window;
    const c = new ReportController({ relayUrl: "https://r.invalid", fetch: answer(500, null), locale: () => "en", environment });
    c.attach({ ping: () => Promise.reject(new Error("no shell")) }, target);
    target.dispatchEvent(Object.assign(new Event("error"), { message: `  ${"e".repeat(400)} ` }));
    c.open();
    const context = await c.resolveContext();
    expect(context).toMatchObject({ app: "prisk", appVersion: "unknown" });
    expect(context.instanceId).not.toBe("not-a-uuid");
    expect(localStorage.getItem(settingKeys.reportInstance)).toBe(context.instanceId);
    expect(c.getState().diagnostics?.lastError).toBe("e".repeat(300));
  });

  it.each([
    ["offline", false, "offline"],
    ["online", true, "network"],
  ] as const)("a request that cannot be made while %s is the %s outcome", async (_, online, kind) => {
    const c = new ReportController({
      relayUrl: "https://r.invalid",
      fetch: () => Promise.reject(new TypeError("Failed to fetch")),
      locale: () => "en",
      environment: () => ({ ...environment(), online }),
    });
    c.open();
    expect(await c.submit(input())).toEqual({ kind });
    expect(c.getState()).toMatchObject({ phase: "edit", outcome: { kind } });
  });

  it("stores the wait a 429 asks for", async () => {
    const c = controller(answer(429, { retryAfterSeconds: 90 }));
    c.open();
    await c.submit(input());
    expect(c.getState()).toMatchObject({ phase: "edit", nextAllowedAt: 1_000_000 + 90_000 });
    expect(localStorage.getItem(settingKeys.reportNextAllowedAt)).toBe(String(1_090_000));
  });

  it("ignores close and a second submit while sending, and opens empty after a report went through", async () => {
    let release: (r: Response) => void = () => undefined;
    const fetch = vi.fn(() => new Promise<Response>((resolve) => (release = resolve)));
    const c = controller(fetch);
    c.open();
    c.update(input());
    const sending = c.submit();
    await vi.waitFor(() => expect(fetch).toHaveBeenCalled());
    expect(c.getState().phase).toBe("sending");
    c.close();
    expect(c.getState().open).toBe(true);
    expect(await c.submit()).toEqual({ kind: "failed", status: 0 });
    c.open();
    expect(c.getState().phase).toBe("sending");
    release(new Response(JSON.stringify({ number: 1, url: "https://x.invalid/1" }), { status: 201 }));
    await sending;
    c.close();
    c.open();
    expect(c.getState()).toMatchObject({ open: true, phase: "edit", outcome: null, input: emptyReportInput });
  });

  it("cuts a title at 120 code points and a description at 4200 while typing", () => {
    const c = controller(answer(500, null));
    c.update({ title: "😀".repeat(121), description: "d".repeat(4300) });
    expect(codePoints(c.getState().input.title)).toBe(120);
    expect(c.getState().input.description).toHaveLength(4200);
  });
});
