import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";

// The layers of src/: a folder named here may not import from the folders listed beside it. The
// engine client sits below the store and the renderer, which stand side by side; the views, the
// window chrome and the slide show sit on top, and the entry module (src/main.tsx) above them all.
// Charts sit below the slide renderer, which paints them: they use its colours but none of its
// slide nodes.
const top = ["views", "chrome", "show", "main"];
const forbidden = {
  model: ["engine", "store", "render", ...top],
  geometry: ["engine", "store", "render", ...top],
  services: ["engine", "store", "render", ...top],
  host: ["engine", "store", "render", ...top],
  engine: ["store", "render", ...top],
  store: ["render", ...top],
  charts: ["engine", "store", "render/slide", ...top],
  render: ["store", ...top],
  // The animation and transition catalogue is data and rules that the store builds commands from.
  "show/catalogue": ["engine", "store", "render", "views", "chrome", "main"],
};
// Folders of a higher layer that a layer may still use.
const opened = { store: ["show/catalogue"] };

// Views reach the editor store through its one bridge (store/useEditor.tsx), never through
// React's external-store hook of their own.
const oneBridge = {
  name: "react",
  importNames: ["useSyncExternalStore"],
  message: "Read the editor store with useEditor(selector) from store/useEditor.",
};

/** A relative path that climbs out of the layer's folder into the other one, short of the opened folders. */
function climbsInto(layer, name) {
  const open = (opened[layer] ?? []).filter((path) => path.startsWith(`${name}/`)).map((path) => path.slice(name.length + 1));
  return open.length > 0 ? `^(\\.\\./)+${name}(/(?!(${open.join("|")})/)|$)` : `^(\\.\\./)+${name}(/|$)`;
}

const lowLayers = Object.keys(forbidden).filter((layer) => !layer.includes("/"));
const innerLayers = Object.keys(forbidden).filter((layer) => layer.includes("/"));
// Inner folders come after their layer so that their rule is the one in force there.
const importRules = [...lowLayers, ...top, ...innerLayers].map((layer) => ({
  files: layer === "main" ? ["src/main.tsx"] : [`src/${layer}/**/*.{ts,tsx}`],
  rules: {
    "no-restricted-imports": [
      "error",
      {
        ...(top.includes(layer) ? { paths: [oneBridge] } : {}),
        patterns: (forbidden[layer] ?? []).map((name) => ({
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
