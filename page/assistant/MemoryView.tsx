// The view "memory": a short introduction and the work memory panel.
import { useAppStore } from '../store/app-store';
import { WorkMemoryPanel } from './WorkMemoryPanel';

export function MemoryView() {
  const entries = useAppStore((s) => s.entries);
  const projects = useAppStore((s) => s.projects);
  return (
    <div className="mx-auto flex max-w-5xl flex-col gap-6 p-4 sm:p-8">
      <div className="space-y-2 text-center">
        <h1 className="neon-text text-3xl font-black">Work Memory</h1>
        <p className="text-xs font-bold uppercase tracking-widest text-muted">
          Streszczenie Twojego flow
        </p>
        <p className="mx-auto max-w-2xl text-sm text-muted">
          Twój &quot;Second Brain&quot;. Zapamiętujemy Twój ostatni kontekst pracy, przypisane
          projekty oraz klientów, abyś nie musiał tracić czasu rano na szukanie tego, w czym byłeś
          zakopany wczoraj.
        </p>
      </div>
      <WorkMemoryPanel entries={entries} projects={projects} />
    </div>
  );
}
