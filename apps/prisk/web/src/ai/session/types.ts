// The records of an assistant conversation: actions the app offers, the context it builds for a
// request, pictures waiting to be sent, and the turns of the conversation.
import type { AiTool, Effort } from "../provider/types";

export interface AssistantContext {
  /** The application id ("prisk"). */
  readonly app: string;
  readonly title: string;
  readonly description: string;
  readonly facts: readonly string[];
  /** May be empty. */
  readonly selection: string;
  readonly selectionLabel: string;
  /** The whole document as text, only when it is to be included. */
  readonly document?: string;
}

/** A picture prepared for sending. */
export interface AssistantPicture {
  readonly label: string;
  readonly mediaType: string;
  /** Base64, without the data-URL prefix. */
  readonly data: string;
  readonly width: number;
  readonly height: number;
}

export interface AssistantAttachments {
  readonly images: readonly AssistantPicture[];
  readonly text?: string;
}

export interface ApplyStep {
  readonly label: string;
  /** Changes the document; gives the text shown under the turn. */
  run(value: unknown, turn: AssistantTurn): Promise<string | undefined> | string | undefined;
}

export interface AssistantTool extends AiTool {
  /** Validates and converts the structured answer; raises an `AiError` "badResponse". */
  parse?(input: unknown): unknown;
}

export interface AssistantAction {
  readonly id: string;
  readonly label: string;
  /** The action takes typed text. */
  readonly input?: { readonly placeholder: string; readonly required: boolean };
  task(text: string, context: AssistantContext): string;
  /** Extra instructions. */
  readonly system?: string;
  readonly tool?: AssistantTool;
  readonly apply: readonly ApplyStep[];
  attachments?(context: AssistantContext): AssistantAttachments | Promise<AssistantAttachments>;
  /** Why the action cannot run now, or nothing. */
  unavailable?(): string | undefined;
}

export interface TokenCounts {
  readonly input: number;
  readonly output: number;
  readonly cacheRead: number;
  readonly cacheWrite: number;
}

export const noTokens: TokenCounts = { input: 0, output: 0, cacheRead: 0, cacheWrite: 0 };

export type TurnStatus = "streaming" | "done" | "stopped" | "error";
export type DocumentSent = "sent" | "same" | "changed";

export interface AssistantTurn {
  readonly id: number;
  readonly action: AssistantAction;
  readonly prompt: string;
  readonly contextLabel: string;
  readonly text: string;
  readonly thinking: string;
  readonly status: TurnStatus;
  readonly value?: unknown;
  readonly usage: TokenCounts;
  /** Where the action applies, taken when the question was asked. */
  readonly anchor: unknown;
  readonly images: readonly string[];
  readonly document?: DocumentSent;
  readonly model: string;
  readonly effort?: Effort;
  readonly modelPinned: boolean;
  readonly error?: string;
  readonly errorDetail?: string;
  readonly applied?: string;
}
