// One turn of the conversation: prompt, context, pictures, reasoning, answer or preview, outcome,
// apply steps and the model and token lines.
import { useState, type ReactNode } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { AssistantTurn } from "../session/types";

export interface TurnViewProps {
  readonly turn: AssistantTurn;
  readonly onApply: (index: number) => void;
  readonly onCopy: (text: string) => Promise<boolean>;
  /** The preview of a finished structured answer, when the action has one. */
  readonly preview?: ReactNode;
}

export function TurnView({ turn, onApply, onCopy, preview }: TurnViewProps) {
  const t = useTranslate();
  const [copied, setCopied] = useState(false);
  const structured = turn.action.tool !== undefined;
  const done = turn.status === "done";
  const showPreview = done && structured && turn.value !== undefined && preview !== undefined;
  const answer = structured && turn.status === "streaming" ? t("ai.pane.working") : turn.text === "" ? "…" : turn.text;
  const showAnswer = !showPreview && (turn.status === "streaming" || turn.text !== "");
  const { input, output, cacheRead, cacheWrite } = turn.usage;
  return (
    <li data-testid="ai-turn" data-status={turn.status} className="flex flex-col gap-1 border-b border-ui-border pb-2">
      <div className="text-xs font-semibold whitespace-pre-wrap">{turn.prompt}</div>
      <div className="text-xs text-ui-muted">{turn.contextLabel}</div>
      {turn.images.length > 0 ? (
        <div data-testid="ai-turn-images" className="text-xs text-ui-muted">
          {t("ai.pane.sentPictures", { list: turn.images.join(", ") })}
        </div>
      ) : null}
      {turn.thinking !== "" ? (
        <details data-testid="ai-thinking" className="text-xs text-ui-muted">
          <summary>{t("ai.pane.thinking")}</summary>
          <div data-testid="ai-thinking-text" className="max-h-40 overflow-y-auto whitespace-pre-wrap">
            {turn.thinking}
          </div>
        </details>
      ) : null}
      {showPreview ? <div data-testid="ai-preview">{preview}</div> : null}
      {showAnswer ? (
        <div data-testid="ai-answer" className="rounded bg-ui-hover p-2 text-sm whitespace-pre-wrap">
          {answer}
        </div>
      ) : null}
      {turn.status === "stopped" ? <div className="text-xs text-ui-muted">{t("ai.pane.stopped")}</div> : null}
      {turn.error !== undefined ? (
        <div role="alert" data-testid="ai-error" className="text-xs text-red-700 dark:text-red-400">
          {turn.error}
          {turn.errorDetail !== undefined ? (
            <details data-testid="ai-error-details">
              <summary>{t("ai.pane.errorDetails")}</summary>
              <div data-testid="ai-error-detail-text" className="whitespace-pre-wrap">
                {turn.errorDetail}
              </div>
            </details>
          ) : null}
        </div>
      ) : null}
      {turn.applied !== undefined ? (
        <div data-testid="ai-applied" className="text-xs text-green-700 dark:text-green-400">
          {turn.applied}
        </div>
      ) : null}
      {done ? (
        <div className="flex flex-wrap gap-1">
          {turn.action.apply.map((step, i) => (
            <button
              key={step.label}
              type="button"
              onClick={() => onApply(i)}
              className={`rounded border px-2 py-0.5 text-xs ${i === 0 ? "border-ui-focus bg-ui-active font-semibold" : "border-ui-border hover:bg-ui-hover"}`}
            >
              {step.label}
            </button>
          ))}
          {!structured ? (
            <button
              type="button"
              onClick={() => void onCopy(turn.text).then(setCopied)}
              className="rounded border border-ui-border px-2 py-0.5 text-xs hover:bg-ui-hover"
            >
              {copied ? t("ai.pane.copied") : t("ai.pane.copy")}
            </button>
          ) : null}
        </div>
      ) : null}
      {turn.document !== undefined ? (
        <div data-testid="ai-turn-document" data-document={turn.document} className="text-xs text-ui-muted">
          {t(`ai.pane.doc.${turn.document}`)}
        </div>
      ) : null}
      <div data-testid="ai-turn-model" data-pinned={String(turn.modelPinned)} className="text-xs text-ui-muted">
        {t(turn.modelPinned ? "ai.pane.turnModelPinned" : "ai.pane.turnModel", { model: turn.model })}
        {turn.effort !== undefined ? (
          <span data-testid="ai-turn-effort">
            {" · "}
            {t("ai.pane.effort", { level: t(`ai.effort.${turn.effort}`) })}
          </span>
        ) : null}
      </div>
      {input !== 0 || output !== 0 ? (
        <div data-testid="ai-turn-usage" className="text-xs text-ui-muted">
          {t("ai.pane.turnUsage", { input, output })}
          {cacheRead !== 0 || cacheWrite !== 0 ? (
            <span data-testid="ai-turn-cache">
              {" · "}
              {t("ai.pane.cacheUsage", { read: cacheRead, write: cacheWrite })}
            </span>
          ) : null}
        </div>
      ) : null}
    </li>
  );
}
