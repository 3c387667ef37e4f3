import { act, fireEvent, render, screen } from "@testing-library/react";
import { useState, type ReactNode } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { forceCompactEvent } from "./compactLayout";
import { ModalDialog } from "./ModalDialog";
import { NamePromptDialog } from "./NamePromptDialog";
import { loadEnglish, resetPage } from "../testing";

beforeAll(loadEnglish);

afterEach(resetPage);

function Opener({ children, onClose }: { readonly children?: ReactNode; readonly onClose?: () => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button onClick={() => setOpen(true)}>Open</button>
      <ModalDialog
        open={open}
        title="Rename"
        onClose={() => {
          onClose?.();
          setOpen(false);
        }}
      >
        {children}
      </ModalDialog>
    </>
  );
}

function open(children?: ReactNode, onClose?: () => void) {
  render(<Opener onClose={onClose}>{children}</Opener>);
  const opener = screen.getByText("Open");
  opener.focus();
  fireEvent.click(opener);
  return { opener, dialog: screen.getByRole("dialog", { name: "Rename" }) };
}

describe("ModalDialog", () => {
  it("traps Tab both ways between its first and last field", () => {
    const { dialog } = open(
      <>
        <input aria-label="first" />
        <button disabled>off</button>
        <input aria-label="last" />
      </>,
    );
    const first = screen.getByLabelText("first");
    const last = screen.getByLabelText("last");
    expect(document.activeElement).toBe(first);
    expect(fireEvent.keyDown(first, { key: "Tab", shiftKey: true })).toBe(false);
    expect(document.activeElement).toBe(last);
    expect(fireEvent.keyDown(last, { key: "Tab" })).toBe(false);
    expect(document.activeElement).toBe(first);
    // Inside the dialog the browser moves the focus itself.
    expect(fireEvent.keyDown(first, { key: "Tab" })).toBe(true);
    // Shift+Tab on the dialog itself goes to the last field.
    dialog.focus();
    fireEvent.keyDown(dialog, { key: "Tab", shiftKey: true });
    expect(document.activeElement).toBe(last);
    // WebKitGTK names Shift+Tab by its code only.
    first.focus();
    expect(fireEvent.keyDown(first, { key: "Unidentified", code: "Tab", shiftKey: true })).toBe(false);
    expect(document.activeElement).toBe(last);
  });

  it("keeps the focus where it is when it has nothing to focus", () => {
    const { dialog } = open(<p>Nothing to do</p>);
    expect(document.activeElement).toBe(dialog);
    expect(fireEvent.keyDown(dialog, { key: "Tab" })).toBe(false);
    expect(fireEvent.keyDown(dialog, { key: "Tab", shiftKey: true })).toBe(false);
    expect(document.activeElement).toBe(dialog);
  });

  it("closes on Escape, which goes no further, and gives the focus back", () => {
    const outer = vi.fn();
    document.addEventListener("keydown", outer);
    const onClose = vi.fn();
    const { opener } = open(<input aria-label="name" />, onClose);
    expect(fireEvent.keyDown(screen.getByLabelText("name"), { key: "Escape" })).toBe(false);
    document.removeEventListener("keydown", outer);
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(outer).not.toHaveBeenCalled();
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it("is a bottom sheet in the compact layout, which a backdrop click does not close", () => {
    window.__VELKORA_FORCE_COMPACT__ = true;
    const onClose = vi.fn();
    open(<input aria-label="name" />, onClose);
    expect(screen.getByTestId("dialog-sheet")).toBeTruthy();
    expect(screen.getByRole("dialog", { name: "Rename" }).hasAttribute("data-sheet-body")).toBe(true);
    fireEvent.click(screen.getByTestId("dialog-sheet-backdrop"));
    expect(onClose).not.toHaveBeenCalled();
    // Widening the window turns it back into a centred box.
    act(() => {
      window.__VELKORA_FORCE_COMPACT__ = false;
      window.dispatchEvent(new Event(forceCompactEvent));
    });
    expect(screen.queryByTestId("dialog-sheet")).toBeNull();
    expect(screen.getByRole("dialog", { name: "Rename" })).toBeTruthy();
  });
});

describe("NamePromptDialog", () => {
  function Prompt({ onSubmit }: { readonly onSubmit: (name: string) => void }) {
    const [open, setOpen] = useState(true);
    return (
      <>
        <button onClick={() => setOpen(true)}>Again</button>
        <NamePromptDialog
          open={open}
          title="Rename section"
          label="Section name"
          initialValue="Intro"
          onSubmit={onSubmit}
          onClose={() => setOpen(false)}
        />
      </>
    );
  }

  it("submits the trimmed name, refuses a blank one and starts from the initial value each time", () => {
    const onSubmit = vi.fn();
    render(<Prompt onSubmit={onSubmit} />);
    const field = () => screen.getByLabelText<HTMLInputElement>("Section name");
    fireEvent.change(field(), { target: { value: "   " } });
    fireEvent.click(screen.getByText("OK"));
    expect(onSubmit).not.toHaveBeenCalled();
    fireEvent.change(field(), { target: { value: "  Results " } });
    fireEvent.click(screen.getByText("OK"));
    expect(onSubmit).toHaveBeenCalledWith("Results");
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.click(screen.getByText("Again"));
    expect(field().value).toBe("Intro");
    fireEvent.click(screen.getByText("Cancel"));
    expect(onSubmit).toHaveBeenCalledTimes(1);
  });
});
