import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { CompactStripContext } from "../ui/CompactStripContext";
import { ButtonRow } from "./ButtonRow";
import { RibbonButton } from "./RibbonButton";

afterEach(cleanup);

describe("RibbonButton", () => {
  it.each([
    ["large", false, "Present (Ctrl+F5)", "22", true],
    ["small", false, "Present (Ctrl+F5)", "16", false],
    ["small", true, null, "22", true],
  ] as const)("%s, in the strip %s: tooltip %j, icon %s px, label shown %s", (size, strip, title, iconSize, labelShown) => {
    const onClick = vi.fn();
    const { container } = render(
      <CompactStripContext.Provider value={strip}>
        <ButtonRow>
          <RibbonButton label="Present" icon="present" size={size} shortcut="Mod+F5" pressed onClick={onClick} />
        </ButtonRow>
      </CompactStripContext.Provider>,
    );
    const button = screen.getByRole("button", { name: "Present" });
    expect(button.getAttribute("title")).toBe(title);
    expect(button.getAttribute("aria-pressed")).toBe("true");
    expect(button.querySelector("svg")?.getAttribute("width")).toBe(iconSize);
    expect(button.textContent === "Present").toBe(labelShown);
    // In the strip the row dissolves so that the button sits in the strip's own row.
    expect(button.parentElement === container).toBe(strip);
    fireEvent.click(button);
    expect(onClick).toHaveBeenCalledTimes(1);
  });

  it("shows its label beside the icon when asked, or when it has no icon, and does nothing while disabled", () => {
    const onClick = vi.fn();
    render(
      <>
        <RibbonButton label="Reset" icon="refresh" showLabel />
        <RibbonButton label="Section" disabled onClick={onClick} />
      </>,
    );
    expect(screen.getByRole("button", { name: "Reset" }).textContent).toBe("Reset");
    const section = screen.getByRole("button", { name: "Section" });
    expect(section.textContent).toBe("Section");
    fireEvent.click(section);
    expect(onClick).not.toHaveBeenCalled();
  });
});
