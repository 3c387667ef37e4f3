// A control's title, which the web view shows as its tooltip, while the control is pressed and
// while its popup is open.
import { afterEach, describe, expect, it } from "vitest";
import { installTooltipGuard } from "./tooltipGuard";

let remove: (() => void) | undefined;
afterEach(() => {
  remove?.();
  document.body.innerHTML = "";
});

function page() {
  document.body.innerHTML = '<button id="b" title="Layout" aria-expanded="false"><span id="icon"></span></button><div id="away"></div>';
  remove = installTooltipGuard(document);
  const byId = (id: string) => {
    const found = document.getElementById(id);
    if (!found) throw new Error(`no #${id}`);
    return found;
  };
  return { button: byId("b"), icon: byId("icon"), away: byId("away") };
}

const press = (on: Element) => on.dispatchEvent(new Event("pointerdown", { bubbles: true }));
const leave = (from: Element, to: Element | null) => from.dispatchEvent(new MouseEvent("pointerout", { bubbles: true, relatedTarget: to }));
const settle = () => new Promise((done) => setTimeout(done, 0));

describe("the tooltip guard", () => {
  it("holds a pressed control's title until the pointer leaves it", () => {
    const { button, icon, away } = page();
    press(icon);
    expect(button.getAttribute("title")).toBeNull();
    leave(icon, button);
    expect(button.getAttribute("title")).toBeNull();
    leave(button, away);
    expect(button.getAttribute("title")).toBe("Layout");
  });

  it("holds it while the control's popup is open, and gives it back once closed", async () => {
    const { button, away } = page();
    button.setAttribute("aria-expanded", "true");
    await settle();
    expect(button.getAttribute("title")).toBeNull();
    leave(button, away);
    expect(button.getAttribute("title")).toBeNull();
    button.setAttribute("aria-expanded", "false");
    await settle();
    expect(button.getAttribute("title")).toBe("Layout");
  });

  it("keeps a title the page set anew while it was held, and gives every title back when removed", () => {
    const { button, away } = page();
    press(button);
    button.setAttribute("title", "Layout: Blank");
    leave(button, away);
    expect(button.getAttribute("title")).toBe("Layout: Blank");
    press(button);
    remove?.();
    remove = undefined;
    expect(button.getAttribute("title")).toBe("Layout: Blank");
  });
});
