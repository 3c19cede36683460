// Recalls the last substantial pieces of work, asks the local assistant for a
// summary of recent history, and resumes or dismisses what it shows.
import { useState } from 'react';
import { ArrowRight, Brain, Check } from 'lucide-react';
import type { Project, TimeEntry } from '../store/records';
import { appStore, useAppStore } from '../store/app-store';
import { FAILURE_PREFIX } from './assistant-prompts';
import { BusyBlock, IdleBlock, SummaryBlock } from './assistant-blocks';
import { MemoryCards } from './MemoryCards';
import { memoryItems, resumeSession, workHistory } from './memory-model';
import { useLocalAssistant } from './use-local-assistant';

interface Props {
  entries: TimeEntry[];
  projects: Project[];
}

export function WorkMemoryPanel({ entries, projects }: Props) {
  const dismissed = useAppStore((s) => s.dismissedMemoryIds);
  const assistant = useLocalAssistant();
  const [summary, setSummary] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const items = memoryItems(entries, projects, dismissed);
  if (items.length === 0) return null;

  const summon = async () => {
    setBusy(true);
    try {
      const engine = assistant.engine ?? (await assistant.initEngine());
      if (!engine) return;
      setSummary(await assistant.generateWorkSummary(workHistory(entries), engine));
    } finally {
      setBusy(false);
    }
  };

  const resume = () => {
    const session = resumeSession(items);
    if (session) appStore.getState().startPomodoro(session.task, session.projectId);
  };

  // A failed start stays told until the next attempt replaces the text.
  const failure =
    !assistant.loading && assistant.progressText.startsWith(FAILURE_PREFIX)
      ? assistant.progressText
      : null;

  return (
    <section
      data-testid="work-memory-panel"
      className="glass-panel relative space-y-6 overflow-hidden border-l-4 border-l-[#001eff] p-6"
    >
      <Brain
        size={160}
        className="pointer-events-none absolute -right-8 -top-8 text-[#001eff] opacity-5"
      />
      <header className="flex flex-wrap items-center gap-3">
        <Brain size={22} className="text-[#001eff] dark:text-blue-400" />
        <h2 className="text-xl font-black text-main">Work Memory</h2>
        <span className="rounded-full border border-[#001eff]/30 bg-[#001eff]/10 px-2.5 py-0.5 text-[11px] font-bold text-[#001eff] dark:text-blue-300">
          Second Brain (Llama 3 AI)
        </span>
      </header>

      {busy ? (
        <BusyBlock progress={assistant.progress} progressText={assistant.progressText} />
      ) : summary !== null ? (
        <SummaryBlock summary={summary} />
      ) : (
        <IdleBlock failure={failure} onSummon={() => void summon()} />
      )}

      <MemoryCards items={items} />

      <div className="flex flex-col gap-3 sm:flex-row">
        <button
          type="button"
          title="Rozpocznij sesję Deep Work dla ostatniego zadania"
          className="btn-primary flex flex-1 items-center justify-center gap-2 py-2.5 text-sm"
          onClick={resume}
        >
          Wznów te zadania (Odzyskaj Flow)
          <ArrowRight size={16} />
        </button>
        <button
          type="button"
          title="Ukryj te zadania z pamięci"
          className="btn-secondary flex flex-1 items-center justify-center gap-2 py-2.5 text-sm"
          onClick={() => appStore.getState().dismissMemoryIds(items.map((i) => i.id))}
        >
          <Check size={16} />
          Oznacz jako zrealizowane
        </button>
      </div>
    </section>
  );
}
