// The dialog that adds or edits a WebDAV connection. A stored password is never shown: the field
// starts empty, and left empty when editing it keeps the one known.
import { useId, useState, type FormEvent } from "react";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { ConnectionInput, ConnectionManager } from "../../services/remote/ConnectionManager";
import type { ConnectionRecord } from "../../services/remote/document";
import { toConnectorError } from "../../services/remote/errors";
import { originOf, trimSlashes, validateServerUrl } from "../../services/remote/paths";
import { buttonClass, fieldClass, primaryClass } from "./ConnectorOverlays";

export const exampleServerUrl = "https://cloud.example.com/remote.php/dav/files/me/";

export interface ConnectionDialogProps {
  readonly manager: ConnectionManager;
  /** The record edited; none adds a connection. */
  readonly record?: ConnectionRecord | undefined;
  readonly onSaved: (record: ConnectionRecord) => void;
  readonly onClose: () => void;
}

export function ConnectionDialog({ manager, record, onSaved, onClose }: ConnectionDialogProps) {
  const t = useTranslate();
  return (
    <ModalDialog open title={t(record ? "conn.dialog.editTitle" : "conn.dialog.addTitle")} onClose={onClose}>
      <ConnectionForm manager={manager} record={record} onSaved={onSaved} onClose={onClose} />
    </ModalDialog>
  );
}

/** The check message of a server address, or null when it is valid. */
function urlProblem(url: string, allowHttp: boolean, t: (key: string, params?: Record<string, string>) => string): string | null {
  if (url.trim() === "") return null;
  try {
    validateServerUrl(url, allowHttp);
    return null;
  } catch (error) {
    return toConnectorError(error).kind === "insecure" ? t("conn.dialog.httpOff") : t("conn.dialog.badUrl", { example: exampleServerUrl });
  }
}

function ConnectionForm({ manager, record, onSaved, onClose }: ConnectionDialogProps) {
  const t = useTranslate();
  const id = useId();
  const [name, setName] = useState(record?.name ?? "");
  const [url, setUrl] = useState(record?.baseUrl ?? "");
  const [username, setUsername] = useState(record?.auth.kind === "basic" ? record.auth.username : "");
  const [password, setPassword] = useState("");
  const [root, setRoot] = useState(record?.rootPath ?? "/");
  const [allowHttp, setAllowHttp] = useState(record?.allowHttp ?? false);
  const [remember, setRemember] = useState(record?.rememberPassword ?? false);
  const [busy, setBusy] = useState(false);
  const [result, setResult] = useState<{ ok: boolean; text: string } | null>(null);
  const problem = urlProblem(url, allowHttp, t);
  const valid = url.trim() !== "" && problem === null;
  const input = (): ConnectionInput => ({
    kind: "webdav",
    name: name.trim(),
    baseUrl: trimSlashes(url.trim()),
    auth: { kind: "basic", username: username.trim(), password },
    rootPath: root.trim() || "/",
    allowHttp,
    rememberPassword: remember,
  });
  const test = async () => {
    if (!valid || busy) return;
    setBusy(true);
    setResult(null);
    try {
      const count = await manager.test(input());
      setResult({ ok: true, text: t("conn.dialog.testOk", { count }) });
    } catch (error) {
      setResult({ ok: false, text: manager.describe(error) });
    } finally {
      setBusy(false);
    }
  };
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!valid || busy) return;
    try {
      onSaved(await manager.saveConnection(input(), record?.id));
    } catch (error) {
      setResult({ ok: false, text: manager.describe(error) });
    }
  };
  const field = (key: string, label: string, value: string, set: (v: string) => void, extra: Record<string, unknown> = {}) => (
    <label className="flex flex-col gap-1" htmlFor={`${id}-${key}`}>
      {label}
      <input id={`${id}-${key}`} value={value} onChange={(e) => set(e.target.value)} autoComplete="off" className={fieldClass} {...extra} />
    </label>
  );
  return (
    <form
      data-testid="connection-dialog"
      onSubmit={(e) => void submit(e)}
      className="flex w-[30rem] max-w-[calc(100vw-3rem)] flex-col gap-3 text-sm"
    >
      <p className="text-ui-muted">{t("conn.dialog.intro")}</p>
      {field("name", t("conn.dialog.name"), name, setName, { placeholder: "Nextcloud" })}
      <div className="flex flex-col gap-1">
        {field("url", t("conn.dialog.url"), url, setUrl, {
          type: "url",
          inputMode: "url",
          spellCheck: false,
          placeholder: exampleServerUrl,
        })}
        {problem ? (
          <p data-testid="conn-url-error" className="text-red-600">
            {problem}
          </p>
        ) : null}
      </div>
      <div className="grid grid-cols-2 gap-3">
        {field("user", t("conn.dialog.username"), username, setUsername)}
        {field("password", t("conn.dialog.password"), password, setPassword, {
          type: "password",
          ...(record ? { placeholder: t("conn.dialog.passwordKeep") } : {}),
        })}
      </div>
      {field("root", t("conn.dialog.root"), root, setRoot)}
      <div className="flex flex-col">
        <label className="flex items-center gap-2">
          <input type="checkbox" checked={remember} onChange={(e) => setRemember(e.target.checked)} />
          {t("conn.dialog.remember")}
        </label>
        <span className="pl-6 text-xs text-ui-muted">{t("conn.dialog.rememberDesktop")}</span>
      </div>
      <div className="flex flex-col">
        <label className="flex items-center gap-2">
          <input type="checkbox" checked={allowHttp} onChange={(e) => setAllowHttp(e.target.checked)} />
          {t("conn.dialog.allowHttp")}
        </label>
        <span className="pl-6 text-xs text-ui-muted">{t("conn.dialog.allowHttpNote")}</span>
      </div>
      <p data-testid="conn-contacts" className="text-xs text-ui-muted">
        {valid ? t("conn.dialog.contactsDesktop", { origin: originOf(url.trim()) }) : t("conn.dialog.contactsNone")}
      </p>
      <p data-testid="conn-test-result" aria-live="polite" className={result?.ok ? "text-green-700" : "text-red-600"}>
        {result?.text ?? ""}
      </p>
      <div className="flex gap-2">
        <button type="button" className={buttonClass} disabled={!valid || busy} onClick={() => void test()}>
          {t("conn.dialog.test")}
        </button>
        <span className="flex-1" />
        <button type="button" className={buttonClass} onClick={onClose}>
          {t("common.cancel")}
        </button>
        <button type="submit" className={primaryClass} disabled={!valid || busy}>
          {t("conn.dialog.save")}
        </button>
      </div>
    </form>
  );
}
