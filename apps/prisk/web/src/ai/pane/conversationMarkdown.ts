// The conversation as a Markdown file: a header with the date, provider and number of turns, then
// every turn with its prompt, context, model line, pictures, answer and outcome.
import type { Translator } from "../../services/i18n/catalogs";
import type { AssistantTurn } from "../session/types";

/** The local date as YYYY-MM-DD. */
export function localDate(now: Date): string {
  const pad = (n: number) => String(n).padStart(2, "0");
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

export function conversationFileName(now: Date): string {
  return `ai-conversation-${localDate(now)}.md`;
}

/** A fence of backticks one longer than the longest run inside `text`, at least three. */
function fenced(text: string): string {
  const longest = Math.max(0, ...[...text.matchAll(/`+/g)].map((m) => m[0].length));
  const fence = "`".repeat(Math.max(3, longest + 1));
  return `${fence}\n${text}\n${fence}`;
}

function answerOf(turn: AssistantTurn): string {
  const text = turn.text.trim();
  if (text !== "" || turn.value === undefined || turn.value === null || typeof turn.value !== "object") return text;
  return fenced(JSON.stringify(turn.value, null, 2));
}

function turnLines(turn: AssistantTurn, n: number, t: Translator): string[] {
  const lines = [`## ${n}. ${turn.prompt.replace(/\s*\r?\n\s*/g, " ")}`, "", `*${turn.contextLabel}*`, ""];
  const facts: string[] = [];
  if (turn.model !== "") facts.push(t("ai.export.model", { model: turn.model }));
  if (turn.effort !== undefined) facts.push(t("ai.export.reasoning", { level: t(`ai.effort.${turn.effort}`) }));
  const { input, output, cacheRead, cacheWrite } = turn.usage;
  if (input !== 0 || output !== 0 || cacheRead !== 0 || cacheWrite !== 0) {
    let tokens = t("ai.export.tokens", { input, output });
    if (cacheRead !== 0 || cacheWrite !== 0) tokens += ` (${t("ai.export.cache", { read: cacheRead, write: cacheWrite })})`;
    facts.push(tokens);
  }
  if (facts.length > 0) lines.push(facts.join(" · "), "");
  for (const name of turn.images) lines.push(`> ${t("ai.export.picture", { name })}`, "");
  lines.push(`**${t("ai.export.you")}**`, "", ...turn.prompt.split(/\r?\n/).map((line) => `> ${line}`), "");
  const answer = answerOf(turn);
  if (answer !== "") lines.push(`**${t("ai.export.assistant")}**`, "", answer, "");
  if (turn.status === "stopped") lines.push(`*${t("ai.pane.stopped")}*`, "");
  if (turn.error !== undefined) {
    const detail = turn.errorDetail === undefined ? "" : ` (${turn.errorDetail})`;
    lines.push(`**${t("ai.export.error")}** ${turn.error}${detail}`, "");
  }
  if (turn.applied !== undefined) lines.push(`*${turn.applied}*`, "");
  return lines;
}

export function conversationMarkdown(
  turns: readonly AssistantTurn[],
  appName: string,
  providerName: string,
  now: Date,
  t: Translator,
): string {
  const header = [
    `# ${t("ai.export.title", { app: appName })}`,
    "",
    [
      t("ai.export.date", { date: localDate(now) }),
      t("ai.export.provider", { provider: providerName }),
      t("ai.export.turns", { count: turns.length }),
    ].join(" · "),
    "",
  ];
  const text = [...header, ...turns.flatMap((turn, i) => turnLines(turn, i + 1, t))].join("\n");
  return `${text.replace(/\n{3,}/g, "\n\n").trimEnd()}\n`;
}
