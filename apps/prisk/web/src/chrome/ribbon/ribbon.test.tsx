import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { setLocale } from "../../services/i18n/locale";
import { registerCommonCatalogs } from "../../services/i18n/pageCatalogs";
import type { BackstageSession } from "../backstage/session";
import { MenuButton } from "../controls/MenuButton";
import { RibbonButton } from "../controls/RibbonButton";
import { CollapsedGroup } from "./CollapsedGroup";
import { openBackstage } from "./openBackstage";
import { Ribbon } from "./Ribbon";
import { contextualColors, markContextual, prepareTabs } from "./tabs";
import type { RibbonProps, RibbonTab } from "./types";

beforeAll(async () => {
  registerCommonCatalogs();
  await setLocale("en", { persist: false });
});

afterEach(cleanup);

const session: BackstageSession = {
  recent: [],
  subscribe: () => () => undefined,
  refresh: () => undefined,
  openRecent: () => undefined,
  connectionName: () => undefined,
};

const ran: string[] = [];
const tabs: RibbonTab[] = [
  {
    id: "home",
    label: "Home",
    groups: [
      { label: "Clipboard", items: <RibbonButton label="Paste" icon="paste" onClick={() => ran.push("paste")} /> },
      {
        label: "Size",
        items: (
          <select aria-label="Zoom" defaultValue="1">
            <option value="1">100</option>
            <option value="2">200</option>
          </select>
        ),
      },
      {
        label: "Arrange",
        items: <MenuButton label="Arrange" menu={[{ id: "front", label: "Bring to front", onSelect: () => undefined }]} />,
      },
    ],
  },
  { id: "insert", label: "Insert", groups: [{ label: "Slides", items: <RibbonButton label="New slide" icon="newSlide" /> }] },
  ...markContextual(
    [{ id: "format", label: "Format", groups: [{ label: "Fill", items: <RibbonButton label="Fill" icon="shapes" /> }] }],
    "Drawing Tools",
    contextualColors.drawing.color,
  ),
];

const tab = (name: string) => screen.getByRole("tab", { name });
const focusedName = () => document.activeElement?.textContent;
const key = (name: string, extra: object = {}) => fireEvent.keyDown(document.activeElement ?? document.body, { key: name, ...extra });
const afterEvent = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

function renderRibbon(extra: Partial<RibbonProps> = {}) {
  return render(<Ribbon tabs={tabs} appName="Velkora Prisk" documentTitle="Talk.pptx" backstage={{ session }} {...extra} />);
}

describe("prepareTabs", () => {
  const group = (items: unknown) => ({ label: "G", items: items as never });
  it.each([
    ["a group without items drops the tab", [group(undefined)], false],
    ["a group of false drops the tab", [group(false)], false],
    ["a list of absent members drops the tab", [group([null, false, undefined])], false],
    ["a list with one member keeps it", [group([null, "x"])], true],
    ["one present group keeps the tab with it alone", [group(undefined), group("x")], true],
  ])("%s", (_, groups, kept) => {
    expect(prepareTabs([{ id: "a", label: "A", groups }]).map((t) => t.groups.length)).toEqual(kept ? [1] : []);
  });

  it("puts the contextual tabs after the ordinary ones, each in their order", () => {
    const plain = (id: string): RibbonTab => ({ id, label: id, groups: [group("x")] });
    const [c1, c2] = markContextual([plain("c1"), plain("c2")], "Table Tools", contextualColors.table.color);
    const order = prepareTabs([c1 as RibbonTab, plain("a"), c2 as RibbonTab, plain("b")]).map((t) => t.id);
    expect(order).toEqual(["a", "b", "c1", "c2"]);
    expect(c1?.contextual).toEqual({ group: "Table Tools", color: "#0f766e" });
  });
});

describe("the ribbon's tab row", () => {
  it("moves with Left and Right wrapping through the File tab, Home and End reach the File tab and the last tab", () => {
    renderRibbon();
    tab("Home").focus();
    const moves = ["ArrowRight", "ArrowRight", "ArrowRight", "ArrowLeft", "Home", "End", "ArrowRight"].map((name) => {
      key(name);
      return focusedName();
    });
    expect(moves).toEqual(["Insert", "Format", "File", "Format", "File", "Format", "File"]);
    expect(tab("Format").title).toBe("Drawing Tools: Format");
    expect(screen.getByTestId("ribbon-context-header").textContent).toBe("Drawing Tools");
    expect(tab("File").tabIndex).toBe(-1);
    key("ArrowDown");
    expect(screen.getByTestId("backstage")).toBeTruthy();
    expect(tab("File").getAttribute("aria-expanded")).toBe("true");
  });

  it("Down on a tab chooses it and moves into its panel; the change is reported once", async () => {
    const onTabChange = vi.fn();
    renderRibbon({ onTabChange });
    tab("Insert").focus();
    key("ArrowDown");
    await afterEvent();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "New slide" }));
    fireEvent.click(tab("Insert"));
    expect(onTabChange.mock.calls).toEqual([["insert"]]);
  });
});

describe("the collapsed ribbon", () => {
  it("collapses on a double click; its popped panel closes on a select change and a command, not on a menu button", () => {
    ran.length = 0;
    renderRibbon();
    fireEvent.doubleClick(tab("Home"));
    expect(screen.getByTestId("ribbon").hasAttribute("data-collapsed")).toBe(true);
    expect(screen.queryByTestId("ribbon-panel")).toBeNull();
    const pop = () => {
      fireEvent.click(tab("Home"));
      expect(screen.getByTestId("ribbon-panel")).toBeTruthy();
    };
    pop();
    fireEvent.change(screen.getByLabelText("Zoom"), { target: { value: "2" } });
    expect(screen.queryByTestId("ribbon-panel")).toBeNull();
    pop();
    fireEvent.click(screen.getByRole("button", { name: "Arrange" }));
    expect(screen.getByRole("menu", { name: "Arrange" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Paste" }));
    expect(ran).toEqual(["paste"]);
    expect(screen.queryByTestId("ribbon-panel")).toBeNull();
    // Choosing the selected tab again toggles the panel; another tab pops its own.
    pop();
    fireEvent.click(tab("Home"));
    expect(screen.queryByTestId("ribbon-panel")).toBeNull();
    fireEvent.click(tab("Insert"));
    expect(screen.getByRole("tabpanel", { name: "Insert" })).toBeTruthy();
    fireEvent.pointerDown(document.body);
    expect(screen.queryByTestId("ribbon-panel")).toBeNull();
  });

  it("toggles with Ctrl+F1 and the collapse button, and tells the caller", () => {
    const onCollapsedChange = vi.fn();
    renderRibbon({ onCollapsedChange });
    const button = screen.getByRole("button", { name: "Collapse the ribbon" });
    expect(button.title).toBe("Collapse the ribbon (Ctrl+F1)");
    fireEvent.keyDown(window, { key: "F1", ctrlKey: true });
    expect(screen.getByRole("button", { name: "Expand the ribbon" }).getAttribute("aria-pressed")).toBe("true");
    fireEvent.keyDown(window, { key: "F1", ctrlKey: true, shiftKey: true });
    fireEvent.click(screen.getByRole("button", { name: "Expand the ribbon" }));
    expect(onCollapsedChange.mock.calls).toEqual([[true], [false]]);
  });
});

describe("the Alt toggle and the focus memory", () => {
  function withField(extra: Partial<RibbonProps> = {}, modal?: "open" | "kept closed") {
    render(
      <>
        <input aria-label="Notes" />
        {modal === "open" ? <div role="dialog" aria-modal="true" /> : null}
        {modal === "kept closed" ? (
          <div inert style={{ visibility: "hidden" }}>
            <div role="dialog" aria-modal="true" />
          </div>
        ) : null}
        <Ribbon tabs={tabs} appName="Velkora Prisk" backstage={{ session }} {...extra} />
      </>,
    );
    const field = screen.getByLabelText("Notes");
    field.focus();
    return field;
  }
  const alt = (extra: object = {}) => {
    fireEvent.keyDown(window, { key: "Alt", altKey: true, ...extra });
    fireEvent.keyUp(window, { key: "Alt", ...extra });
  };

  it.each([["", undefined] as const, [", a dialog kept hidden in the page while closed", "kept closed"] as const])(
    "goes to the selected tab and back to where the focus was%s",
    (_, modal) => {
      const field = withField({}, modal);
      alt();
      expect(document.activeElement).toBe(tab("Home"));
      alt();
      expect(document.activeElement).toBe(field);
      alt();
      key("Escape");
      expect(document.activeElement).toBe(field);
    },
  );

  it.each([["with a modal dialog open", {}, "open"] as const, ["pressed together with Shift", { shiftKey: true }, undefined] as const])(
    "does nothing %s",
    (_, extra, modal) => {
      const field = withField({}, modal);
      alt(extra);
      expect(document.activeElement).toBe(field);
    },
  );

  it("gives the focus back after the backstage opened from the File tab closes", async () => {
    const field = withField();
    fireEvent.pointerDown(tab("File"));
    fireEvent.click(tab("File"));
    fireEvent.click(screen.getByTestId("backstage-back"));
    await afterEvent();
    expect(document.activeElement).toBe(field);
  });
});

describe("openBackstage", () => {
  it("is taken only while a ribbon with a backstage listens, which opens at the page", () => {
    expect(openBackstage()).toBe(false);
    const plain = render(<Ribbon tabs={tabs} appName="Velkora Prisk" />);
    expect(openBackstage()).toBe(false);
    plain.unmount();
    const { unmount } = renderRibbon({ backstage: { session, print: <div data-testid="print-panel" /> } });
    let taken = false;
    act(() => {
      taken = openBackstage("print");
    });
    expect(taken).toBe(true);
    expect(screen.getByTestId("backstage-print").getAttribute("aria-current")).toBe("page");
    unmount();
    expect(openBackstage("print")).toBe(false);
  });
});

describe("CollapsedGroup", () => {
  it("drops its items down; a command closes it, a menu button does not, Escape closes it onto its button", () => {
    const paste = vi.fn();
    render(
      <CollapsedGroup
        group={{
          label: "Clipboard",
          items: [
            <RibbonButton key="p" label="Paste" icon="paste" onClick={paste} />,
            <MenuButton key="m" label="Arrange" menu={[{ id: "front", label: "Bring to front", onSelect: () => undefined }]} />,
          ],
        }}
      />,
    );
    const button = screen.getByRole("button", { name: "Clipboard" });
    fireEvent.click(button);
    expect(button.getAttribute("aria-expanded")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: "Arrange" }));
    expect(screen.getByTestId("ribbon-group-popup")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Paste" }));
    expect(paste).toHaveBeenCalledOnce();
    expect(screen.queryByTestId("ribbon-group-popup")).toBeNull();
    fireEvent.click(button);
    fireEvent.keyDown(screen.getByRole("button", { name: "Paste" }), { key: "Escape" });
    expect(screen.queryByTestId("ribbon-group-popup")).toBeNull();
    expect(document.activeElement).toBe(button);
  });
});
