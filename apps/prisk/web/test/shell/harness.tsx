// A test page of the window's command shell: the ribbon shell over test tabs (Home with groups of
// several collapse priorities, Insert), a backstage over a fixed recent list, and an area whose
// context menu a touch long press opens. A page that sets __VELKORA_FORCE_COMPACT__ first keeps
// that layout. window.__shellHarness records the menu's picks; the body carries data-ready.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import "../../src/styles/index.css";
import { setLocale } from "../../src/services/i18n/locale";
import { registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import type { BackstageSession } from "../../src/chrome/backstage/session";
import { ContextMenu } from "../../src/chrome/controls/ContextMenu";
import { RibbonButton } from "../../src/chrome/controls/RibbonButton";
import { RibbonShell } from "../../src/chrome/ribbon/RibbonShell";
import type { RibbonGroup, RibbonTab } from "../../src/chrome/ribbon/types";

declare global {
  interface Window {
    __shellHarness: { picked: string[]; menus: number };
  }
}

window.__shellHarness = { picked: [], menus: 0 };

const icons = ["paste", "cut", "copy", "newSlide", "duplicate", "rect", "ellipse", "textBox", "arrange", "shapes"] as const;

function group(label: string, buttons: number, collapsePriority: number): RibbonGroup {
  const items = Array.from({ length: buttons }, (_, index) => (
    <RibbonButton key={index} label={`${label} ${index + 1}`} icon={icons[index % icons.length]} size="large" />
  ));
  return { label, items, collapsePriority };
}

// Collapse order: Voice, Editing, Drawing, then Arrange, Slides (equal priority, later first),
// then the priority-0 groups from the last to the first.
const homeGroups = [
  group("Clipboard", 2, 0),
  group("Slides", 3, 1),
  group("Font", 3, 0),
  group("Paragraph", 3, 0),
  group("Drawing", 3, 2),
  group("Arrange", 2, 1),
  group("Editing", 2, 3),
  group("Voice", 2, 4),
];

const tabs: RibbonTab[] = [
  { id: "home", label: "Home", groups: homeGroups },
  { id: "insert", label: "Insert", groups: [group("Slides", 2, 0), group("Tables", 1, 0), group("Images", 3, 0)] },
];

const session: BackstageSession = {
  recent: [{ name: "Talk.pptx", path: "/home/user/Talk.pptx", openedAt: Date.now() }],
  subscribe: () => () => undefined,
  refresh: () => undefined,
  openRecent: () => undefined,
  connectionName: () => undefined,
};

const pick = (id: string) => () => void window.__shellHarness.picked.push(id);
const menuItems = [
  { id: "cut", label: "Cut", onSelect: pick("cut") },
  { id: "delete", label: "Delete", onSelect: pick("delete") },
];

function Shell() {
  const [at, setAt] = useState<{ x: number; y: number } | null>(null);
  return (
    <div data-vk-app="" className="relative flex h-full flex-col bg-ui-bg text-ui-fg">
      <RibbonShell tabs={tabs} appName="Velkora Prisk" documentTitle="Talk.pptx" backstage={{ session, onNew: () => undefined }} />
      <main
        data-testid="press-area"
        className="min-h-0 flex-1"
        onContextMenu={(event) => {
          event.preventDefault();
          window.__shellHarness.menus += 1;
          setAt({ x: event.clientX, y: event.clientY });
        }}
      />
      <ContextMenu at={at} label="Slide" items={menuItems} onClose={() => setAt(null)} />
    </div>
  );
}

async function main(): Promise<void> {
  registerCommonCatalogs();
  await setLocale("en", { persist: false });
  const root = document.getElementById("root");
  if (root) createRoot(root).render(<Shell />);
  document.body.dataset["ready"] = "1";
}

void main();
