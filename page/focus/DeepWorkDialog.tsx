// The deep-work start dialog. It stays mounted in the main layout and keeps what
// was typed while closed, so reopening it shows the same values.
import { useState, type KeyboardEvent } from 'react';
import { Play, Tag as TagIcon, X } from 'lucide-react';
import { DialogFrame } from '../shell/layout/DialogFrame';
import { appStore, useAppStore } from '../store/app-store';
import { randomUuid } from '../store/record-ids';
import { addChosenTag, pickTag, pickTask, projectLabel, taskSuggestions } from './dialog-model';

const labelClass = 'mb-1.5 block text-xs font-bold uppercase tracking-wider text-muted';
const fieldClass = 'w-full px-3 py-2.5 text-sm';

export function DeepWorkDialog() {
  const isOpen = useAppStore((s) => s.isPomodoroModalOpen);
  const projects = useAppStore((s) => s.projects);
  const tasks = useAppStore((s) => s.tasks);
  const tags = useAppStore((s) => s.tags);

  const [taskText, setTaskText] = useState('');
  const [projectId, setProjectId] = useState('');
  const [chosenTags, setChosenTags] = useState<string[]>([]);
  const [tagText, setTagText] = useState('');
  const close = () => appStore.getState().setIsPomodoroModalOpen(false);

  const onTagKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    const state = appStore.getState();
    const pick = pickTag(state.tags, tagText, randomUuid);
    if (!pick) return;
    if (pick.tags !== state.tags) state.setTags(pick.tags);
    setChosenTags((chosen) => addChosenTag(chosen, pick.tagId));
    setTagText('');
  };

  const start = () => {
    const title = taskText.trim();
    if (!title) return;
    const state = appStore.getState();
    const project = projectId || undefined;
    const pick = pickTask(state.tasks, project, title, randomUuid);
    if (pick && pick.tasks !== state.tasks) state.setTasks(pick.tasks);
    state.startPomodoro(title, project, pick?.taskId, chosenTags);
    setTaskText('');
    setProjectId('');
    setChosenTags([]);
  };

  const suggestions = taskSuggestions(tasks, projectId || undefined);

  return (
    <DialogFrame
      open={isOpen}
      onClose={close}
      onSubmit={start}
      canSubmit={taskText.trim() !== ''}
      closeOnBackdrop
      labelledBy="deep-work-title"
      layerClassName="z-50"
      testId="deep-work-dialog"
      backdropTestId="deep-work-backdrop"
    >
      <button
        type="button"
        onClick={close}
        aria-label="Zamknij"
        className="absolute right-4 top-4 rounded-btn p-1.5 text-muted transition-colors hover:text-main"
      >
        <X size={18} />
      </button>

      <h2 id="deep-work-title" className="neon-text mb-2 text-2xl font-black">
        Deep Work
      </h2>
      <p className="mb-6 text-sm text-muted">
        Zadeklaruj zadanie i tagi. Śledzenie w tle zostanie wyłączone.
      </p>

      <label className={labelClass} htmlFor="deep-work-project">
        Projekt
      </label>
      <select
        id="deep-work-project"
        className={`${fieldClass} mb-4`}
        value={projectId}
        onChange={(e) => setProjectId(e.target.value)}
      >
        <option value="">Wybierz projekt...</option>
        {projects.map((p) => (
          <option key={p.id} value={p.id}>
            {projectLabel(p)}
          </option>
        ))}
      </select>

      <label className={labelClass} htmlFor="deep-work-task">
        Nad czym pracujesz?
      </label>
      <input
        id="deep-work-task"
        data-autofocus
        type="text"
        className={`${fieldClass} mb-4`}
        placeholder="np. Szkicowanie UI na tablecie..."
        list="project-tasks"
        autoComplete="off"
        value={taskText}
        onChange={(e) => setTaskText(e.target.value)}
      />
      <datalist id="project-tasks">
        {suggestions.map((title, i) => (
          <option key={`${i}-${title}`} value={title} />
        ))}
      </datalist>

      <label className={labelClass} htmlFor="deep-work-tag">
        Tagi (Wpisz i wciśnij Enter)
      </label>
      <div className="mb-6 flex flex-wrap items-center gap-2">
        {chosenTags.map((id) => (
          <span
            key={id}
            className="inline-flex items-center gap-1 rounded-btn border border-purple-500/30 bg-purple-500/20 px-2 py-1 text-xs font-semibold text-purple-400"
            data-testid="deep-work-tag-chip"
          >
            <TagIcon size={12} />
            {tags.find((t) => t.id === id)?.name ?? ''}
            <button
              type="button"
              aria-label="Usuń tag"
              className="ml-0.5 hover:text-main"
              onClick={() => setChosenTags((chosen) => chosen.filter((c) => c !== id))}
            >
              <X size={12} />
            </button>
          </span>
        ))}
        <input
          id="deep-work-tag"
          type="text"
          className="min-w-[8rem] flex-1 px-3 py-2 text-sm"
          placeholder="Dodaj tag..."
          autoComplete="off"
          value={tagText}
          onChange={(e) => setTagText(e.target.value)}
          onKeyDown={onTagKey}
        />
      </div>

      <button
        type="button"
        className="btn-primary glow-shadow flex w-full items-center justify-center gap-2 py-3 text-sm tracking-wider disabled:cursor-not-allowed disabled:opacity-50"
        disabled={!taskText.trim()}
        onClick={start}
      >
        <Play size={16} fill="currentColor" />
        ROZPOCZNIJ POMODORO
      </button>
    </DialogFrame>
  );
}

export default DeepWorkDialog;
