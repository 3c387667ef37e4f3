// The remote-storage questions and the notice: the password prompt, the conflict dialog and the
// transient notice in the bottom-right corner.
import { useId, useState, type FormEvent } from "react";
import type { ConnectionManager, ConnectorPrompt } from "../../services/remote/ConnectionManager";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { originOf } from "../../services/remote/paths";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { useConnectors } from "./useConnectors";

export const buttonClass = "rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover disabled:opacity-50";
export const primaryClass = "rounded border border-ui-focus bg-ui-active px-3 py-1 text-sm hover:bg-ui-hover disabled:opacity-50";
export const fieldClass =
  "rounded border border-ui-border bg-ui-bg px-2 py-1 text-sm focus:border-ui-focus focus-visible:outline-2 focus-visible:outline-ui-focus";

// Each question gets its own form, so that its fields start empty.
const promptKeys = new WeakMap<object, number>();
let promptCount = 0;
function promptKey(prompt: object): number {
  let key = promptKeys.get(prompt);
  if (key === undefined) promptKeys.set(prompt, (key = ++promptCount));
  return key;
}

export function ConnectorOverlays({ manager }: { readonly manager: ConnectionManager }) {
  const { prompt, notice } = useConnectors(manager);
  const t = useTranslate();
  return (
    <>
      {prompt?.kind === "password" ? <PasswordPrompt key={promptKey(prompt)} manager={manager} prompt={prompt} /> : null}
      {prompt?.kind === "conflict" ? <ConflictDialog manager={manager} prompt={prompt} /> : null}
      {notice ? (
        <div
          data-testid="connector-notice"
          role={notice.tone === "error" ? "alert" : "status"}
          className={`fixed right-4 bottom-10 z-[60] flex max-w-[28rem] items-start gap-3 rounded border bg-ui-panel p-3 text-sm shadow-lg ${notice.tone === "error" ? "border-red-600" : "border-ui-border"}`}
        >
          <span className="min-w-0 flex-1">{notice.text}</span>
          <button type="button" className={buttonClass} onClick={() => manager.dismissNotice()}>
            {t("cmd.dismiss")}
          </button>
        </div>
      ) : null}
    </>
  );
}

function PasswordPrompt({
  manager,
  prompt,
}: {
  readonly manager: ConnectionManager;
  readonly prompt: Extract<ConnectorPrompt, { kind: "password" }>;
}) {
  const t = useTranslate();
  const passwordId = useId();
  const [secret, setSecret] = useState("");
  const [remember, setRemember] = useState(false);
  const record = prompt.connection;
  const user = record.auth.kind === "basic" ? record.auth.username : "";
  const submit = (event: FormEvent) => {
    event.preventDefault();
    manager.answer({ secret, remember });
  };
  return (
    <ModalDialog open title={t("conn.password.title", { name: record.name })} onClose={() => manager.answer()}>
      <form data-testid="password-prompt" onSubmit={submit} className="flex w-[24rem] max-w-full flex-col gap-3 text-sm">
        <p>{t("conn.password.text", { user, host: originOf(record.baseUrl) })}</p>
        {prompt.error ? <p className="text-red-600">{prompt.error}</p> : null}
        <label htmlFor={passwordId}>{t("conn.dialog.password")}</label>
        <input
          id={passwordId}
          type="password"
          autoComplete="off"
          value={secret}
          onChange={(e) => setSecret(e.target.value)}
          className={fieldClass}
        />
        <label className="flex items-center gap-2">
          <input type="checkbox" checked={remember} onChange={(e) => setRemember(e.target.checked)} />
          {t("conn.dialog.remember")}
        </label>
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonClass} onClick={() => manager.answer()}>
            {t("common.cancel")}
          </button>
          <button type="submit" className={primaryClass}>
            {t("common.ok")}
          </button>
        </div>
      </form>
    </ModalDialog>
  );
}

function ConflictDialog({
  manager,
  prompt,
}: {
  readonly manager: ConnectionManager;
  readonly prompt: Extract<ConnectorPrompt, { kind: "conflict" }>;
}) {
  const t = useTranslate();
  return (
    <ModalDialog open title={t("conn.conflict.title", { name: prompt.name })} onClose={() => manager.answer("cancel")}>
      <div data-testid="conflict-dialog" className="flex w-[30rem] max-w-full flex-col gap-3 text-sm">
        <p>{t("conn.conflict.text", { name: prompt.name, connection: prompt.connection })}</p>
        <ul className="list-disc pl-5 text-ui-muted">
          <li>{t("conn.conflict.overwriteTip")}</li>
          <li>{t("conn.conflict.copyTip")}</li>
          <li>{t("conn.conflict.reloadTip")}</li>
        </ul>
        <div className="flex flex-wrap justify-end gap-2">
          <button type="button" className={buttonClass} onClick={() => manager.answer("cancel")}>
            {t("common.cancel")}
          </button>
          <button type="button" className={buttonClass} onClick={() => manager.answer("reload")}>
            {t("conn.conflict.reload")}
          </button>
          {/* The default is the choice that loses nothing: Enter saves a copy beside theirs. */}
          <button type="button" data-autofocus="" className={primaryClass} onClick={() => manager.answer("copy")}>
            {t("conn.conflict.copy")}
          </button>
          <button type="button" className={buttonClass} onClick={() => manager.answer("overwrite")}>
            {t("conn.conflict.overwrite")}
          </button>
        </div>
      </div>
    </ModalDialog>
  );
}
