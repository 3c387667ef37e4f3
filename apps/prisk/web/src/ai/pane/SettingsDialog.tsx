// The Options dialog: a vertical list of pages (AI, Language, then any page the window adds) and
// the chosen page beside it. It shows itself while the assistant's settings are open and opens on
// the AI page every time.
import { useId, useState, type KeyboardEvent, type ReactNode } from "react";
import { LanguageList } from "../../chrome/ui/LanguageList";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { AssistantSession } from "../session/AssistantSession";
import { useAssistantState } from "./useAssistantState";
import { AiSettingsPage } from "./AiSettingsPage";

/** A page another part of the window adds after AI and Language. */
export interface OptionsPage {
  readonly id: string;
  readonly label: string;
  render(close: () => void): ReactNode;
}

export interface SettingsDialogProps {
  readonly session: AssistantSession;
  readonly pages?: readonly OptionsPage[];
}

export function SettingsDialog({ session, pages = [] }: SettingsDialogProps) {
  const t = useTranslate();
  const { settingsOpen } = useAssistantState(session);
  return (
    <ModalDialog open={settingsOpen} title={t("settings.title")} onClose={() => session.closeSettings()}>
      <OptionsBody session={session} pages={pages} />
    </ModalDialog>
  );
}

function OptionsBody({ session, pages }: { readonly session: AssistantSession; readonly pages: readonly OptionsPage[] }) {
  const t = useTranslate();
  const base = useId();
  const close = () => session.closeSettings();
  const all: readonly OptionsPage[] = [
    { id: "ai", label: t("settings.ai"), render: () => <AiSettingsPage session={session} onClose={close} /> },
    { id: "language", label: t("settings.language"), render: () => <LanguageList /> },
    ...pages,
  ];
  const [chosen, setChosen] = useState("ai");
  const current = all.find((p) => p.id === chosen) ?? all[0];
  const keyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const at = all.findIndex((p) => p.id === current?.id);
    const step = event.key === "ArrowDown" ? 1 : event.key === "ArrowUp" ? -1 : 0;
    if (step === 0) return;
    event.preventDefault();
    const next = all[(at + step + all.length) % all.length];
    if (!next) return;
    setChosen(next.id);
    document.getElementById(`${base}-tab-${next.id}`)?.focus();
  };
  return (
    <div data-testid="settings-dialog" className="flex gap-4">
      <div
        role="tablist"
        aria-label={t("settings.pages")}
        aria-orientation="vertical"
        onKeyDown={keyDown}
        className="flex w-32 shrink-0 flex-col gap-0.5"
      >
        {all.map((page) => (
          <button
            key={page.id}
            id={`${base}-tab-${page.id}`}
            type="button"
            role="tab"
            data-testid={`settings-tab-${page.id}`}
            aria-selected={page.id === current?.id}
            aria-controls={`${base}-panel`}
            tabIndex={page.id === current?.id ? 0 : -1}
            onClick={() => setChosen(page.id)}
            className="rounded px-2 py-1 text-left text-sm hover:bg-ui-hover aria-selected:bg-ui-active aria-selected:font-semibold"
          >
            {page.label}
          </button>
        ))}
      </div>
      <div
        id={`${base}-panel`}
        role="tabpanel"
        aria-labelledby={current ? `${base}-tab-${current.id}` : undefined}
        className="max-h-[calc(100vh-9rem)] min-w-0 flex-1 overflow-y-auto pr-1"
      >
        {current?.render(close)}
        {current?.id === "ai" ? null : (
          <div className="mt-3 flex justify-end">
            <button type="button" onClick={close} className="rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover">
              {t("common.close")}
            </button>
          </div>
        )}
      </div>
    </div>
  );
}
