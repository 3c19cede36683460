import { Plus } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { appStore, useAppStore } from '../../store/app-store';
import { DangerZone } from './DangerZone';
import { orderRules, ruleNameToAdd } from './rule-list';
import { RuleRow } from './RuleRow';

export function PrivacyView() {
  const rules = useAppStore((s) => s.rules);
  const [text, setText] = useState('');

  const add = (e: FormEvent) => {
    e.preventDefault();
    const name = ruleNameToAdd(text);
    if (name === null) return;
    appStore.getState().addRule(name);
    setText('');
  };

  return (
    <div className="mx-auto max-w-4xl space-y-6 p-4 sm:p-8">
      <h1 className="text-2xl font-black text-main sm:text-3xl">
        Prywatność i Reguły Oprogramowania
      </h1>
      <section className="glass-panel p-6">
        <h2 className="mb-4 text-sm font-bold text-muted">Reguły Oprogramowania</h2>
        <form onSubmit={add} className="mb-2 flex gap-2">
          <input
            value={text}
            onChange={(e) => setText(e.target.value)}
            placeholder="Nazwa aplikacji (np. Spotify)"
            className="min-w-0 flex-1 px-4 py-2 text-sm"
          />
          <button type="submit" className="btn-primary flex items-center gap-2 px-4 py-2 text-sm">
            <Plus size={16} />
            Dodaj
          </button>
        </form>
        <ul className="divide-y divide-white/5">
          {orderRules(rules).map((rule, i) => (
            <RuleRow key={`${rule.id}:${i}`} rule={rule} place={i + 1} />
          ))}
        </ul>
      </section>
      <DangerZone />
    </div>
  );
}
