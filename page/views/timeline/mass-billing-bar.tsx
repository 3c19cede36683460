// Marks every selected entry billable or not in one change.
import { appStore } from '../../store/app-store';

export function MassBillingBar({
  selection,
  onDone,
}: {
  selection: readonly string[];
  onDone: () => void;
}) {
  if (selection.length === 0) return null;
  const mark = (isBillable: boolean) => {
    appStore.getState().massUpdateBillable(selection.slice(), isBillable);
    onDone();
  };
  return (
    <div className="flex flex-wrap items-center gap-2 text-xs font-bold" data-testid="mass-billing">
      <span className="text-muted">{'Wybrano: ' + selection.length}</span>
      <button type="button" className="btn-primary px-3 py-1" onClick={() => mark(true)}>
        Oznacz jako Billable
      </button>
      <button type="button" className="btn-secondary px-3 py-1" onClick={() => mark(false)}>
        Oznacz jako Non-billable
      </button>
    </div>
  );
}
