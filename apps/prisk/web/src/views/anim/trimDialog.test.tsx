// The trim dialog on its own (the error of an end before the start, the trim of a good pair, a
// text that does not read as a time), and the Playback tab's Editing group over the real engine.
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { translate } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { select } from "../../store/actions/selection";
import { EditorProvider } from "../../store/useEditor";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { slow } from "../../../test/fake-shell/rootOnEngine";
import { DialogHost } from "../dialogs/DialogHost";
import { mediaEditingGroup } from "./MediaEditing";
import { TrimMediaDialog } from "./TrimMediaDialog";

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

let on: StoreOnEngine | undefined;

afterEach(async () => {
  resetPage();
  await on?.close();
  on = undefined;
});

function loaded(lengthMs: number) {
  const player = screen.getByTestId("trim-preview");
  Object.defineProperty(player, "duration", { configurable: true, value: lengthMs / 1000 });
  act(() => void fireEvent.loadedMetadata(player));
}

function openOn(lengthMs: number | undefined) {
  const onTrim = vi.fn();
  const onClose = vi.fn();
  render(<TrimMediaDialog clip={{ kind: "audio", media: 1 }} url={undefined} onClose={onClose} onTrim={onTrim} />);
  if (lengthMs !== undefined) loaded(lengthMs);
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

describe("the trim dialog's player", () => {
  it("pauses at the end time and starts a play from outside the trim at the start time", () => {
    openOn(10000);
    type("Start Time", "2");
    type("End Time", "5");
    const player = screen.getByTestId("trim-preview") as HTMLMediaElement;
    const pause = vi.spyOn(player, "pause").mockImplementation(() => undefined);
    let at = 4.9;
    Object.defineProperty(player, "currentTime", { configurable: true, get: () => at, set: (v: number) => void (at = v) });
    act(() => void fireEvent.timeUpdate(player));
    expect(pause).not.toHaveBeenCalled();
    at = 5;
    act(() => void fireEvent.timeUpdate(player));
    expect(pause).toHaveBeenCalledTimes(1);
    act(() => void fireEvent.play(player));
    expect(at).toBe(2);
    at = 3;
    act(() => void fireEvent.play(player));
    expect(at).toBe(3);
  });
});

describe("the Playback tab's Editing group", { timeout: 30_000 }, () => {
  it("trims the selected clip and sets its fade in, one setMediaProps each", async () => {
    on = await storeOnEngine("media.json");
    const { store } = on;
    act(() => select(store, [143]));
    render(
      <EditorProvider store={store}>
        <DialogHost />
        {mediaEditingGroup(translate).items}
      </EditorProvider>,
    );
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Trim Video" })));
    expect(screen.getByRole("dialog", { name: "Trim Video" })).toBeDefined();
    loaded(10000);
    type("Start Time", "1");
    type("End Time", "9");
    act(() => void fireEvent.click(ok()));
    await waitFor(
      () => expect(on?.applied()).toEqual([{ type: "setMediaProps", shapes: [143], patch: { trimStartMs: 1000, trimEndMs: 1000 } }]),
      slow,
    );
    expect(screen.queryByTestId("trim-dialog")).toBeNull();
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Fade In +" })));
    await waitFor(() => expect(on?.applied()[1]).toEqual({ type: "setMediaProps", shapes: [143], patch: { fadeInMs: 250 } }), slow);
  });
});
