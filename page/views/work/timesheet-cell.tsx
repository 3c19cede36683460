// One day cell: its minutes, or the text field while it is edited. A commit
// happens once per edit: Enter commits and the blur that follows is ignored;
// Escape closes without committing, also on the blur after it.
import { useRef } from 'react';
import { dialogKeyAction, dialogKeyOf } from '../../shell/layout/dialog-keys';
import { cellText } from './timesheet-model';

export function TimesheetCell({
  minutes,
  today,
  editText,
  onStart,
  onChange,
  onCommit,
  onCancel,
}: {
  minutes: number;
  today: boolean;
  /** The edit text while this cell is edited, else undefined. */
  editText: string | undefined;
  onStart: () => void;
  onChange: (text: string) => void;
  onCommit: () => void;
  onCancel: () => void;
}) {
  const done = useRef(false);
  const tint = today ? ' bg-purple-500/5' : '';
  if (editText !== undefined) {
    const finish = (commit: boolean) => {
      if (done.current) return;
      done.current = true;
      if (commit) onCommit();
      else onCancel();
    };
    return (
      <td className={`border-t border-zinc-200 p-1 dark:border-white/5${tint}`}>
        <input
          autoFocus
          aria-label="Czas"
          data-testid="cell-input"
          className="w-full !border-purple-500 px-2 py-1 text-center text-sm"
          placeholder="np. 2h 30m"
          value={editText}
          onChange={(e) => onChange(e.target.value)}
          onKeyDown={(e) => {
            // The same keys as in every panel's single-line field.
            const action = dialogKeyAction(dialogKeyOf(e.nativeEvent), true, true);
            if (action) finish(action === 'submit');
          }}
          onBlur={() => finish(true)}
        />
      </td>
    );
  }
  return (
    <td className={`border-t border-zinc-200 p-1 text-center dark:border-white/5${tint}`}>
      <button
        type="button"
        data-testid="day-cell"
        onClick={() => {
          done.current = false;
          onStart();
        }}
        className={`w-full rounded px-2 py-2 text-sm hover:bg-zinc-100 dark:hover:bg-white/5 ${minutes > 0 ? 'font-bold text-main' : 'text-muted/50'}`}
      >
        {cellText(minutes)}
      </button>
    </td>
  );
}
