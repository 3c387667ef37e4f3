// The trim dialog on its own: the error of an end before the start, the trim of a good pair, and
// a text that does not read as a time.
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { TrimMediaDialog } from "./TrimMediaDialog";

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(() => resetPage());

function openOn(lengthMs: number | undefined) {
  const onTrim = vi.fn();
  const onClose = vi.fn();
  render(<TrimMediaDialog clip={{ kind: "audio", media: 1 }} url={undefined} onClose={onClose} onTrim={onTrim} />);
  if (lengthMs !== undefined) {
    const player = screen.getByTestId("trim-preview");
    Object.defineProperty(player, "duration", { configurable: true, value: lengthMs / 1000 });
    act(() => void fireEvent.loadedMetadata(player));
  }
  return { onTrim, onClose };
}

function type(name: string, text: string) {
  const input = screen.getByRole("textbox", { name });
  act(() => {
    fireEvent.change(input, { target: { value: text } });
    fireEvent.keyDown(input, { key: "Enter" });
  });
}

const ok = () => screen.getByRole("button", { name: "OK" }) as HTMLButtonElement;
const value = (name: string) => (screen.getByRole("textbox", { name }) as HTMLInputElement).value;

describe("the trim dialog", () => {
  it("shows the error and keeps OK off for an end before the start", () => {
    openOn(10000);
    expect(value("End Time")).toBe("00:10.000");
    type("Start Time", "00:02.000");
    type("End Time", "00:01.000");
    expect(screen.getByRole("alert").textContent).toBe("The end time must come after the start time.");
    expect(ok().disabled).toBe(true);
  });

  it("trims 1 s to 9 s of a 10 s clip to 1000 ms at each end", () => {
    const { onTrim, onClose } = openOn(10000);
    type("Start Time", "1");
    type("End Time", "0:9,0");
    expect(screen.getByTestId("trim-duration").textContent).toBe("Duration: 00:08.000");
    act(() => void fireEvent.click(ok()));
    expect(onTrim).toHaveBeenCalledWith({ trimStartMs: 1000, trimEndMs: 1000 });
    expect(onClose).toHaveBeenCalled();
  });

  it("restores a field whose text does not read, and starts the end a second after the start while the length is unknown", () => {
    openOn(undefined);
    expect(value("End Time")).toBe("00:01.000");
    expect(screen.getByTestId("trim-duration").textContent).toBe("Duration: 00:00.000");
    type("Start Time", "soon");
    expect(value("Start Time")).toBe("00:00.000");
    expect(screen.queryByRole("alert")).toBeNull();
    expect(ok().disabled).toBe(false);
  });
});
