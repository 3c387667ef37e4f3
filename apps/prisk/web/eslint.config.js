import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";

// The layers of src/, lowest first. A folder may import from the levels below its own and from
// itself, never from its own level's other folders or from a level above: so no two folders
// import each other and no import climbs. Folders of one level stand side by side. A row whose
// name has a slash is a folder inside another one's row that stands elsewhere; its rule is the
// one in force in it.
const levels = [
  // The document's types and the page's data: the generated tables, the catalogs of texts and the
  // style sheets. They import nothing of the page.
  ["model", "generated", "locales", "styles"],
  // Plain rules over the model: shape geometry, colours and fills of a theme, and the catalogue of
  // animations and transitions that the store builds commands from and the show plays.
  ["geometry", "color", "catalogue"],
  // The page's services: languages and texts, settings, the connections to remote folders, the
  // document session and the close guard. They speak to the shell through the interfaces they name.
  ["services"],
  // The assistant's workings: its providers, its settings and its session. Its views stand above.
  ["ai"],
  // The host adapter: the page's way to its shell. The desktop adapter builds the services and the
  // assistant's session over the shell's bridge.
  ["host"],
  // The engine client, over the host's request dispatch.
  ["engine"],
  // Charts: layout and painting from the model and the theme's colours, below the renderer that
  // paints them and the store that edits their data.
  ["charts"],
  // The editor store and the slide renderer stand side by side: the store holds the document and
  // builds commands, the renderer draws slides; neither knows the other.
  ["store", "render"],
  // The problem report's workings: its controller, its limits and what it sends.
  ["report"],
  // The window chrome: the ribbon, the backstage, controls and dialogs' frames.
  ["chrome"],
  // The slide show with the presenter's console, and printing: each over the store and the renderer.
  ["show", "print"],
  // The assistant's pane and settings pages, and its tools over the presentation (which print slides).
  ["ai/pane", "ai/prisk"],
  // The editor's views: the window's whole editing page, which mounts everything below.
  ["views"],
  // The entry module, src/main.tsx.
  ["main"],
];
const levelOf = new Map(levels.flatMap((names, level) => names.map((name) => [name, level])));
const layers = levels.flat();
// The layers whose files may not read the editor store but through its bridge.
const bridged = ["views", "chrome", "show", "main"];

// Views reach the editor store through its one bridge (store/useEditor.tsx), never through
// React's external-store hook of their own.
const oneBridge = {
  name: "react",
  importNames: ["useSyncExternalStore"],
  message: "Read the editor store with useEditor(selector) from store/useEditor.",
};

/** The layers a layer may not import: those of its level but itself, and those above. */
function forbiddenFor(layer) {
  const level = levelOf.get(layer);
  return layers.filter((other) => other !== layer && levelOf.get(other) >= level);
}

/** A relative path into another layer; a layer inside a folder is reached from that folder's other files by a shorter one. */
function climbsInto(layer, name) {
  const [top, inner] = name.split("/");
  if (inner !== undefined && layer.split("/")[0] === top) return `^(\\.\\.?/)+(${top}/)?${inner}(/|$)`;
  return `^(\\.\\./)+${name}(/|$)`;
}

// Folders come before the layers inside them so that the inner rule is the one in force there.
const importRules = [...layers]
  .sort((a, b) => a.split("/").length - b.split("/").length)
  .map((layer) => ({
    files: layer === "main" ? ["src/main.tsx"] : [`src/${layer}/**/*.{ts,tsx}`],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          ...(bridged.includes(layer) ? { paths: [oneBridge] } : {}),
          patterns: forbiddenFor(layer)
            .filter((name) => name !== "main")
            .map((name) => ({
              regex: climbsInto(layer, name),
              message: `${layer}/ may not import from ${name}/: see the layers in eslint.config.js.`,
            })),
        },
      ],
    },
  }));

export default tseslint.config(
  { ignores: ["dist", "node_modules"] },
  js.configs.recommended,
  ...tseslint.configs.strict,
  {
    files: ["**/*.{ts,tsx}"],
    plugins: { "react-hooks": reactHooks },
    rules: { ...reactHooks.configs.recommended.rules },
  },
  ...importRules,
  {
    files: ["test/fake-shell/**/*.js"],
    languageOptions: { globals: { window: "readonly", document: "readonly" } },
  },
);
