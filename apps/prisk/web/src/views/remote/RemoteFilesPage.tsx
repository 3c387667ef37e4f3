// The backstage's open and save-as pages: "This device" and the user's connections, with the file
// browser of the chosen one.
import { useEffect, useState } from "react";
import { Icon } from "../../chrome/ui/Icon";
import type { RemoteFilesPageProps } from "../../chrome/backstage/Backstage";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { ConnectionManager } from "../../services/remote/ConnectionManager";
import type { ConnectionRecord } from "../../services/remote/document";
import type { DocumentSession } from "../../services/session/DocumentSession";
import { ConnectionDialog } from "./ConnectionDialog";
import { RemoteFileBrowser } from "./RemoteFileBrowser";
import { useConnectors } from "./useConnectors";

export interface RemoteFilesPageOwnProps extends RemoteFilesPageProps {
  readonly manager: ConnectionManager;
  readonly session: Pick<DocumentSession, "openRemote" | "saveRemote" | "canSaveRemote">;
}

export function RemoteFilesPage({ manager, session, mode, defaultName, disabled, onThisDevice, onDone }: RemoteFilesPageOwnProps) {
  const t = useTranslate();
  const { loaded, connections, location } = useConnectors(manager);
  const [selected, setSelected] = useState<string | null>(location?.connectionId ?? null);
  const [dialog, setDialog] = useState<{ record?: ConnectionRecord } | null>(null);
  useEffect(() => void manager.load(), [manager]);
  const chosen = connections.find((c) => c.id === selected);
  const saveOff = mode === "save" && !session.canSaveRemote();
  return (
    <div data-testid={mode === "open" ? "open-page" : "save-page"} className="flex min-h-0 flex-1 gap-6">
      <div className="flex w-[16rem] shrink-0 flex-col gap-2 text-sm">
        <h2 className="text-lg font-semibold">{t(mode === "open" ? "conn.page.open" : "conn.page.saveAs")}</h2>
        <button
          type="button"
          data-autofocus=""
          onClick={onThisDevice}
          className="flex items-center gap-2 rounded p-2 text-left hover:bg-ui-hover"
        >
          <Icon name="device" size={20} />
          <span className="flex flex-col">
            <span className="font-semibold">{t("conn.page.device")}</span>
            <span className="text-xs text-ui-muted">{t(mode === "open" ? "conn.page.browse" : "conn.page.saveLocal")}</span>
          </span>
        </button>
        <h3 className="mt-2 font-semibold">{t("conn.page.connections")}</h3>
        <ul data-testid="connection-list" className="flex flex-col gap-1">
          {connections.map((c) => (
            <li key={c.id}>
              <button
                type="button"
                title={c.baseUrl}
                disabled={disabled || saveOff}
                aria-current={c.id === selected ? "true" : undefined}
                onClick={() => setSelected(c.id)}
                className="flex w-full items-center gap-2 rounded p-2 text-left hover:bg-ui-hover disabled:opacity-50 aria-[current=true]:bg-ui-active"
              >
                <Icon name="cloud" size={18} />
                <span className="flex min-w-0 flex-col">
                  <span className="truncate">{c.name}</span>
                  <span className="truncate text-xs text-ui-muted">{c.baseUrl.replace(/^https?:\/\//, "")}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
        {loaded && connections.length === 0 ? (
          <p data-testid="connections-empty" className="text-ui-muted">
            {t("conn.page.none")}
          </p>
        ) : null}
        <button type="button" onClick={() => setDialog({})} className="flex items-center gap-2 rounded p-2 text-left hover:bg-ui-hover">
          <Icon name="plus" size={16} />
          {t("conn.page.add")}
        </button>
        <p className="mt-auto text-xs text-ui-muted">{t("conn.page.note")}</p>
      </div>
      {chosen ? (
        <RemoteFileBrowser
          key={chosen.id}
          manager={manager}
          connection={chosen}
          mode={mode}
          defaultName={defaultName}
          onOpen={async (path) => {
            if (await session.openRemote(chosen.id, path)) onDone();
          }}
          onSave={async (path) => {
            if (await session.saveRemote(chosen.id, path)) onDone();
          }}
          onEdit={() => setDialog({ record: chosen })}
          onRemove={() => {
            setSelected(null);
            void manager.removeConnection(chosen.id);
          }}
        />
      ) : (
        <p data-testid="remote-hint" className="text-sm text-ui-muted">
          {t(mode === "open" ? "conn.page.hintOpen" : "conn.page.hintSave")}
        </p>
      )}
      {dialog ? (
        <ConnectionDialog
          manager={manager}
          record={dialog.record}
          onClose={() => setDialog(null)}
          onSaved={(record) => {
            setDialog(null);
            setSelected(record.id);
          }}
        />
      ) : null}
    </div>
  );
}
