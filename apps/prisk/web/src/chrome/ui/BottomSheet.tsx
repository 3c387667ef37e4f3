import { useRef, useState, type ReactNode, type PointerEvent } from "react";
import { createPortal } from "react-dom";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { CompactStripContext } from "./CompactStripContext";

export interface BottomSheetProps {
  readonly onClose: () => void;
  readonly children?: ReactNode;
  /** Whether a click on the backdrop closes the sheet (default true). */
  readonly closeOnBackdrop?: boolean;
  readonly testId?: string;
}

/** A drag of the handle shorter than this puts the sheet back; a longer one closes it. */
export const closingDrag = 80;
/** Pointer travel up to this is still a tap. */
const tapSlop = 4;

interface Drag {
  readonly pointer: number;
  readonly startY: number;
  moved: boolean;
}

/**
 * A sheet that rises from the bottom of the window (above an on-screen keyboard) over a dimmed
 * backdrop. Its handle closes it with a tap or a downward drag of at least 80 px.
 */
export function BottomSheet({ onClose, children, closeOnBackdrop = true, testId = "bottom-sheet" }: BottomSheetProps) {
  const t = useTranslate();
  const [offset, setOffset] = useState(0);
  const [dragging, setDragging] = useState(false);
  const drag = useRef<Drag | null>(null);
  const lastWasDrag = useRef(false);

  const down = (event: PointerEvent<HTMLButtonElement>) => {
    event.currentTarget.setPointerCapture?.(event.pointerId);
    drag.current = { pointer: event.pointerId, startY: event.clientY, moved: false };
    lastWasDrag.current = false;
    setDragging(true);
  };
  const move = (event: PointerEvent<HTMLButtonElement>) => {
    const current = drag.current;
    if (!current || current.pointer !== event.pointerId) return;
    const distance = event.clientY - current.startY;
    if (Math.abs(distance) > tapSlop) current.moved = true;
    setOffset(Math.max(0, distance));
  };
  const up = (event: PointerEvent<HTMLButtonElement>) => {
    const current = drag.current;
    if (!current || current.pointer !== event.pointerId) return;
    drag.current = null;
    lastWasDrag.current = current.moved;
    setOffset(0);
    setDragging(false);
    if (current.moved && event.clientY - current.startY >= closingDrag) onClose();
  };
  const cancel = () => {
    drag.current = null;
    setOffset(0);
    setDragging(false);
  };
  const click = () => {
    if (lastWasDrag.current) {
      lastWasDrag.current = false;
      return;
    }
    onClose();
  };

  return createPortal(
    <div
      data-bottom-sheet=""
      className="fixed inset-x-0 top-0 z-50 flex flex-col justify-end"
      style={{ bottom: "var(--vk-kb-inset, 0px)" }}
    >
      <div data-testid={`${testId}-backdrop`} className="absolute inset-0 bg-black/40" onClick={closeOnBackdrop ? onClose : undefined} />
      <div
        data-testid={testId}
        className="relative flex max-h-[88%] w-full flex-col rounded-t-xl border-t border-ui-border bg-ui-panel text-ui-fg shadow-lg"
        style={{
          paddingBottom: "env(safe-area-inset-bottom)",
          transform: offset > 0 ? `translateY(${offset}px)` : undefined,
          transition: dragging ? "none" : "transform 150ms ease-out",
        }}
      >
        <button
          type="button"
          data-testid="sheet-handle"
          data-sheet-handle=""
          aria-label={t("compact.closeSheet")}
          tabIndex={-1}
          className="flex h-6 w-full shrink-0 cursor-grab touch-none items-center justify-center"
          onMouseDown={(event) => event.preventDefault()}
          onPointerDown={down}
          onPointerMove={move}
          onPointerUp={up}
          onPointerCancel={cancel}
          onClick={click}
        >
          <span className="h-1 w-10 rounded-full bg-ui-border" />
        </button>
        <CompactStripContext.Provider value={false}>{children}</CompactStripContext.Provider>
      </div>
    </div>,
    document.body,
  );
}
