import { Trash2 } from 'lucide-react';
import { appStore } from '../../store/app-store';
import type { RuleAction, TrackingRule } from '../../store/records';
import { RULE_ACTION_CHOICES, actionTone } from './rule-list';

// Important colours, so the frame keeps its meaning under the light theme's flat borders.
const toneClass = {
  danger: '!border-red-500/60 !text-red-700 dark:!text-red-400',
  info: '!border-blue-500/60 !text-blue-700 dark:!text-blue-400',
  neutral: '',
} as const;

export function RuleRow({ rule, place }: { rule: TrackingRule; place: number }) {
  return (
    <li data-testid="rule-row" className="flex flex-wrap items-center gap-3 py-3">
      <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-surface-sec text-xs font-bold text-muted">
        {place}
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate font-bold text-main">{rule.appName}</p>
        <p className="text-[10px] uppercase tracking-wider text-muted">{rule.category}</p>
      </div>
      <select
        aria-label={rule.appName}
        value={rule.action}
        onChange={(e) =>
          appStore.getState().updateRuleAction(rule.id, e.target.value as RuleAction)
        }
        className={`px-3 py-2 text-xs font-semibold ${toneClass[actionTone(rule.action)]}`}
      >
        {RULE_ACTION_CHOICES.map((c) => (
          <option key={c.action} value={c.action}>
            {c.label}
          </option>
        ))}
      </select>
      <button
        type="button"
        title="Usuń regułę"
        aria-label={`Usuń regułę: ${rule.appName}`}
        onClick={() => appStore.getState().removeRule(rule.id)}
        className="btn-stop flex h-9 w-9 items-center justify-center"
      >
        <Trash2 size={14} />
      </button>
    </li>
  );
}
