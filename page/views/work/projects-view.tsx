// The view "projects": the project cards, the search and the side editor.
import { useMemo, useState } from 'react';
import { Plus, Search } from 'lucide-react';
import { appStore, useAppStore } from '../../store/app-store';
import { ProjectCard } from './project-card';
import { ProjectEditor } from './project-editor';
import {
  canSave,
  emptyForm,
  formFromProject,
  newProject,
  projectFields,
  type ProjectForm,
} from './project-form';
import { filterProjects, projectTimes, timeOf, togglePhase } from './projects-model';

type Editing =
  { mode: 'create'; form: ProjectForm } | { mode: 'edit'; id: string; form: ProjectForm };

export function ProjectsView() {
  const projects = useAppStore((s) => s.projects);
  const clients = useAppStore((s) => s.clients);
  const entries = useAppStore((s) => s.entries);
  const reports = useAppStore((s) => s.syncedReports);
  const [search, setSearch] = useState('');
  const [editing, setEditing] = useState<Editing | null>(null);

  const times = useMemo(() => projectTimes(entries, reports), [entries, reports]);
  const listed = filterProjects(projects, search);

  const save = (form: ProjectForm) => {
    if (!editing || !canSave(form)) return;
    const store = appStore.getState();
    if (editing.mode === 'create') store.addProject(newProject(form, clients));
    else store.updateProject(editing.id, projectFields(form, clients));
    setEditing(null);
  };

  return (
    <div className="mx-auto max-w-6xl p-4 md:p-8" data-testid="projects-view">
      <div className={editing ? 'pointer-events-none select-none blur-sm' : ''}>
        <header className="flex flex-col gap-4 sm:flex-row sm:items-end sm:justify-between">
          <div>
            <h1 className="neon-text text-3xl font-black tracking-tight">Projekty i Tagowanie</h1>
            <p className="mt-1 text-sm text-muted">
              Zarządzaj swoimi projektami i tagami dla lepszego śledzenia automatycznego.
            </p>
          </div>
          <button
            type="button"
            className="btn-primary inline-flex items-center gap-1 px-4 py-2 text-sm font-bold"
            onClick={() => setEditing({ mode: 'create', form: emptyForm() })}
          >
            <Plus size={16} aria-hidden /> Nowy Projekt
          </button>
        </header>
        <div className="relative mt-6">
          <Search
            size={16}
            className="pointer-events-none absolute left-3 top-1/2 -translate-y-1/2 text-muted"
            aria-hidden
          />
          <input
            type="search"
            aria-label="Szukaj projektów"
            placeholder="Szukaj projektów..."
            className="w-full py-2.5 pl-9 pr-3 text-sm"
            value={search}
            onChange={(e) => setSearch(e.target.value)}
          />
        </div>
        <div className="mt-6 grid grid-cols-1 gap-4 md:grid-cols-2 lg:grid-cols-3">
          {listed.map((p) => (
            <ProjectCard
              key={p.id}
              project={p}
              time={timeOf(times, p.id)}
              onEdit={() => setEditing({ mode: 'edit', id: p.id, form: formFromProject(p) })}
              onDelete={() => appStore.getState().deleteProject(p.id)}
              onTogglePhase={(idx) =>
                appStore.getState().updateProject(p.id, {
                  completedPhases: togglePhase(p.completedPhases, idx),
                })
              }
            />
          ))}
        </div>
      </div>
      {editing && (
        <ProjectEditor
          key={editing.mode === 'edit' ? editing.id : 'new'}
          mode={editing.mode}
          initial={editing.form}
          clients={clients}
          onSave={save}
          onClose={() => setEditing(null)}
        />
      )}
    </div>
  );
}
