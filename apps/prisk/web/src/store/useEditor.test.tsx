import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { FakeEngine } from "../../test/fake-shell/engine";
import { engineBackend } from "../../test/fake-shell/engineBackend";
import { PriskApi } from "../engine/PriskApi";
import { run } from "./actions/editing";
import { init } from "./actions/files";
import { clickSlide } from "./actions/selection";
import { setZoom, toggleNotes } from "./actions/view";
import { EditorStore } from "./EditorStore";
import { EditorProvider, shallowEqual, useEditor } from "./useEditor";

const deck = { slides: [1, 2, 3].map((id) => ({ id, layout: "blank", shapes: [] })) };
const renders: string[] = [];

function SlideIds() {
  const ids = useEditor((s) => s.doc.pres?.slides.map((slide) => slide.id) ?? [], shallowEqual);
  renders.push("ids");
  return <p data-testid="ids">{ids.join(",")}</p>;
}

function Selected({ slide }: { slide: number }) {
  const selected = useEditor((s) => s.ui.slideSel.includes(slide));
  renders.push(`selected ${slide}`);
  return <p data-testid="selected">{String(selected)}</p>;
}

async function mounted(children: React.ReactNode): Promise<EditorStore> {
  const store = new EditorStore({ api: new PriskApi(engineBackend(new FakeEngine(deck))) });
  await init(store);
  render(<EditorProvider store={store}>{children}</EditorProvider>);
  renders.length = 0;
  return store;
}

describe("useEditor", () => {
  afterEach(cleanup);

  it("redraws a component only when what it selects changes", async () => {
    const store = await mounted(<SlideIds />);
    expect(screen.getByTestId("ids").textContent).toBe("1,2,3");
    act(() => toggleNotes(store));
    act(() => setZoom(store, 2));
    expect(renders).toEqual([]);
    await act(() => run(store, { type: "deleteSlides", ids: [2] }));
    expect(screen.getByTestId("ids").textContent).toBe("1,3");
    expect(renders).toEqual(["ids"]);
  });

  it("selects anew when the component's own values change", async () => {
    const store = await mounted(<Selected slide={1} />);
    expect(screen.getByTestId("selected").textContent).toBe("true");
    const { rerender } = render(
      <EditorProvider store={store}>
        <Selected slide={2} />
      </EditorProvider>,
    );
    expect(screen.getAllByTestId("selected").map((p) => p.textContent)).toEqual(["true", "false"]);
    act(() => clickSlide(store, 2));
    expect(screen.getAllByTestId("selected").map((p) => p.textContent)).toEqual(["false", "true"]);
    rerender(
      <EditorProvider store={store}>
        <Selected slide={3} />
      </EditorProvider>,
    );
    expect(screen.getAllByTestId("selected").map((p) => p.textContent)).toEqual(["false", "false"]);
  });
});

describe("shallowEqual", () => {
  it.each([
    [[1, 2], [1, 2], true],
    [[1, 2], [1, 2, 3], false],
    [{ a: 1, b: "x" }, { b: "x", a: 1 }, true],
    [{ a: {} }, { a: {} }, false],
    [{ a: undefined }, { b: undefined }, false],
    [[], {}, false],
    [null, null, true],
    [null, {}, false],
    [Number.NaN, Number.NaN, true],
  ])("%j and %j: %s", (a, b, equal) => {
    expect(shallowEqual(a, b)).toBe(equal);
  });
});
