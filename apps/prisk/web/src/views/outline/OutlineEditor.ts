// One slide's outline being edited: a local copy of its lines as an editor body, drawn into the
// editable element, changed by typing, demote and promote, moving lines and run flags, and laid
// back into the slides on commit. A commit that creates or removes titles hands the caret to the
// slide that holds its line afterwards.
import type { NodeId, TextBody, Theme } from "../../model";
import { commitOutlineLines } from "../../store/actions/outline";
import { selectSlide } from "../../store/actions/selection";
import { outlineEditorBody, outlineFromEditorBody, slideOutlineParagraphs, type OutlineParagraph } from "../../store/commands/outline";
import {
  editableText,
  paragraphRange,
  positionOfOffset,
  replaceText,
  textDiff,
  toggleRunFlag,
  type RunFlag,
} from "../../store/commands/text";
import type { EditorStore } from "../../store/EditorStore";
import { domSelection, patchRichTextDom, readDomText, setDomSelection, type DomRange } from "../text/richTextDom";
import { caretAfterCommit, lineOffset, moveLines, outlineBlocks, shiftDepths, titleCount, type OutlineFocus } from "./outlineLines";

/** What the pane does for its editors. */
export interface OutlinePaneLink {
  /** Puts the caret into a slide's outline once that slide's editor shows it. */
  focusAt(target: OutlineFocus): void;
  /** Collapses or expands these slides, or every slide. */
  setCollapsed(slides: readonly NodeId[] | "all", collapsed: boolean): void;
  /** The editor that took the focus: the target of the menu's promote and demote. */
  focused(editor: OutlineEditor): void;
}

/** What the editor's row was last drawn with. */
export interface OutlineEditorProps {
  readonly slide: NodeId;
  readonly collapsed: boolean;
  readonly formatting: boolean;
  readonly theme: Theme | undefined;
  /** Whether this is the deck's first slide, whose title is never demoted. */
  readonly firstSlide: boolean;
  /** The outline line count of the slide before; none for the first slide. */
  readonly previousLines: number | undefined;
  readonly pane: OutlinePaneLink;
}

export class OutlineEditor {
  props: OutlineEditorProps | undefined;
  element: HTMLElement | null = null;
  composing = false;
  private body: TextBody = outlineEditorBody([]);
  private hidden: OutlineParagraph[] = [];
  private dirty = false;
  /** A commit on its way: edits wait for it. */
  private busy = false;
  private saved: DomRange = { start: 0, end: 0, backward: false };
  /** Text typed while a commit was on its way: it goes where the caret lands afterwards. */
  private typed = "";
  private keys: string[] | undefined;

  constructor(readonly store: EditorStore) {}

  /** The row's latest props. */
  update(props: OutlineEditorProps): void {
    this.props = props;
  }

  /** The editable element the editor draws into, or none once it has left the page. */
  attach(element: HTMLElement | null): void {
    this.element = element;
    this.keys = undefined;
  }

  get hasEdits(): boolean {
    return this.dirty;
  }

  text(): string {
    return editableText(this.body);
  }

  private focusedHere(): boolean {
    const el = this.element;
    return el !== null && el.ownerDocument.activeElement === el;
  }

  /** The page selection in the element, else the one saved last. */
  range(): DomRange {
    const el = this.element;
    return (el && domSelection(el)) ?? this.saved;
  }

  private modelLines(): OutlineParagraph[] {
    const id = this.props?.slide;
    const slide = this.store.getState().doc.pres?.slides.find((s) => s.id === id);
    return slide ? slideOutlineParagraphs(slide) : [];
  }

  /** The edited body made again from the model; a collapsed slide shows its title and keeps its body lines aside. */
  private rebuild(): void {
    const lines = this.modelLines();
    const collapsed = this.props?.collapsed === true;
    this.body = outlineEditorBody(collapsed ? lines.slice(0, 1) : lines);
    this.hidden = collapsed ? lines.slice(1) : [];
    this.dirty = false;
  }

  /** Draws the edited body, with the selection put on the range when the element has the focus. */
  redraw(selection?: { start: number; end: number; backward?: boolean }): void {
    const el = this.element;
    if (!el) return;
    this.keys = patchRichTextDom(el, outlineBlocks(this.body, this.props?.formatting === true, this.props?.theme), this.keys);
    for (const block of el.children)
      block.setAttribute("data-testid", block.getAttribute("data-level") === "0" ? "outline-title" : "outline-line");
    if (selection) {
      this.saved = { start: selection.start, end: selection.end, backward: selection.backward === true };
      if (this.focusedHere()) setDomSelection(el, selection.start, selection.end, selection.backward === true);
    }
  }

  /** Brings the element up to the model unless there are edits not yet committed, keeping the selection. */
  refresh(): void {
    if (this.dirty || this.composing || this.busy) return;
    const selection = this.focusedHere() ? this.range() : undefined;
    this.rebuild();
    this.redraw(selection);
  }

  /** Replaces a range of the edited text; a title made or removed commits at once. */
  edit(start: number, end: number, insert: string): void {
    if (this.busy) {
      if (start === end && !insert.includes("\n")) this.typed += insert;
      return;
    }
    const titles = titleCount(outlineFromEditorBody(this.body));
    this.body = replaceText(this.body, start, end, insert);
    this.dirty = true;
    const caret = Math.min(start, end) + insert.length;
    this.redraw({ start: caret, end: caret });
    if (titleCount(outlineFromEditorBody(this.body)) !== titles) void this.commit(caret);
  }

  /**
   * Lays the lines (the edited ones, then those kept aside) into the slides; with a caret, that
   * caret goes to the slide and line holding it afterwards. Without edits nothing happens.
   */
  async commit(caret?: number): Promise<void> {
    const props = this.props;
    if (!this.dirty || !props) return;
    const lines = [...outlineFromEditorBody(this.body), ...this.hidden];
    const at = caret === undefined ? undefined : positionOfOffset(this.body, caret);
    this.dirty = false;
    this.busy = true;
    const ids = await commitOutlineLines(this.store, props.slide, lines).finally(() => {
      this.busy = false;
    });
    // Whatever came of it, the outline shows the model: a refused commit leaves it as it was.
    this.rebuild();
    this.redraw(this.focusedHere() ? this.saved : undefined);
    const target = at && caretAfterCommit(lines, ids, at.paragraph, at.offset, props.previousLines);
    const typed = this.typed;
    this.typed = "";
    if (target) props.pane.focusAt(typed ? { ...target, typed } : target);
    else if (typed && this.focusedHere()) this.edit(this.saved.start, this.saved.start, typed);
  }

  /** Demotes (1) or promotes (-1) the lines touched by the selection (the saved one when the menu asks). */
  shift(delta: 1 | -1): void {
    if (this.busy) return;
    const here = this.focusedHere();
    const { start, end, backward } = here ? this.range() : this.saved;
    const { first, last } = paragraphRange(this.body, start, end);
    const shifted = shiftDepths(outlineFromEditorBody(this.body), first, last, delta, this.props?.firstSlide === true);
    if (!shifted) return;
    this.body = outlineEditorBody(shifted.lines);
    this.dirty = true;
    this.redraw({ start, end, backward });
    if (shifted.crossed || !here) void this.commit(backward ? start : end);
  }

  /** Moves the touched lines one line up (-1) or down (1), the selection with them. */
  move(direction: 1 | -1): void {
    if (this.busy) return;
    const { start, end, backward } = this.range();
    const moved = moveLines(this.body, outlineFromEditorBody(this.body), start, end, direction);
    if (!moved) return;
    this.body = outlineEditorBody(moved.lines);
    this.dirty = true;
    this.redraw({ start: moved.start, end: moved.end, backward });
  }

  /** Sets a run flag over the selection, or removes it where every run there has it. */
  toggle(flag: RunFlag): void {
    if (this.busy) return;
    const { start, end, backward } = this.range();
    const next = toggleRunFlag(this.body, start, end, flag);
    if (next === this.body) return;
    this.body = next;
    this.dirty = true;
    this.redraw({ start, end, backward });
  }

  /** Drops the edits not yet committed: the model's text again, the caret at the start. */
  discard(): void {
    if (!this.dirty || this.busy) return;
    this.rebuild();
    this.keys = undefined;
    this.redraw({ start: 0, end: 0 });
  }

  /** Commits, then collapses or expands this slide or every slide. */
  async setCollapsed(collapsed: boolean, all = false): Promise<void> {
    await this.commit();
    const props = this.props;
    if (props) props.pane.setCollapsed(all ? "all" : [props.slide], collapsed);
  }

  /** The end of a composition: what the browser left in the element is laid into the edited body. */
  endComposition(): void {
    const el = this.element;
    if (!this.composing || !el) return;
    this.composing = false;
    const text = readDomText(el);
    const old = this.text();
    // The browser changed the element itself: it is built again whole.
    this.keys = undefined;
    if (text === old) {
      this.redraw(this.range());
      return;
    }
    const { from, to, insert } = textDiff(old, text, text.length);
    this.edit(from, to, insert);
  }

  /** The caret put on a line of the slide's outline and an offset within it. */
  focusAt(line: number, offset: number, typed = ""): void {
    const el = this.element;
    if (!el) return;
    el.focus();
    // A body whose only paragraph is empty shows no line for it, so a caret sent there (a new
    // title just demoted into a slide without body text) finds no line: it gets its empty line
    // back to type into, instead of landing in the title.
    const count = this.body.paragraphs.length;
    if (line >= count && !this.composing && this.props?.collapsed !== true) {
      const empty = Array.from({ length: line - count + 1 }, () => ({ depth: 1, runs: [] }));
      this.body = outlineEditorBody([...outlineFromEditorBody(this.body), ...empty]);
      this.dirty = true;
    }
    const at = lineOffset(this.body, line, offset);
    this.redraw({ start: at, end: at });
    if (typed) this.edit(at, at, typed);
  }

  /** The element took the focus: this editor is the menu's target and its slide becomes current. */
  focused(): void {
    const props = this.props;
    if (!props) return;
    props.pane.focused(this);
    if (this.store.getState().ui.current !== props.slide) selectSlide(this.store, props.slide);
  }

  /** The element lost the focus: the selection is kept and the outline committed. */
  blurred(): void {
    const el = this.element;
    const picked = el ? domSelection(el) : undefined;
    if (picked) this.saved = picked;
    void this.commit();
  }
}
