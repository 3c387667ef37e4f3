// One action turned into a provider request: system text, history, the question with its
// pictures, the document sent apart, and the model and reasoning effort for this action.
import { anthropicReasons } from "../provider/anthropicBody";
import type { AiMessage, AiPart, AiRequest, Effort } from "../provider/types";
import type { AiSettings } from "../settings/AiSettings";
import { documentFingerprint } from "./documentFingerprint";
import { documentContextText, questionText, systemText } from "./prompt";
import type { AssistantAction, AssistantContext, AssistantPicture, AssistantTurn } from "./types";

export const historyTurns = 6;

export interface ActionModel {
  readonly model: string;
  /** The effort sent; none when the model takes no reasoning effort. */
  readonly effort: Effort | undefined;
  /** An action override chose the model. */
  readonly pinned: boolean;
}

/** The model and effort of an action under the settings of the current provider. */
export function actionModel(settings: AiSettings, actionId: string): ActionModel {
  const kind = settings.provider;
  const override = settings.actionOverrides[kind][actionId];
  const model = override?.model ?? settings.models[kind];
  const reasons = kind === "anthropic" ? anthropicReasons(model) : settings.reasoningModels.includes(model);
  return { model, effort: reasons ? (override?.effort ?? settings.effort) : undefined, pinned: override?.model !== undefined };
}

/** The earlier answers to the same action, as question and answer pairs; none for tool actions. */
export function historyMessages(action: AssistantAction, turns: readonly AssistantTurn[]): AiMessage[] {
  if (action.tool) return [];
  return turns
    .filter((turn) => turn.action.id === action.id && turn.status === "done" && turn.text !== "")
    .slice(-historyTurns)
    .flatMap((turn): AiMessage[] => [
      { role: "user", content: turn.prompt },
      { role: "assistant", content: turn.text },
    ]);
}

export interface RequestInput {
  readonly settings: AiSettings;
  readonly action: AssistantAction;
  readonly text: string;
  readonly context: AssistantContext;
  /** The conversation so far. */
  readonly turns: readonly AssistantTurn[];
  readonly pictures: readonly AssistantPicture[];
  readonly attachmentText?: string;
  /** Send the whole document when the context holds it. */
  readonly includeDocument: boolean;
  readonly interfaceLanguage: string;
  readonly signal?: AbortSignal;
}

export interface BuiltRequest {
  readonly request: AiRequest;
  readonly model: ActionModel;
  /** The fingerprint of the document context sent, when one was. */
  readonly fingerprint?: string;
}

export function assistantRequest(input: RequestInput): BuiltRequest {
  const { settings, action, context } = input;
  const question = questionText(context, action.task(input.text, context));
  const withAttachments = input.pictures.length > 0 || input.attachmentText !== undefined;
  const content: string | AiPart[] = withAttachments
    ? [
        ...input.pictures.map((p): AiPart => ({ type: "image", image: { mediaType: p.mediaType, data: p.data } })),
        { type: "text", text: input.attachmentText === undefined ? question : `${input.attachmentText}\n\n${question}` },
      ]
    : question;
  const documentContext = input.includeDocument && context.document !== undefined ? documentContextText(context.document) : undefined;
  const model = actionModel(settings, action.id);
  const request: AiRequest = {
    model: model.model,
    ...(model.effort === undefined ? {} : { effort: model.effort }),
    system: systemText(action, settings.replyLanguage, input.interfaceLanguage),
    ...(documentContext === undefined ? {} : { documentContext }),
    messages: [...historyMessages(action, input.turns), { role: "user", content }],
    maxTokens: settings.maxTokens,
    temperature: settings.temperature,
    ...(action.tool ? { tools: [action.tool] } : {}),
    stream: true,
    ...(input.signal ? { signal: input.signal } : {}),
  };
  return { request, model, ...(documentContext === undefined ? {} : { fingerprint: documentFingerprint(documentContext) }) };
}
