// A test page of the page-wide controls: ?view=sheet shows a bottom sheet ("open-sheet" opens it
// again), ?view=layout the compact switch, ?view=menus a context menu opened where the page is
// right-clicked and a menu button at the window's right edge. window.__harness counts what the controls reported; the body carries data-ready.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import "../../src/styles/index.css";
import { setLocale } from "../../src/services/i18n/locale";
import { registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import { BottomSheet } from "../../src/chrome/ui/BottomSheet";
import { useCompactLayout } from "../../src/chrome/ui/compactLayout";
import { ContextMenu } from "../../src/chrome/controls/ContextMenu";
import { MenuButton } from "../../src/chrome/controls/MenuButton";

declare global {
  interface Window {
    __harness: { closed: number; picked: string[] };
  }
}

window.__harness = { closed: 0, picked: [] };

function SheetView() {
  const [open, setOpen] = useState(true);
  return (
    <>
      <button data-testid="open-sheet" onClick={() => setOpen(true)}>
        Open
      </button>
      {open ? (
        <BottomSheet
          onClose={() => {
            window.__harness.closed += 1;
            setOpen(false);
          }}
        >
          <p className="h-48 p-4">Sheet content</p>
        </BottomSheet>
      ) : null}
    </>
  );
}

function LayoutView() {
  return <p data-testid="layout">{useCompactLayout() ? "compact" : "wide"}</p>;
}

const pick = (id: string) => () => void window.__harness.picked.push(id);
const menuItems = [
  { id: "cut", label: "Cut", shortcut: "Mod+X", onSelect: pick("cut") },
  { id: "copy", label: "Copy", shortcut: "Mod+C", onSelect: pick("copy") },
  { separator: true as const },
  { id: "delete", label: "Delete slide", onSelect: pick("delete") },
];

function MenusView() {
  const [at, setAt] = useState<{ x: number; y: number } | null>(null);
  return (
    <div
      className="fixed inset-0"
      onContextMenu={(event) => {
        event.preventDefault();
        setAt({ x: event.clientX, y: event.clientY });
      }}
    >
      <div className="absolute right-0 top-0">
        <MenuButton label="Arrange" icon="arrange" showLabel menu={menuItems} />
      </div>
      <ContextMenu at={at} label="Slide" items={menuItems} onClose={() => setAt(null)} />
    </div>
  );
}

const views: Record<string, () => React.ReactNode> = { sheet: SheetView, layout: LayoutView, menus: MenusView };

async function main(): Promise<void> {
  registerCommonCatalogs();
  await setLocale("en", { persist: false });
  const View = views[new URLSearchParams(location.search).get("view") ?? ""] ?? LayoutView;
  const root = document.getElementById("root");
  if (root) createRoot(root).render(<View />);
  document.body.dataset["ready"] = "1";
}

void main();
