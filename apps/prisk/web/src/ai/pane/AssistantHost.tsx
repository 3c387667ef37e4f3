// The window's assistant for the page's components: the session the Home tab's button and the
// status-bar badge toggle, the pane beside the canvas and the Mod+Shift+A key.
import { createContext, useContext, useEffect } from "react";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import { Icon } from "../../chrome/ui/Icon";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { AssistantSession } from "../session/AssistantSession";
import { SettingsDialog, type OptionsPage } from "./SettingsDialog";
import { AssistantPane, type AssistantPaneProps } from "./AssistantPane";
import { useAssistantState } from "./useAssistantState";

export const AssistantSessionContext = createContext<AssistantSession | undefined>(undefined);

function isToggleKey(event: KeyboardEvent): boolean {
  return (event.ctrlKey || event.metaKey) && event.shiftKey && !event.altKey && event.code === "KeyA";
}

/** Mod+Shift+A anywhere in the window, before every other handler, toggles the pane. */
export function useAssistantKey(session: AssistantSession | undefined): void {
  useEffect(() => {
    if (!session?.available) return;
    const keyDown = (event: KeyboardEvent) => {
      if (!isToggleKey(event)) return;
      event.preventDefault();
      event.stopPropagation();
      session.togglePanel();
    };
    window.addEventListener("keydown", keyDown, true);
    return () => window.removeEventListener("keydown", keyDown, true);
  }, [session]);
}

/** The pane of the window's assistant, while it is open. */
export function AssistantPaneSlot(props: Omit<AssistantPaneProps, "session">) {
  const session = useContext(AssistantSessionContext);
  return session ? <OpenPane session={session} {...props} /> : null;
}

function OpenPane(props: AssistantPaneProps) {
  const { panelOpen } = useAssistantState(props.session);
  return panelOpen ? <AssistantPane {...props} /> : null;
}

/**
 * The Options dialog of the window's assistant; it shows itself while the settings are open.
 * Other parts of the window add their pages after AI and Language through `pages`.
 */
export function SettingsDialogSlot({ pages }: { readonly pages?: readonly OptionsPage[] }) {
  const session = useContext(AssistantSessionContext);
  return session ? <SettingsDialog session={session} {...(pages ? { pages } : {})} /> : null;
}

/** The Home tab's AI group. */
export function AssistantRibbonButton() {
  const session = useContext(AssistantSessionContext);
  return session ? <ToggleButton session={session} /> : null;
}

function ToggleButton({ session }: { readonly session: AssistantSession }) {
  const t = useTranslate();
  const { panelOpen } = useAssistantState(session);
  return (
    <RibbonButton
      label={t("ai.ribbon.button")}
      icon="sparkle"
      size="large"
      showLabel
      pressed={panelOpen}
      tooltip={t("ai.ribbon.tip")}
      shortcut="Mod+Shift+A"
      onClick={() => session.togglePanel()}
    />
  );
}

/** The status bar's badge: the assistant's state, and a toggle of the pane. */
export function AssistantStatusBadge() {
  const session = useContext(AssistantSessionContext);
  return session ? <StatusBadge session={session} /> : null;
}

function StatusBadge({ session }: { readonly session: AssistantSession }) {
  const t = useTranslate();
  const { panelOpen, running } = useAssistantState(session);
  const label = running ? t("ai.status.running") : session.ready ? t("ai.status.ready") : t("ai.status.off");
  return (
    <button
      type="button"
      data-testid="ai-status"
      aria-pressed={panelOpen}
      title={label}
      onClick={() => session.togglePanel()}
      className="flex items-center gap-1 rounded px-1.5 whitespace-nowrap hover:bg-ui-hover aria-pressed:bg-ui-active"
    >
      <Icon name="sparkle" size={12} />
      {label}
    </button>
  );
}
