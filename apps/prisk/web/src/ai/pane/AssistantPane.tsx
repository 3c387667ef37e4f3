// The assistant's side pane: the actions and attachments, the conversation and the question form,
// with saving and copying the conversation as Markdown.
import { useEffect, useLayoutEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from "react";
import { Icon } from "../../chrome/ui/Icon";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { numberFormat } from "../../services/i18n/locale";
import type { AssistantSession } from "../session/AssistantSession";
import { aiErrorText } from "../session/aiErrorText";
import type { AssistantAction, AssistantContext, AssistantPicture, AssistantTurn } from "../session/types";
import { conversationFileName, conversationMarkdown } from "./conversationMarkdown";
import { copyConversation, saveConversation, type ConversationSink } from "./exportConversation";
import { providerName } from "./providerName";
import { TurnView } from "./TurnView";
import { useAssistantState } from "./useAssistantState";

/** What an application gives the pane. */
export interface PaneAdapter {
  readonly appName: string;
  readonly attachSources: readonly {
    readonly id: string;
    readonly label: string;
    unavailable(): string | undefined;
    picture(): Promise<AssistantPicture>;
  }[];
  subscribe(listener: () => void): () => void;
  selectionLabel(): string;
  documentSize(): number;
  context(includeDocument: boolean): AssistantContext;
  anchor(): unknown;
  ask(): AssistantAction;
  actions(): readonly AssistantAction[];
  preview?(turn: AssistantTurn): ReactNode;
}

export interface AssistantPaneProps {
  readonly session: AssistantSession;
  readonly adapter: PaneAdapter;
  readonly sink: ConversationSink;
  /** Shows a failure of saving or copying. */
  readonly onError: (error: unknown) => void;
  readonly now?: () => Date;
}

/** Characters counted for the size note at most. */
export const maxCountedChars = 400_000;
const largeChars = 50_000;

const round = "rounded-full border border-ui-border px-2.5 py-0.5 text-xs hover:bg-ui-hover aria-pressed:bg-ui-active disabled:opacity-50";

/** The settings page lists the actions the pane offers. */
function publishActions(target: AssistantSession, actions: readonly AssistantAction[]): void {
  target.actionList = actions.map(({ id, label }) => ({ id, label }));
}

export function AssistantPane({ session, adapter, sink, onError, now = () => new Date() }: AssistantPaneProps) {
  const t = useTranslate();
  const state = useAssistantState(session);
  const label = useSyncExternalStore(adapter.subscribe, () => adapter.selectionLabel());
  const [pendingId, setPendingId] = useState<string | undefined>(undefined);
  const [text, setText] = useState("");
  // The export note belongs to the conversation it was written for.
  const [exported, setExported] = useState<{ readonly kind: "saved" | "copied"; readonly turns: readonly AssistantTurn[] }>();
  const [attachError, setAttachError] = useState<string | undefined>(undefined);
  const [loadingPicture, setLoadingPicture] = useState(false);
  const field = useRef<HTMLTextAreaElement>(null);
  const list = useRef<HTMLOListElement>(null);

  const ask = useMemo(() => adapter.ask(), [adapter]);
  const actions = useMemo(() => adapter.actions(), [adapter]);
  useEffect(() => publishActions(session, [ask, ...actions]), [session, ask, actions]);
  useLayoutEffect(() => {
    list.current?.lastElementChild?.scrollIntoView?.({ block: "nearest" });
  }, [state.turns]);

  const { settings, running } = state;
  const note = exported?.turns === state.turns ? exported.kind : undefined;
  const setNote = (kind: "saved" | "copied") => setExported({ kind, turns: state.turns });
  const ready = session.ready;
  // The field takes the focus on opening, or once the key is known to be there.
  useEffect(() => {
    if (ready) field.current?.focus();
  }, [ready]);
  const provider = providerName(settings);
  const pending = actions.find((a) => a.id === pendingId);
  const action = pending ?? ask;
  const needsText = pending ? pending.input?.required === true : true;
  const canSend = ready && !running && (!needsText || text.trim() !== "");
  const chars = state.includeDocument ? adapter.documentSize() : 0;
  const fmt = (n: number) => numberFormat().format(n);

  const send = () => {
    if (!canSend) return;
    setPendingId(undefined);
    setText("");
    const context = adapter.context(state.includeDocument);
    void session.run(action, text.trim(), context, adapter.anchor()).catch(onError);
  };
  const runAction = (a: AssistantAction) => {
    if (a.input) {
      setPendingId(pendingId === a.id ? undefined : a.id);
      field.current?.focus();
      return;
    }
    void session.run(a, "", adapter.context(state.includeDocument), adapter.anchor()).catch(onError);
  };
  const markdown = () => conversationMarkdown(state.turns, adapter.appName, provider, now(), t);
  const exportSave = async () => {
    const outcome = await saveConversation(sink, markdown(), conversationFileName(now()));
    if (outcome.kind === "done") setNote("saved");
    else if (outcome.kind === "failed") onError(outcome.error);
  };
  const exportCopy = async () => {
    const outcome = await copyConversation(sink, markdown());
    if (outcome.kind === "done") setNote("copied");
    else if (outcome.kind === "failed") onError(outcome.error);
  };
  const copyAnswer = async (answer: string) => {
    const outcome = await copyConversation(sink, answer);
    if (outcome.kind === "failed") onError(outcome.error);
    return outcome.kind === "done";
  };
  const attach = async (source: PaneAdapter["attachSources"][number]) => {
    setAttachError(undefined);
    setLoadingPicture(true);
    try {
      session.attach(await source.picture());
    } catch (error) {
      setAttachError(aiErrorText(error, t).text);
    } finally {
      setLoadingPicture(false);
    }
  };

  const sizeNote = () => {
    const counted = Math.min(chars, maxCountedChars);
    const params = { chars: fmt(chars), tokens: fmt(Math.ceil(counted / 4)), provider };
    if (chars > maxCountedChars) return { warn: true, text: t("ai.pane.docTooLarge", params) };
    if (chars > largeChars) return { warn: true, text: t("ai.pane.docLarge", params) };
    return { warn: false, text: t("ai.pane.docSize", params) };
  };
  const size = state.includeDocument ? sizeNote() : undefined;
  const models = session.models;
  const model = settings.models[settings.provider];
  const idle = state.turns.length > 0 && !running;

  return (
    <aside
      aria-label={t("ai.pane.title")}
      data-testid="ai-pane"
      className="flex w-80 shrink-0 flex-col border-l border-ui-border bg-ui-panel text-sm"
      onKeyDown={(event) => {
        if (event.key === "Escape" && !running) {
          event.preventDefault();
          event.stopPropagation();
          session.closePanel();
        }
      }}
    >
      <header className="flex items-center gap-1.5 border-b border-ui-border px-2 py-1.5">
        <Icon name="sparkle" />
        <h2 className="flex-1 font-semibold">{t("ai.pane.title")}</h2>
        <button
          type="button"
          aria-label={t("ai.pane.settings")}
          title={t("ai.pane.settings")}
          onClick={() => session.openSettings()}
          className="rounded px-1 hover:bg-ui-hover"
        >
          ⚙
        </button>
        <button
          type="button"
          aria-label={t("common.close")}
          title={t("common.close")}
          onClick={() => session.closePanel()}
          className="rounded px-1 hover:bg-ui-hover"
        >
          ×
        </button>
      </header>
      <div className="flex min-h-0 flex-1 flex-col gap-2 overflow-y-auto p-2">
        {!settings.enabled ? (
          <div data-testid="ai-off" className="flex flex-col items-start gap-1 text-xs">
            <p>{t("ai.pane.off")}</p>
            <button type="button" className={round} onClick={() => session.openSettings()}>
              {t("ai.pane.openSettings")}
            </button>
          </div>
        ) : !ready ? (
          <div data-testid="ai-no-key" className="flex flex-col items-start gap-1 text-xs">
            <p>{state.hasKey === undefined ? t("ai.pane.loading") : t("ai.pane.noKey", { provider })}</p>
            {state.hasKey === undefined ? null : (
              <button type="button" className={round} onClick={() => session.openSettings()}>
                {t("ai.pane.openSettings")}
              </button>
            )}
          </div>
        ) : null}
        <p data-testid="ai-pane-notice" className="text-xs text-ui-muted">
          {t("ai.notice", { provider })}
        </p>
        <div data-testid="ai-context" className="text-xs">
          {t("ai.pane.context", { what: label })}
        </div>
        <label className="flex items-center gap-1.5 text-xs">
          <input
            type="checkbox"
            data-testid="ai-include-document"
            checked={state.includeDocument}
            onChange={(e) => session.setIncludeDocument(e.target.checked)}
          />
          {t("ai.pane.includeDocument")}
        </label>
        {size ? (
          <p data-testid="ai-doc-warning" className={`text-xs ${size.warn ? "text-amber-700 dark:text-amber-400" : "text-ui-muted"}`}>
            {size.text}
          </p>
        ) : null}
        <div role="group" aria-label={t("ai.pane.actions")} data-testid="ai-actions" className="flex flex-wrap gap-1">
          {actions.map((a) => {
            const reason = a.unavailable?.();
            return (
              <button
                key={a.id}
                type="button"
                data-action={a.id}
                className={round}
                disabled={!ready || running || reason !== undefined}
                title={reason ?? a.label}
                aria-pressed={a.input ? pendingId === a.id : undefined}
                onClick={() => runAction(a)}
              >
                {a.label}
              </button>
            );
          })}
        </div>
        {adapter.attachSources.length > 0 || state.attachments.length > 0 ? (
          <div data-testid="ai-attachments" className="flex flex-col gap-1">
            <div className="flex flex-wrap gap-1">
              {adapter.attachSources.map((source) => {
                const reason =
                  source.unavailable() ??
                  (session.acceptsImages ? undefined : t("ai.pane.noVision", { model: settings.models[settings.provider] }));
                return (
                  <button
                    key={source.id}
                    type="button"
                    className={`${round} flex items-center gap-1`}
                    disabled={!ready || running || loadingPicture || reason !== undefined}
                    title={reason ?? source.label}
                    onClick={() => void attach(source)}
                  >
                    <Icon name="image" size={14} />
                    {source.label}
                  </button>
                );
              })}
            </div>
            {attachError !== undefined ? (
              <div role="alert" data-testid="ai-attach-error" className="text-xs text-red-700 dark:text-red-400">
                {attachError}
              </div>
            ) : null}
            {state.attachments.length > 0 ? (
              <ul aria-label={t("ai.pane.attached")} data-testid="ai-pending-pictures" className="flex flex-col gap-1">
                {state.attachments.map((p, i) => (
                  <li key={p.data.slice(0, 64) + String(i)} className="flex items-center gap-1.5 text-xs">
                    <img alt="" src={`data:${p.mediaType};base64,${p.data}`} className="h-8 w-8 object-contain" />
                    <span className="flex-1 truncate">{p.label}</span>
                    <span className="text-ui-muted">
                      {p.width} × {p.height}
                    </span>
                    <button
                      type="button"
                      aria-label={t("ai.pane.detach", { name: p.label })}
                      onClick={() => session.detach(i)}
                      className="px-1"
                    >
                      ×
                    </button>
                  </li>
                ))}
              </ul>
            ) : null}
          </div>
        ) : null}
        <ol ref={list} aria-live="polite" data-testid="ai-turns" className="flex flex-col gap-2">
          {state.turns.map((turn) => (
            <TurnView
              key={turn.id}
              turn={turn}
              preview={adapter.preview?.(turn)}
              onApply={(i) => void session.apply(turn.id, i)}
              onCopy={copyAnswer}
            />
          ))}
        </ol>
      </div>
      <form
        className="flex flex-col gap-1.5 border-t border-ui-border p-2"
        onSubmit={(e) => {
          e.preventDefault();
          send();
        }}
      >
        {pending ? (
          <div data-testid="ai-pending" className="flex items-center gap-1 text-xs font-semibold">
            <span className="flex-1">{pending.label}</span>
            <button type="button" aria-label={t("common.cancel")} onClick={() => setPendingId(undefined)} className="px-1">
              ×
            </button>
          </div>
        ) : null}
        <textarea
          ref={field}
          rows={3}
          data-testid="ai-prompt"
          aria-label={t("ai.pane.prompt")}
          placeholder={pending?.input?.placeholder ?? t("ai.pane.promptPlaceholder")}
          disabled={!ready}
          value={text}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter" && !e.shiftKey && !e.nativeEvent.isComposing) {
              e.preventDefault();
              send();
            }
          }}
          className="resize-none rounded border border-ui-border bg-ui-bg p-1.5 text-sm"
        />
        <div className="flex items-center gap-1.5">
          <select
            aria-label={t("ai.pane.model")}
            value={model}
            disabled={running}
            onChange={(e) => void session.saveSettings({ models: { ...settings.models, [settings.provider]: e.target.value } })}
            className="min-w-0 flex-1 rounded border border-ui-border bg-ui-bg px-1 py-0.5 text-xs"
          >
            {models.some((m) => m.id === model) ? null : <option value={model}>{model}</option>}
            {models.map((m) => (
              <option key={m.id} value={m.id}>
                {m.label}
              </option>
            ))}
          </select>
          {running ? (
            <button type="button" data-testid="ai-stop" className={round} onClick={() => session.stop()}>
              {t("ai.pane.stop")}
            </button>
          ) : (
            <button type="submit" data-testid="ai-send" className={round} disabled={!canSend}>
              {t("ai.pane.send")}
            </button>
          )}
        </div>
        <div data-testid="ai-usage" className="flex items-center gap-1 text-xs text-ui-muted">
          <span className="flex-1">
            {t("ai.pane.usage", { input: fmt(state.usage.input), output: fmt(state.usage.output) })}
            {state.usage.cacheRead !== 0 ? ` (${t("ai.pane.usageCached", { read: fmt(state.usage.cacheRead) })})` : ""}
          </span>
          {idle ? (
            <button type="button" className={round} onClick={() => session.clearConversation()}>
              {t("ai.pane.clear")}
            </button>
          ) : null}
        </div>
        {idle ? (
          <div data-testid="ai-export" className="flex flex-wrap items-center gap-1 text-xs">
            <button type="button" data-testid="ai-export-save" className={round} onClick={() => void exportSave()}>
              {t("ai.pane.exportSave")}
            </button>
            <button type="button" data-testid="ai-export-copy" className={round} onClick={() => void exportCopy()}>
              {t("ai.pane.exportCopy")}
            </button>
            {note ? (
              <span data-testid="ai-export-note" className="text-green-700 dark:text-green-400">
                {t(note === "saved" ? "ai.pane.exportSaved" : "ai.pane.exportCopied")}
              </span>
            ) : null}
          </div>
        ) : null}
      </form>
    </aside>
  );
}
