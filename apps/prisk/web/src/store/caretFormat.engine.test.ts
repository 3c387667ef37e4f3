// The text format at the caret against the real engine: the run's and the paragraph's inherited
// values, and the flips and steps made from them.
import { afterEach, expect, it } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../test/fake-shell/relayStore";
import { run } from "./actions/editing";
import { select } from "./actions/selection";
import { addSlide } from "./actions/slides";
import { applyRunPatch, stepFont } from "./actions/text";
import { caretFormat } from "./caretFormat";
import { shapeText } from "./findShape";
import { currentSlide } from "./queries";

let opened: StoreOnEngine | undefined;
afterEach(async () => {
  await opened?.close();
  opened = undefined;
});

it("flips bold and italic and steps the size from what a title inherits from its layout", async () => {
  const o = (opened = await storeOnEngine());
  await addSlide(o.store, "title");
  await run(o.store, {
    type: "setMasterPlaceholderProps",
    target: { kind: "layout", value: "title" },
    placeholder: "centeredTitle",
    patch: { run: { bold: true, italic: true, size: 5400 } },
  });
  const title = currentSlide(o.store.getState())?.shapes.find((s) => s.placeholder === "centeredTitle");
  const body = title && shapeText(title);
  if (!title || !body) throw new Error("the title slide has no title");
  await run(o.store, { type: "setTextBody", shape: title.id, body: { ...body, paragraphs: [{ runs: [{ text: "hi" }] }] } });
  select(o.store, [title.id]);
  expect(caretFormat(o.store.getState(), o.store.textFit)?.run).toMatchObject({ bold: true, italic: true, size: 5400 });
  expect(caretFormat(o.store.getState(), o.store.textFit)?.paragraph.alignment).toBe("center");
  const sent = o.applied().length;
  await applyRunPatch(o.store, (r) => ({ bold: !r.bold }));
  await applyRunPatch(o.store, (r) => ({ italic: !r.italic }));
  await stepFont(o.store, 1);
  expect(o.applied().slice(sent)).toEqual(
    [{ bold: false }, { italic: false }, { size: 6000 }].map((patch) => ({
      type: "setRunProps",
      shape: title.id,
      paragraph: 0,
      from: 0,
      to: 2,
      patch,
    })),
  );
});
