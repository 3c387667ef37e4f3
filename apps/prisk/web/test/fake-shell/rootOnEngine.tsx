// The application root rendered over a store on the real engine, with the window's host parts a
// page needs; the caller closes the engine.
import { render, screen, waitFor } from "@testing-library/react";
import { expect } from "vitest";
import type { Backend } from "../../src/host/Backend";
import { AppRoot } from "../../src/views/AppRoot";
import { DataFolder } from "./dataFolder";
import { storeOnEngine, type StoreOnEngine } from "./relayStore";

// The engine answers in its own process, slower while the machine is busy.
export const slow = { timeout: 5000 };

export async function renderRootOnEngine(deck?: string): Promise<StoreOnEngine> {
  const on = await storeOnEngine(deck);
  const backend: Backend = {
    ...on.backend,
    storage: new DataFolder().storage(),
    launchDocuments: {
      pending: () => Promise.resolve(false),
      take: () => Promise.resolve({ file: null, notOpened: [], unsupported: [] }),
      subscribe: () => () => undefined,
    },
    windows: { newWindow: () => Promise.resolve(), closeWindow: () => Promise.resolve() },
  };
  render(<AppRoot backend={backend} store={on.store} />);
  await waitFor(() => expect(screen.getByTestId("slide-count").textContent).toMatch(/^Slide 1 of \d+$/), slow);
  // The start (presentation, file access, themes) is over before the test acts.
  const { store } = on;
  await waitFor(() => expect(store.getState().doc.themes).toBeDefined(), slow);
  return on;
}
