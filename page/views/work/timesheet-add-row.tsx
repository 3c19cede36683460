// The add-row form under the body: a project, an optional task of it, and the
// button that puts an empty row for the pair into the grid.
import { X } from 'lucide-react';
import type { Project, Task } from '../../store/records';

export function TimesheetAddRow({
  projects,
  tasks,
  projectId,
  taskId,
  onProject,
  onTask,
  onAdd,
  onClose,
}: {
  projects: readonly Project[];
  tasks: readonly Task[];
  projectId: string;
  taskId: string;
  onProject: (id: string) => void;
  onTask: (id: string) => void;
  onAdd: () => void;
  onClose: () => void;
}) {
  const own = tasks.filter((t) => t.projectId === projectId);
  return (
    <tr data-testid="add-row-form">
      <td colSpan={9} className="border-t border-zinc-200 p-3 dark:border-white/5">
        <div className="flex flex-wrap items-center gap-2">
          <select
            aria-label="Projekt"
            className="min-w-[200px] px-3 py-2 text-sm"
            value={projectId}
            onChange={(e) => onProject(e.target.value)}
          >
            <option value="" disabled>
              Wybierz projekt...
            </option>
            {projects.map((p) => (
              <option key={p.id} value={p.id}>
                {p.name}
              </option>
            ))}
          </select>
          <select
            aria-label="Zadanie"
            className="min-w-[200px] px-3 py-2 text-sm"
            value={taskId}
            disabled={projectId === ''}
            onChange={(e) => onTask(e.target.value)}
          >
            <option value="">Brak (Ogólny czas projektu)</option>
            {own.map((t) => (
              <option key={t.id} value={t.id}>
                {t.title}
              </option>
            ))}
          </select>
          <button
            type="button"
            className="btn-primary px-4 py-2 text-sm font-bold disabled:opacity-50"
            disabled={projectId === ''}
            onClick={onAdd}
          >
            Dodaj wiersz
          </button>
          <button
            type="button"
            aria-label="Zamknij"
            className="btn-secondary p-2"
            onClick={onClose}
          >
            <X size={14} />
          </button>
        </div>
      </td>
    </tr>
  );
}
