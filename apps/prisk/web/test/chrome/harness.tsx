// A test page of the page-wide controls: ?view=sheet shows a bottom sheet ("open-sheet" opens it
// again), ?view=layout the compact switch, ?view=context a context menu opened where the page is
// right-clicked. window.__harness counts what the controls reported; the body carries data-ready.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import "../../src/styles/index.css";
import { setLocale } from "../../src/services/i18n/locale";
import { registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import { BottomSheet } from "../../src/chrome/ui/BottomSheet";
import { useCompactLayout } from "../../src/chrome/ui/compactLayout";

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

const views: Record<string, () => React.ReactNode> = { sheet: SheetView, layout: LayoutView };

async function main(): Promise<void> {
  registerCommonCatalogs();
  await setLocale("en", { persist: false });
  const View = views[new URLSearchParams(location.search).get("view") ?? ""] ?? LayoutView;
  const root = document.getElementById("root");
  if (root) createRoot(root).render(<View />);
  document.body.dataset["ready"] = "1";
}

void main();
