// Shape edits made in master view turned into edits of the master or layout they stand for: frames
// and text formatting of placeholders, prompt texts, removed placeholders. Anything else is dropped.
import type { DesignTarget, Opaque, PlaceholderDef, Presentation, PriskCommand } from "../../model";
import { placeholderOf, plainText, sampleParagraphs } from "../editingTarget";

/** The command kinds that act on masters and layouts themselves and go as they are. */
export const masterLevelKinds: ReadonlySet<string> = new Set([
  "setMasterPlaceholderProps",
  "setBackground",
  "addLayout",
  "duplicateLayout",
  "deleteLayout",
  "applyTheme",
  "setThemeColors",
  "setThemeFonts",
  "setSlideSize",
  "setHeaderFooter",
  "restoreSections",
  "renameLayout",
  "addPlaceholder",
  "removePlaceholder",
  "setMasterTextStyle",
  "setPlaceholderPrompt",
  "setBackgroundPicture",
  "setThemeEffects",
  "setDesignGuides",
  "setViewProps",
]);

export interface MasterEdits {
  readonly commands: PriskCommand[];
  /** Something could not be carried over to the master or layout. */
  readonly dropped: boolean;
}

const layoutBodyKinds = new Set(["subtitle", "body", "picture", "chart", "table"]);

/**
 * The master-level commands for one command sent in master view; `level` is the text level the
 * formatting applies to (none: the paragraph's own).
 */
export function masterEdits(pres: Presentation, target: DesignTarget, command: PriskCommand, level: number | undefined): MasterEdits {
  const out: PriskCommand[] = [];
  let dropped = false;
  const ref = (ph: PlaceholderDef) => ({ target, placeholder: ph.kind, ...(ph.idx !== undefined ? { idx: ph.idx } : {}) });
  const props = (ph: PlaceholderDef, patch: Opaque, at?: number): PriskCommand => ({
    type: "setMasterPlaceholderProps",
    ...ref(ph),
    patch,
    ...(at ? { level: at } : {}),
  });
  const bodyKind = (ph: PlaceholderDef) =>
    target.kind === "master" ? (ph.kind === "body" ? "master" : undefined) : layoutBodyKinds.has(ph.kind) ? "layout" : undefined;

  /** Formatting of paragraph p: where it goes by the placeholder's kind and the text level. */
  const format = (ph: PlaceholderDef, p: number, member: "run" | "paragraph", patch: Opaque) => {
    const body = bodyKind(ph);
    if (body === "master") {
      if (level !== undefined) {
        if (p === 0) out.push({ type: "setMasterTextStyle", which: "body", level, [member]: patch });
        else dropped = true;
      } else if (p === 0) out.push(props(ph, { [member]: patch }));
      else out.push({ type: "setMasterTextStyle", which: "body", level: Math.min(8, p), [member]: patch });
    } else if (body === "layout") {
      const at = level !== undefined ? (p === 0 ? level : undefined) : Math.min(8, p);
      if (at === undefined) dropped = true;
      else out.push(props(ph, { [member]: patch }, at));
    } else if (p === 0) out.push(props(ph, { [member]: patch }));
    else dropped = true;
  };

  const visit = (c: PriskCommand) => {
    if (masterLevelKinds.has(c.type)) {
      out.push(c);
      return;
    }
    const ph = (id: number) => placeholderOf(pres, target, id);
    switch (c.type) {
      case "compound":
        c.commands.forEach(visit);
        return;
      case "setTransform":
        for (const [id, frame] of c.shapes) {
          const found = ph(id);
          if (found) out.push(props(found, { transform: { ...frame, rotationDeg: frame.rotationDeg ?? 0 } }));
          else dropped = true;
        }
        return;
      case "setRunProps": {
        const found = ph(c.shape);
        if (found) format(found, c.paragraph, "run", c.patch);
        else dropped = true;
        return;
      }
      case "setParagraphProps": {
        const found = ph(c.shape);
        const { level: _level, ...patch } = c.patch;
        void _level;
        if (!found || Object.keys(patch).length === 0) {
          dropped = true;
          return;
        }
        for (const p of c.paragraphs) format(found, p, "paragraph", patch);
        return;
      }
      case "setTextBody": {
        const found = ph(c.shape);
        if (!found || found.kind === "dateTime" || found.kind === "slideNumber") return;
        const text = plainText(c.body.paragraphs);
        const prompt = text.trim() === "" || text === plainText(sampleParagraphs(found.kind)) ? null : text;
        if (prompt !== (found.prompt ?? null)) out.push({ type: "setPlaceholderPrompt", ...ref(found), prompt });
        return;
      }
      case "deleteShapes":
        for (const id of c.ids) {
          const found = ph(id);
          if (found) out.push({ type: "removePlaceholder", ...ref(found) });
          else dropped = true;
        }
        return;
      default:
        dropped = true;
    }
  };
  visit(command);
  return { commands: out, dropped };
}
