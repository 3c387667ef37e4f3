// The AI page of the Options dialog. It edits a working copy of the settings and a key field that
// starts empty (a stored key is never shown); Save stores both, Test tries the connection with
// what is typed, Cancel forgets it all.
import { useEffect, useId, useState, type ReactNode } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { currentLocale } from "../../services/i18n/locale";
import { languageOf, languages } from "../../services/i18n/languages";
import { needsHttpConsent } from "../provider/baseUrl";
import { makeProvider, providerDisplayName, providerOrigin } from "../provider/makeProvider";
import { efforts, type Effort, type ProviderKind } from "../provider/types";
import type { AssistantSession } from "../session/AssistantSession";
import { useAssistantState } from "./useAssistantState";
import { normaliseAiSettings, type ActionOverride, type AiSettings } from "../settings/AiSettings";
import { failureText, testResultLine, type ResultLine } from "./testResultText";

export interface AiSettingsPageProps {
  readonly session: AssistantSession;
  readonly onClose: () => void;
}

const field = "rounded border border-ui-border bg-ui-bg px-1.5 py-0.5 text-sm disabled:opacity-50 aria-invalid:border-red-600";
const note = "text-xs text-ui-muted";
const button = "rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover disabled:opacity-50";

function validUrl(kind: ProviderKind, baseUrl: string, allowHttp: boolean): boolean {
  try {
    makeProvider(kind, "", baseUrl, { allowHttp });
    return true;
  } catch {
    return false;
  }
}

function httpElsewhere(baseUrl: string): boolean {
  try {
    return needsHttpConsent(new URL(baseUrl.trim()));
  } catch {
    return false;
  }
}

const toggled = (list: readonly string[], id: string, on: boolean) =>
  on ? [...list.filter((m) => m !== id), id] : list.filter((m) => m !== id);

function Row({ label, children, hint }: { readonly label: string; readonly children: ReactNode; readonly hint?: string | undefined }) {
  return (
    <div className="flex min-w-0 flex-1 flex-col gap-0.5">
      <label className="flex flex-col gap-0.5 text-sm font-medium">
        {label}
        {children}
      </label>
      {hint ? <p className={note}>{hint}</p> : null}
    </div>
  );
}

export function AiSettingsPage({ session, onClose }: AiSettingsPageProps) {
  const t = useTranslate();
  const { settings: saved, hasKey } = useAssistantState(session);
  const [work, setWork] = useState<AiSettings>(saved);
  const [key, setKey] = useState("");
  const [otherModel, setOtherModel] = useState(() => !session.modelsOf(saved.provider).some((m) => m.id === saved.models[saved.provider]));
  const [result, setResult] = useState<ResultLine | undefined>(undefined);
  const [busy, setBusy] = useState(false);
  const ids = { key: useId(), url: useId(), model: useId(), modelId: useId() };

  useEffect(() => {
    void session.loadKey();
  }, [session]);

  const kind = work.provider;
  const builtIn = session.modelsOf(kind);
  const model = work.models[kind];
  const baseUrl = work.baseUrls[kind];
  const allowHttp = work.allowHttp[kind];
  const urlOk = validUrl(kind, baseUrl, allowHttp);
  const keySaved = hasKey === true && kind === saved.provider;
  const flagged = work.reasoningModels.includes(model);
  const reasons = kind === "anthropic" || flagged;
  const change = (patch: Partial<AiSettings>) => setWork((w) => ({ ...w, ...patch }));
  const forKind = <T,>(map: Readonly<Record<ProviderKind, T>>, value: T) => ({ ...map, [kind]: value });

  const chooseProvider = (next: ProviderKind) => {
    setWork((w) => ({ ...w, provider: next }));
    setKey("");
    setOtherModel(!session.modelsOf(next).some((m) => m.id === work.models[next]));
    setResult(undefined);
  };
  const setOverride = (action: string, patch: ActionOverride) => {
    const { [action]: before, ...others } = work.actionOverrides[kind];
    const merged: { model?: string; effort?: Effort } = { ...before, ...patch };
    if (!merged.model) delete merged.model;
    if (!merged.effort) delete merged.effort;
    const map = merged.model === undefined && merged.effort === undefined ? others : { ...others, [action]: merged };
    change({ actionOverrides: forKind(work.actionOverrides, map) });
  };

  const save = async () => {
    setBusy(true);
    try {
      // Only what was changed here is saved: the pane's own "Include whole document" stays as the
      // user set it unless the default was changed on this page.
      const next = normaliseAiSettings(work);
      const changed = Object.fromEntries(
        Object.entries(next).filter(([field, value]) => JSON.stringify(value) !== JSON.stringify(saved[field as keyof AiSettings])),
      ) as Partial<AiSettings>;
      await session.saveSettings(changed);
      if (key.trim() !== "") await session.setKey(key);
      onClose();
    } catch (error) {
      setResult({ ok: false, text: failureText(error, t) });
      setBusy(false);
    }
  };
  const test = async () => {
    setBusy(true);
    setResult(undefined);
    try {
      setResult(testResultLine(await session.test(kind, baseUrl, model, key, allowHttp), t));
    } catch (error) {
      setResult({ ok: false, text: failureText(error, t) });
    } finally {
      setBusy(false);
    }
  };
  const forget = async () => {
    setBusy(true);
    await session.forgetKey();
    setResult({ ok: true, text: t("ai.settings.keyForgotten") });
    setBusy(false);
  };

  const placeholder = keySaved ? t("ai.settings.keySaved") : kind === "openai" ? t("ai.settings.keyOptional") : "";
  const reasoningNote =
    kind === "anthropic" ? "ai.settings.reasoningNote" : flagged ? "ai.settings.reasoningOpenAiNote" : "ai.settings.reasoningAnthropicOnly";
  const interfaceLanguage = languageOf(currentLocale()).label;
  const actions = session.actionList;
  const effortOptions = efforts.map((e) => (
    <option key={e} value={e}>
      {t(`ai.effort.${e}`)}
    </option>
  ));

  return (
    <form
      noValidate
      data-testid="ai-settings"
      aria-label={t("ai.settings.title")}
      className="flex w-[32rem] max-w-[calc(100vw-3rem)] flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        if (!busy && urlOk) void save();
      }}
    >
      <label className="flex items-center gap-2 text-sm font-medium">
        <input type="checkbox" data-testid="ai-enabled" checked={work.enabled} onChange={(e) => change({ enabled: e.target.checked })} />
        {t("ai.settings.enable")}
      </label>
      <p data-testid="ai-data-notice" className={note}>
        {`${t("ai.notice", { provider: providerDisplayName(kind, baseUrl, allowHttp) })} ${t("ai.settings.noServer")}`}
      </p>
      <Row label={t("ai.settings.provider")}>
        <select
          aria-label={t("ai.settings.provider")}
          data-testid="ai-provider"
          value={kind}
          onChange={(e) => chooseProvider(e.target.value === "openai" ? "openai" : "anthropic")}
          className={field}
        >
          <option value="anthropic">{t("ai.settings.providerAnthropic")}</option>
          <option value="openai">{t("ai.settings.providerOpenAi")}</option>
        </select>
      </Row>
      <div className="flex flex-col gap-0.5">
        <label htmlFor={ids.key} className="text-sm font-medium">
          {t("ai.settings.key")}
        </label>
        <div className="flex gap-2">
          <input
            id={ids.key}
            type="password"
            data-testid="ai-key"
            autoComplete="off"
            spellCheck={false}
            placeholder={placeholder}
            value={key}
            onChange={(e) => {
              setKey(e.target.value);
              setResult(undefined);
            }}
            className={`${field} min-w-0 flex-1`}
          />
          <button type="button" data-testid="ai-forget-key" className={button} disabled={!keySaved || busy} onClick={() => void forget()}>
            {t("ai.settings.forgetKey")}
          </button>
        </div>
        <p className={note}>{t("ai.settings.keyDesktop")}</p>
      </div>
      <div className="flex flex-col gap-0.5">
        <label htmlFor={ids.url} className="text-sm font-medium">
          {t(kind === "anthropic" ? "ai.settings.baseUrlAdvanced" : "ai.settings.baseUrl")}
        </label>
        <input
          id={ids.url}
          type="url"
          inputMode="url"
          data-testid="ai-base-url"
          spellCheck={false}
          aria-invalid={!urlOk}
          value={baseUrl}
          onChange={(e) => change({ baseUrls: forKind(work.baseUrls, e.target.value) })}
          className={field}
        />
        {kind === "openai" ? <p className={note}>{t("ai.settings.baseUrlNote")}</p> : null}
        {httpElsewhere(baseUrl) ? (
          <div data-testid="ai-allow-http" className="mt-1 flex flex-col gap-0.5">
            <label className="flex items-center gap-2 text-sm">
              <input
                type="checkbox"
                checked={allowHttp}
                onChange={(e) => change({ allowHttp: forKind(work.allowHttp, e.target.checked) })}
              />
              {t("ai.settings.allowHttp")}
            </label>
            <p className="text-xs text-amber-700 dark:text-amber-400">{t("ai.settings.allowHttpNote")}</p>
          </div>
        ) : null}
      </div>
      <div className="flex flex-col gap-0.5">
        <label htmlFor={ids.model} className="text-sm font-medium">
          {t("ai.settings.model")}
        </label>
        <select
          id={ids.model}
          data-testid="ai-model"
          value={otherModel ? "" : model}
          onChange={(e) => {
            const id = e.target.value;
            setOtherModel(id === "");
            if (id !== "") change({ models: forKind(work.models, id) });
          }}
          className={field}
        >
          {builtIn.map((m) => (
            <option key={m.id} value={m.id}>
              {m.label}
            </option>
          ))}
          <option value="">{t("ai.settings.modelOther")}</option>
        </select>
        {otherModel ? (
          <>
            <label htmlFor={ids.modelId} className="mt-1 text-sm">
              {t("ai.settings.modelId")}
            </label>
            <input
              id={ids.modelId}
              data-testid="ai-model-id"
              spellCheck={false}
              value={model}
              onChange={(e) => change({ models: forKind(work.models, e.target.value) })}
              className={field}
            />
          </>
        ) : null}
      </div>
      {kind === "openai" ? (
        <>
          <div className="flex flex-col gap-0.5">
            <label className="flex items-center gap-2 text-sm">
              <input
                type="checkbox"
                data-testid="ai-vision"
                checked={work.visionModels.includes(model)}
                onChange={(e) => change({ visionModels: toggled(work.visionModels, model, e.target.checked) })}
              />
              {t("ai.settings.vision")}
            </label>
            <p className={note}>{t("ai.settings.visionNote")}</p>
          </div>
          <div className="flex flex-col gap-0.5">
            <label className="flex items-center gap-2 text-sm">
              <input
                type="checkbox"
                data-testid="ai-reasoning-flag"
                checked={flagged}
                onChange={(e) => change({ reasoningModels: toggled(work.reasoningModels, model, e.target.checked) })}
              />
              {t("ai.settings.reasoningFlag")}
            </label>
            <p className={note}>{t("ai.settings.reasoningFlagNote")}</p>
          </div>
        </>
      ) : null}
      <div className="flex gap-3">
        <Row label={t("ai.settings.maxTokens")}>
          <input
            type="number"
            aria-label={t("ai.settings.maxTokens")}
            min={1}
            max={128000}
            value={Number.isFinite(work.maxTokens) ? work.maxTokens : ""}
            onChange={(e) => change({ maxTokens: e.target.value === "" ? Number.NaN : Number(e.target.value) })}
            className={field}
          />
        </Row>
        <Row label={t("ai.settings.temperature")} hint={t("ai.settings.temperatureNote")}>
          <input
            type="number"
            aria-label={t("ai.settings.temperature")}
            min={0}
            max={2}
            step={0.1}
            value={Number.isFinite(work.temperature) ? work.temperature : ""}
            onChange={(e) => change({ temperature: e.target.value === "" ? Number.NaN : Number(e.target.value) })}
            className={field}
          />
        </Row>
      </div>
      <Row label={t("ai.settings.reasoning")} hint={t(reasoningNote)}>
        <select
          aria-label={t("ai.settings.reasoning")}
          data-testid="ai-effort"
          value={work.effort}
          disabled={!reasons}
          onChange={(e) => change({ effort: e.target.value as Effort })}
          className={field}
        >
          {effortOptions}
        </select>
      </Row>
      <Row label={t("ai.settings.replyIn")} hint={t("ai.settings.replyNote")}>
        <select
          aria-label={t("ai.settings.replyIn")}
          data-testid="ai-reply-language"
          value={work.replyLanguage}
          onChange={(e) => change({ replyLanguage: e.target.value })}
          className={field}
        >
          <option value="ui">{t("ai.settings.replyUi", { language: interfaceLanguage })}</option>
          <option value="document">{t("ai.settings.replyDocument")}</option>
          {languages.map((l) => (
            <option key={l.id} value={l.id} lang={l.id}>
              {l.label}
            </option>
          ))}
        </select>
      </Row>
      {actions ? (
        <fieldset data-testid="ai-actions-table" className="flex flex-col gap-1 rounded border border-ui-border p-2">
          <legend className="px-1 text-sm font-medium">{t("ai.settings.actions")}</legend>
          <p className={note}>{t("ai.settings.actionsNote")}</p>
          <table className="w-full text-sm">
            <thead>
              <tr className="text-left text-xs text-ui-muted">
                <th className="font-normal">{t("ai.settings.actionsAction")}</th>
                <th className="font-normal">{t("ai.settings.actionsModel")}</th>
                <th className="font-normal">{t("ai.settings.actionsReasoning")}</th>
              </tr>
            </thead>
            <tbody>
              {actions.map((a) => {
                const override = work.actionOverrides[kind][a.id];
                const pinned = override?.model;
                return (
                  <tr key={a.id} data-testid="ai-action-row" data-action={a.id}>
                    <td className="pr-2">{a.label}</td>
                    <td className="pr-2">
                      <select
                        aria-label={t("ai.settings.actionsModelOf", { action: a.label })}
                        value={pinned ?? ""}
                        onChange={(e) => setOverride(a.id, { model: e.target.value })}
                        className={`${field} w-full text-xs`}
                      >
                        <option value="">{t("ai.settings.actionsDefault", { model })}</option>
                        {pinned !== undefined && !builtIn.some((m) => m.id === pinned) ? <option value={pinned}>{pinned}</option> : null}
                        {builtIn.map((m) => (
                          <option key={m.id} value={m.id}>
                            {m.label}
                          </option>
                        ))}
                      </select>
                    </td>
                    <td>
                      <select
                        aria-label={t("ai.settings.actionsReasoningOf", { action: a.label })}
                        value={override?.effort ?? ""}
                        disabled={kind !== "anthropic" && work.reasoningModels.length === 0}
                        onChange={(e) => setOverride(a.id, { effort: (e.target.value || undefined) as Effort | undefined })}
                        className={`${field} w-full text-xs`}
                      >
                        <option value="">{t("ai.settings.actionsDefaultReasoning")}</option>
                        {effortOptions}
                      </select>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </fieldset>
      ) : null}
      <div className="flex flex-col gap-0.5">
        <label className="flex items-center gap-2 text-sm">
          <input type="checkbox" checked={work.includeDocument} onChange={(e) => change({ includeDocument: e.target.checked })} />
          {t("ai.settings.includeDocument")}
        </label>
        <p className={note}>{t("ai.settings.includeDocumentNote")}</p>
      </div>
      <p data-testid="ai-contacts" className={note}>
        {urlOk ? t("ai.settings.contactsDesktop", { origin: providerOrigin(kind, baseUrl, allowHttp) }) : t("ai.settings.badUrl")}
      </p>
      {result ? (
        <p
          data-testid="ai-test-result"
          role="status"
          data-ok={result.ok}
          className={`rounded border px-2 py-1 text-sm ${result.ok ? "border-green-600 text-green-800 dark:text-green-300" : "border-red-600 text-red-800 dark:text-red-300"}`}
        >
          {result.text}
        </p>
      ) : null}
      <div className="flex justify-end gap-2">
        <button type="button" data-testid="ai-test" className={button} disabled={busy || !urlOk} onClick={() => void test()}>
          {t("ai.settings.test")}
        </button>
        <button type="button" className={button} onClick={onClose}>
          {t("common.cancel")}
        </button>
        <button type="submit" data-testid="ai-save" className={`${button} bg-ui-active font-semibold`} disabled={busy || !urlOk}>
          {t("ai.settings.save")}
        </button>
      </div>
    </form>
  );
}
