// The problem-report dialog: the form with its counters, screenshots, diagnostics and public
// notice, and the success view once the relay filed the report. Its host, mounted by the
// backstage whether or not the backstage is open, attaches the page's controller to the host.
import { useEffect, useId, useRef, useState, type FormEvent } from "react";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { currentLocale } from "../../services/i18n/locale";
import type { Translator } from "../../services/i18n/catalogs";
import { buttonClass, fieldClass, primaryClass } from "../remote/ConnectorOverlays";
import {
  codePoints,
  descriptionMax,
  descriptionTypeMax,
  reportKinds,
  shotsMax,
  titleMax,
  validateReport,
  type ReportErrors,
  type ReportMessage,
} from "../../report/limits";
import { outcomeText, waitMinutes } from "../../report/outcome";
import { usePageReport, useReportState } from "../../report/pageReport";
import { buildPayload, previewOf } from "../../report/payload";
import { waitApplies, type ReportController, type ReportHostAdapter, type ReportState } from "../../report/ReportController";

const say = (t: Translator, message: ReportMessage | null | undefined) => (message ? t(message.key, message.params) : null);

function WaitLine({ controller, state }: { readonly controller: ReportController; readonly state: ReportState }) {
  const t = useTranslate();
  const waiting = waitApplies(state);
  useEffect(() => {
    if (!waiting) return;
    const timer = setInterval(() => controller.tick(), 30_000);
    return () => clearInterval(timer);
  }, [controller, waiting]);
  return waiting ? (
    <p data-testid="report-wait" className="text-sm text-ui-muted">
      {t("report.wait", { minutes: waitMinutes(state.nextAllowedAt - state.checkedAt) })}
    </p>
  ) : null;
}

export function ReportHost({ host }: { readonly host: ReportHostAdapter }) {
  const { controller, issuesUrl } = usePageReport();
  useEffect(() => controller?.attach(host), [controller, host]);
  return controller ? <ReportDialog controller={controller} issuesUrl={issuesUrl} /> : null;
}

export function ReportDialog({ controller, issuesUrl }: { readonly controller: ReportController; readonly issuesUrl: string }) {
  const t = useTranslate();
  const state = useReportState(controller);
  const done = state.phase === "done" && state.outcome?.kind === "ok";
  return (
    <ModalDialog open={state.open} title={t("report.title")} onClose={() => controller.close()} marks={{ "data-report-exclude": "" }}>
      <div
        data-testid="report-dialog"
        data-report-exclude=""
        className="max-h-[calc(100vh-6rem)] w-[36rem] max-w-[calc(100vw-3rem)] overflow-y-auto text-sm"
      >
        {done ? (
          <SuccessView controller={controller} state={state} />
        ) : (
          <ReportForm controller={controller} state={state} issuesUrl={issuesUrl} />
        )}
      </div>
    </ModalDialog>
  );
}

function SuccessView({ controller, state }: { readonly controller: ReportController; readonly state: ReportState }) {
  const t = useTranslate();
  if (state.outcome?.kind !== "ok") return null;
  return (
    <div data-testid="report-success" className="flex flex-col gap-3">
      <p>{t("report.done", { number: state.outcome.number })}</p>
      <a
        data-testid="report-issue-link"
        href={state.outcome.url}
        target="_blank"
        rel="noopener noreferrer"
        className="text-ui-focus underline"
      >
        {t("report.openIssue")}
      </a>
      {state.outcome.warnings.includes("screenshots not attached") ? (
        <p data-testid="report-warning" className="text-amber-700">
          {t("report.warningScreenshots")}
        </p>
      ) : null}
      <WaitLine controller={controller} state={state} />
      <div className="flex justify-end">
        <button type="button" className={buttonClass} onClick={() => controller.close()} data-autofocus="">
          {t("report.close")}
        </button>
      </div>
    </div>
  );
}

function FieldError({ id, message }: { readonly id: string; readonly message: string | null }) {
  return message ? (
    <p id={id} data-testid={id} className="text-xs text-red-600">
      {message}
    </p>
  ) : null;
}

function ReportForm(props: { readonly controller: ReportController; readonly state: ReportState; readonly issuesUrl: string }) {
  const { controller, state, issuesUrl } = props;
  const t = useTranslate();
  const id = useId();
  const files = useRef<HTMLInputElement>(null);
  const [errors, setErrors] = useState<ReportErrors>({});
  const { input } = state;
  const sending = state.phase === "sending";
  const waiting = waitApplies(state);
  const full = input.screenshots.length >= shotsMax;
  const payload = state.context ? buildPayload(input, state.context, currentLocale(), state.diagnostics) : null;

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const found = validateReport(input);
    setErrors(found);
    if (Object.keys(found).length === 0) void controller.submit(input);
  };
  const pick = async () => {
    const chosen = [...(files.current?.files ?? [])];
    await controller.addFiles(chosen);
    if (files.current) files.current.value = "";
  };
  const outcome = state.outcome ? outcomeText(state.outcome, t) : null;
  return (
    <form data-testid="report-form" onSubmit={submit} className="flex flex-col gap-3" noValidate>
      <fieldset disabled={sending} className="flex flex-col gap-3">
        <fieldset className="flex flex-wrap items-center gap-3">
          <legend className="mb-1 font-medium">{t("report.kind")}</legend>
          {reportKinds.map((kind) => (
            <label key={kind} className="flex items-center gap-1">
              <input type="radio" name={`${id}-kind`} checked={input.kind === kind} onChange={() => controller.update({ kind })} />
              {t(`report.kind.${kind}`)}
            </label>
          ))}
        </fieldset>
        <label className="flex flex-col gap-1">
          <span className="flex justify-between">
            {t("report.titleLabel")}
            <span data-testid="report-title-count" className="text-xs text-ui-muted">{`${codePoints(input.title)}/${titleMax}`}</span>
          </span>
          <input
            data-testid="report-title"
            value={input.title}
            placeholder={t("report.titlePlaceholder")}
            onChange={(e) => controller.update({ title: e.target.value })}
            className={fieldClass}
            aria-describedby={errors.title ? `${id}-title` : undefined}
            data-autofocus=""
          />
        </label>
        <FieldError id="report-title-error" message={say(t, errors.title)} />
        <label className="flex flex-col gap-1">
          <span className="flex justify-between">
            {t("report.description")}
            <span data-testid="report-description-count" className="text-xs text-ui-muted">
              {`${codePoints(input.description.trim())}/${descriptionMax}`}
            </span>
          </span>
          <textarea
            data-testid="report-description"
            rows={5}
            value={input.description}
            maxLength={descriptionTypeMax * 2}
            placeholder={t(`report.descriptionPlaceholder.${input.kind}`)}
            onChange={(e) => controller.update({ description: e.target.value })}
            className={fieldClass}
          />
        </label>
        <FieldError id="report-description-error" message={say(t, errors.description)} />
        {input.kind === "bug" ? (
          <>
            <label className="flex flex-col gap-1">
              {t("report.steps")}
              <textarea
                data-testid="report-steps"
                rows={3}
                value={input.steps}
                placeholder={t("report.stepsPlaceholder")}
                onChange={(e) => controller.update({ steps: e.target.value })}
                className={fieldClass}
              />
            </label>
            <FieldError id="report-steps-error" message={say(t, errors.steps)} />
          </>
        ) : null}
        <div className="flex flex-col gap-2">
          <span className="font-medium">{t("report.screenshots")}</span>
          <div className="flex flex-wrap gap-2">
            <button type="button" className={buttonClass} disabled={full} onClick={() => files.current?.click()}>
              {t("report.addScreenshot")}
            </button>
            <input
              ref={files}
              data-testid="report-file"
              type="file"
              accept="image/png,image/jpeg"
              multiple
              hidden
              onChange={() => void pick()}
            />
            <button
              type="button"
              data-testid="report-capture"
              className={buttonClass}
              disabled={full || state.capturing}
              onClick={() => void controller.capture()}
            >
              {state.capturing ? t("report.capturing") : t("report.capture")}
            </button>
          </div>
          <p className="text-xs text-ui-muted">{t("report.captureNote")}</p>
          {input.screenshots.length > 0 ? (
            <ul data-testid="report-shots" className="flex flex-col gap-1">
              {input.screenshots.map((shot, index) => (
                <li key={`${index}-${shot.name}`} className="flex items-center gap-2">
                  <img
                    src={`data:${shot.mime};base64,${shot.dataBase64}`}
                    alt=""
                    className="h-10 w-16 rounded border border-ui-border object-cover"
                  />
                  <span className="min-w-0 flex-1 truncate">{shot.name}</span>
                  <button
                    type="button"
                    className={buttonClass}
                    aria-label={t("report.removeScreenshot", { name: shot.name })}
                    onClick={() => controller.removeShot(index)}
                  >
                    {t("report.remove")}
                  </button>
                </li>
              ))}
            </ul>
          ) : null}
          <FieldError id="report-shot-error" message={say(t, state.shotError) ?? say(t, errors.screenshots)} />
        </div>
        <div className="flex flex-col gap-1">
          <label className="flex items-center gap-2">
            <input
              type="checkbox"
              data-testid="report-diagnostics"
              checked={input.includeDiagnostics}
              onChange={(e) => controller.update({ includeDiagnostics: e.target.checked })}
            />
            {t("report.diagnostics")}
          </label>
          <span className="pl-6 text-xs text-ui-muted">{t("report.diagnosticsHint")}</span>
          {payload ? (
            <details className="pl-6">
              <summary className="cursor-pointer text-xs">{t("report.diagnosticsShow")}</summary>
              <pre data-testid="report-diagnostics-preview" className="mt-1 max-h-48 overflow-auto rounded bg-ui-bg p-2 text-xs">
                {JSON.stringify(previewOf(payload), null, 2)}
              </pre>
            </details>
          ) : null}
        </div>
        <div data-testid="report-public" className="flex flex-col gap-1 rounded border border-amber-500/60 p-2">
          <p>{t("report.public", { url: issuesUrl.replace(/^https:\/\//, "") })}</p>
          <label className="flex items-center gap-2">
            <input
              type="checkbox"
              data-testid="report-understood"
              checked={input.understood}
              onChange={(e) => controller.update({ understood: e.target.checked })}
            />
            {t("report.understand")}
          </label>
        </div>
      </fieldset>
      <WaitLine controller={controller} state={state} />
      {outcome ? (
        <p data-testid="report-error" role="alert" className="text-red-600">
          {outcome}
        </p>
      ) : null}
      <div className="flex items-center justify-end gap-2">
        {sending ? (
          <span data-testid="report-sending" className="mr-auto text-ui-muted">
            {t("report.sending")}
          </span>
        ) : null}
        <button type="button" className={buttonClass} disabled={sending} onClick={() => controller.close()}>
          {t("report.cancel")}
        </button>
        <button type="submit" data-testid="report-submit" className={primaryClass} disabled={sending || !input.understood || waiting}>
          {t("report.submit")}
        </button>
      </div>
    </form>
  );
}
