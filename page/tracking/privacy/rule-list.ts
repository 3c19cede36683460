import type { RuleAction, TrackingRule } from '../../store/records';

/** The choices of a rule's action, in the order the list offers them. */
export const RULE_ACTION_CHOICES: { action: RuleAction; label: string }[] = [
  { action: 'categorize', label: 'Kategoryzuj automatycznie' },
  { action: 'track_all', label: 'Rejestruj nazwę okna (Pełne Info)' },
  { action: 'obfuscate_window_title', label: 'Ukryj tytuł okna (Tylko aplikacja)' },
  { action: 'ignore_entirely', label: 'Ignoruj całkowicie (Czas prywatny)' },
];

/** Highest priority first; equal priorities keep their stored order. */
export function orderRules(rules: TrackingRule[]): TrackingRule[] {
  return rules.slice().sort((a, b) => b.priority - a.priority);
}

/** The name to add, or null when the typed text is blank. */
export function ruleNameToAdd(text: string): string | null {
  const name = text.trim();
  return name === '' ? null : name;
}

export function actionTone(action: RuleAction): 'danger' | 'info' | 'neutral' {
  if (action === 'ignore_entirely') return 'danger';
  if (action === 'categorize') return 'info';
  return 'neutral';
}
