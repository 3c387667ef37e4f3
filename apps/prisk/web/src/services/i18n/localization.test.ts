import { beforeEach, describe, expect, it, vi } from "vitest";
import { Catalogs } from "./catalogs";
import { createLocalization, type CatalogLoader } from "./localization";

interface Deferred {
  readonly loader: CatalogLoader;
  readonly calls: () => number;
  resolve(catalog: object): void;
  reject(error: unknown): void;
}

/** A loader whose every load waits until the test settles it. */
function deferredLoader(): Deferred {
  let calls = 0;
  let settle: { resolve: (v: unknown) => void; reject: (e: unknown) => void } | undefined;
  return {
    loader: () => {
      calls += 1;
      return new Promise((resolve, reject) => (settle = { resolve, reject }));
    },
    calls: () => calls,
    resolve: (catalog) => settle?.resolve({ default: catalog }),
    reject: (error) => settle?.reject(error),
  };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));
const english = { en: { "app.hello": "Hello", "app.count.one": "{count} item", "app.count.other": "{count} items" } };

function setup() {
  const l10n = createLocalization(new Catalogs());
  const changes: string[] = [];
  l10n.subscribeLocale(() => changes.push(l10n.currentLocale()));
  return { l10n, changes };
}

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

describe("choosing the first language", () => {
  it.each([
    [null, ["sv-SE", "fr"], "sv"],
    ["xx", ["sv-SE"], "sv"],
    ["fr", ["sv-SE"], "fr"],
    [null, ["ja"], "en"],
  ])("stored %j with browser languages %j activates %s", async (stored, browser, expected) => {
    if (stored !== null) localStorage.setItem("velkora.locale", stored);
    const { l10n } = setup();
    const catalog = (id: string) => () => Promise.resolve({ [`${id}.name`]: id });
    l10n.registerCatalogs(english, { "./locales/sv.json": catalog("sv"), "./locales/fr.json": catalog("fr") });
    await l10n.startLocale(browser);
    expect(l10n.currentLocale()).toBe(expected);
    expect(l10n.isReady()).toBe(true);
    expect(localStorage.getItem("velkora.locale")).toBe(stored);
  });

  it("waits for every family registered before the first load finished", async () => {
    const { l10n, changes } = setup();
    const common = deferredLoader();
    const app = deferredLoader();
    l10n.registerCatalogs({ en: { "menu.file": "File" } }, { "./locales/fr.json": common.loader });
    const started = l10n.startLocale("fr-FR");
    l10n.registerCatalogs({ en: { "prisk.slide": "Slide" } }, { "./locales/fr.json": app.loader });
    common.resolve({ "menu.file": "Fichier" });
    await flush();
    expect(l10n.isReady()).toBe(false);
    expect(app.calls()).toBe(1);
    app.resolve({ "prisk.slide": "Diapositive" });
    await started;
    expect(changes).toEqual(["fr"]);
    expect([l10n.translate("menu.file"), l10n.translate("prisk.slide")]).toEqual(["Fichier", "Diapositive"]);
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(["fr", "ltr"]);
  });
});

describe("a language stored by another window", () => {
  it.each([
    ["fr", "fr"],
    ["xx", "sv"],
  ])("stored as %j, the page reads %s without storing it again", async (stored, expected) => {
    const { l10n } = setup();
    const catalog = (id: string) => () => Promise.resolve({ [`${id}.name`]: id });
    l10n.registerCatalogs(english, { "./locales/sv.json": catalog("sv"), "./locales/fr.json": catalog("fr") });
    await l10n.startLocale(["sv-SE"]);
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    window.dispatchEvent(new StorageEvent("storage", { key: "velkora.locale", newValue: stored }));
    window.dispatchEvent(new StorageEvent("storage", { key: "velkora.other", newValue: "sv" }));
    await flush();
    expect(l10n.currentLocale()).toBe(expected);
    expect(setItem).not.toHaveBeenCalled();
    setItem.mockRestore();
  });
});

describe("setLocale", () => {
  it("shows English for a language without catalogs and says so once", async () => {
    const { l10n, changes } = setup();
    l10n.registerCatalogs(english, {});
    await l10n.setLocale("it");
    await l10n.setLocale("it");
    expect(l10n.currentLocale()).toBe("en");
    expect(l10n.requestedLocale()).toBe("it");
    expect(changes).toEqual(["en"]);
    expect(localStorage.getItem("velkora.locale")).toBe("it");
    expect(console.info).toHaveBeenCalledTimes(1);
    expect(console.info).toHaveBeenCalledWith("velkora: no Italian (it) translation yet – showing English");
  });

  it("treats a language named by __velkoraNoCatalog as unavailable", async () => {
    vi.stubGlobal("__velkoraNoCatalog", ["fr"]);
    const { l10n } = setup();
    const fr = deferredLoader();
    l10n.registerCatalogs(english, { "./locales/fr.json": fr.loader });
    await l10n.setLocale("fr", { persist: false });
    expect(l10n.currentLocale()).toBe("en");
    expect(fr.calls()).toBe(0);
    expect(localStorage.getItem("velkora.locale")).toBeNull();
  });

  it.each([
    ["the first load ending first", ["fr", "sv"]],
    ["the last load ending first", ["sv", "fr"]],
  ])("activates only the last of two quick choices, %s", async (_, order) => {
    const { l10n, changes } = setup();
    const loaders = { fr: deferredLoader(), sv: deferredLoader() };
    l10n.registerCatalogs(english, { "./locales/fr.json": loaders.fr.loader, "./locales/sv.json": loaders.sv.loader });
    const first = l10n.setLocale("fr");
    const second = l10n.setLocale("sv");
    for (const id of order) {
      loaders[id as "fr" | "sv"].resolve({ "app.hello": id });
      await flush();
    }
    await Promise.all([first, second]);
    expect(changes).toEqual(["sv"]);
    expect(l10n.translate("app.hello")).toBe("sv");
  });

  it("reuses a load in progress and starts a failed load again next time", async () => {
    const { l10n, changes } = setup();
    const fr = deferredLoader();
    l10n.registerCatalogs(english, { "./locales/fr.json": fr.loader });
    const first = l10n.setLocale("fr");
    const again = l10n.setLocale("fr");
    expect(fr.calls()).toBe(1);
    fr.reject(new Error("offline"));
    await Promise.all([first, again]);
    expect(l10n.currentLocale()).toBe("en");
    expect(console.warn).toHaveBeenCalledWith("velkora: could not load the French catalogs – showing English", expect.any(Error));
    const retry = l10n.setLocale("fr");
    expect(fr.calls()).toBe(2);
    fr.resolve({ "app.hello": "Bonjour" });
    await retry;
    expect(changes).toEqual(["en", "fr"]);
    expect(l10n.translate("app.hello")).toBe("Bonjour");
  });

  it("counts a loader that throws at once as a failed load", async () => {
    const { l10n } = setup();
    l10n.registerCatalogs(english, {
      "./locales/fr.json": () => {
        throw new Error("no such module");
      },
    });
    await l10n.setLocale("fr");
    expect(l10n.currentLocale()).toBe("en");
    expect(console.warn).toHaveBeenCalledTimes(1);
  });

  it("activates a loaded language at once and tells listeners only of changes", () => {
    const { l10n, changes } = setup();
    l10n.registerCatalogs({ ...english, de: { "app.hello": "Hallo" } }, {});
    void l10n.setLocale("de");
    void l10n.setLocale("de");
    void l10n.setLocale("en");
    expect(changes).toEqual(["de", "en"]);
  });

  it("gives every change a new translator of the active language", () => {
    const { l10n } = setup();
    l10n.registerCatalogs({ ...english, de: { "app.hello": "Hallo" } }, {});
    void l10n.setLocale("en");
    const before = l10n.translator();
    void l10n.setLocale("de");
    expect(l10n.translator()).not.toBe(before);
    expect(l10n.translator()("app.hello")).toBe("Hallo");
    expect(l10n.translator()("app.count", { count: 2 })).toBe("2 items");
  });
});

describe("registerCatalogs", () => {
  it("loads the active language into a family registered later and redraws", async () => {
    const { l10n, changes } = setup();
    l10n.registerCatalogs({ ...english, de: { "app.hello": "Hallo" } }, {});
    await l10n.setLocale("de");
    const later = deferredLoader();
    l10n.registerCatalogs({ en: { "prisk.slide": "Slide" } }, { "./locales/de.json": later.loader });
    expect(l10n.translate("prisk.slide")).toBe("Slide");
    later.resolve({ "prisk.slide": "Folie" });
    await flush();
    expect(changes).toEqual(["de", "de"]);
    expect(l10n.translate("prisk.slide")).toBe("Folie");
  });

  it("takes the id from the loader's name and a module without default export as the catalog", async () => {
    const { l10n } = setup();
    const stray = vi.fn(() => Promise.resolve({}));
    l10n.registerCatalogs(english, {
      "../../locales/app/fr.json": () => Promise.resolve({ "app.hello": "Salut" }),
      "./locales/xx.json": stray,
      "./locales/readme.txt": stray,
    });
    await l10n.setLocale("fr");
    expect(l10n.translate("app.hello")).toBe("Salut");
    await l10n.setLocale("xx");
    expect(stray).not.toHaveBeenCalled();
    expect(l10n.currentLocale()).toBe("en");
  });
});
