// @vitest-environment node
import { describe, expect, it } from "vitest";
import { classifyFailure, errorDetail, retryAfterSeconds } from "./classify";

const now = Date.parse("2026-03-01T12:00:00Z");

describe("retryAfterSeconds", () => {
  it.each([
    ["12", 12],
    ["1.5", 2],
    [" 0 ", 0],
    ["-3", 0],
    ["Sun, 01 Mar 2026 12:00:30 GMT", 30],
    ["Sun, 01 Mar 2026 11:59:00 GMT", 0],
    ["soon", undefined],
    ["12s", undefined],
    ["", undefined],
    [null, undefined],
  ])("%j gives %j", (value, seconds) => {
    expect(retryAfterSeconds(value, now)).toBe(seconds);
  });
});

describe("errorDetail", () => {
  it.each([
    ['{"error":"bad key"}', "bad key"],
    ['{"error":{"type":"invalid_request_error","message":"model: unknown"}}', "model: unknown"],
    ['{"message":"Not found"}', "Not found"],
    ['{"error":{"code":7},"message":"fallback"}', "fallback"],
    ['{"error":42}', undefined],
    ["<html>Bad gateway</html>", undefined],
    ["[1,2]", undefined],
    ["", undefined],
  ])("%s gives %j", (body, detail) => {
    expect(errorDetail(body)).toBe(detail);
  });
});

describe("classifyFailure", () => {
  const answer = (status: number, body = "", headers: Record<string, string> = {}) => new Response(body, { status, headers });

  it.each([
    [401, "", "auth", "Anthropic rejected the API key"],
    [403, '{"error":{"message":"no access"}}', "auth", "Anthropic rejected the API key (no access)"],
    [429, "", "rateLimit", "Anthropic: rate limit reached"],
    [529, "", "overloaded", "Anthropic is overloaded – try again shortly"],
    [503, '{"message":"busy"}', "overloaded", "Anthropic is overloaded – try again shortly (busy)"],
    [404, "", "notFound", "Anthropic: not found – check the model and the base URL"],
    [500, "", "server", "Anthropic: server error 500"],
    [502, "oops", "server", "Anthropic: server error 502"],
    [400, '{"error":"max_tokens too large"}', "invalid", "Anthropic refused the request (400) (max_tokens too large)"],
    [418, "", "invalid", "Anthropic refused the request (418)"],
  ])("%i %s is %s", async (status, body, kind, message) => {
    const error = await classifyFailure(answer(status, body), "Anthropic", now);
    expect({ kind: error.kind, message: error.message, status: error.status }).toEqual({ kind, message, status });
  });

  it("gives a rate limit its waiting time and the provider's words", async () => {
    const error = await classifyFailure(answer(429, '{"error":{"message":"slow down"}}', { "retry-after": "12" }), "Anthropic", now);
    expect(error).toMatchObject({
      kind: "rateLimit",
      retryAfter: 12,
      detail: "slow down",
      message: "Anthropic: rate limit reached – try again in 12 s (slow down)",
    });
    const undated = await classifyFailure(answer(429, "", { "retry-after": "later" }), "api.example.com", now);
    expect(undated.retryAfter).toBeUndefined();
    expect(undated.message).toBe("api.example.com: rate limit reached");
  });
});
