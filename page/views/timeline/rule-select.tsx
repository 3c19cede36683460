// Adds a tracking rule for a card's application; always shows its placeholder.
import { appStore } from '../../store/app-store';
import type { RuleAction } from '../../store/records';

export function RuleSelect({ application }: { application: string }) {
  return (
    <select
      title="Dodaj regułę do tej aplikacji"
      aria-label="Dodaj regułę do tej aplikacji"
      value=""
      onChange={(event) => {
        const action = event.target.value as RuleAction;
        // Back to the placeholder before the alert holds the page.
        event.target.value = '';
        appStore.getState().addRule(application, action);
        window.alert('Dodano regułę dla: ' + application);
      }}
      // As wide as its placeholder, not as its longest choice: the open list
      // still shows the choices whole.
      className="w-24 px-2 py-1 text-[10px] font-bold"
    >
      <option value="" disabled>
        + REGUŁA
      </option>
      <option value="track_all">Śledź zawsze</option>
      <option value="ignore_entirely">Ignoruj zawsze</option>
    </select>
  );
}
