// A question at the end of a show, on a black backdrop: the text and two answers, the first focused.
import { useEffect, useRef } from "react";

export interface ConfirmScreenProps {
  readonly testId: string;
  readonly title: string;
  readonly text: string;
  readonly yes: string;
  readonly no: string;
  readonly onYes: () => void;
  readonly onNo: () => void;
}

export function ConfirmScreen({ testId, title, text, yes, no, onYes, onNo }: ConfirmScreenProps) {
  const first = useRef<HTMLButtonElement>(null);
  useEffect(() => first.current?.focus(), []);
  return (
    <div
      role="dialog"
      aria-modal="true"
      aria-label={title}
      data-testid={testId}
      className="absolute inset-0 flex items-center justify-center bg-black"
      style={{ zIndex: 20 }}
      onClick={(e) => e.stopPropagation()}
      onPointerDown={(e) => e.stopPropagation()}
    >
      <div className="max-w-md rounded bg-neutral-800 p-6 text-white shadow-xl">
        <h2 className="mb-2 font-semibold">{title}</h2>
        <p className="mb-4 text-sm">{text}</p>
        <div className="flex justify-end gap-2">
          <button
            ref={first}
            type="button"
            className="rounded bg-orange-600 px-4 py-1 focus-visible:outline-2 focus-visible:outline-white"
            onClick={onYes}
          >
            {yes}
          </button>
          <button
            type="button"
            className="rounded bg-neutral-600 px-4 py-1 focus-visible:outline-2 focus-visible:outline-white"
            onClick={onNo}
          >
            {no}
          </button>
        </div>
      </div>
    </div>
  );
}
