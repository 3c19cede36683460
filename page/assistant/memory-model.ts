// The work memory's pure rules: which entries are recalled, the history the
// assistant is given, and what resuming starts.
import type { Project, TimeEntry } from '../store/records';

export interface MemoryItem {
  id: string;
  app: string;
  title: string;
  project: string;
  projectId?: string;
  client: string;
  time: string;
}

export const NO_PROJECT = 'Ogólne / Brak projektu';
const MIN_MINUTES = 5;
const SHOWN = 3;
const HISTORY_LINES = 30;
const NOT_WORK = new Set<string>(['break', 'untracked', 'system']);

/** Latest first by the start-time texts (ISO texts sort in time order); ties keep their order. */
function latestFirst(entries: readonly TimeEntry[]): TimeEntry[] {
  return [...entries].sort((a, b) =>
    a.startTime < b.startTime ? 1 : a.startTime > b.startTime ? -1 : 0,
  );
}

export function memoryItems(
  entries: readonly TimeEntry[],
  projects: readonly Project[],
  dismissedIds: readonly string[],
): MemoryItem[] {
  const dismissed = new Set(dismissedIds);
  const kept = entries.filter(
    (e) => e.durationMinutes >= MIN_MINUTES && !NOT_WORK.has(e.category) && !dismissed.has(e.id),
  );
  return latestFirst(kept)
    .slice(0, SHOWN)
    .map((e) => {
      const project = e.projectId ? projects.find((p) => p.id === e.projectId) : undefined;
      const item: MemoryItem = {
        id: e.id,
        app: e.application,
        title: e.windowTitle,
        project: project ? project.name : NO_PROJECT,
        client: project?.client ? project.client : '',
        time: e.endTime,
      };
      if (e.projectId !== undefined) item.projectId = e.projectId;
      return item;
    });
}

/** The assistant's view of recent work: every entry, latest 30, one line each. */
export function workHistory(entries: readonly TimeEntry[]): string {
  return latestFirst(entries)
    .slice(0, HISTORY_LINES)
    .map(
      (e) =>
        `[${new Date(e.startTime).toLocaleTimeString()}] ${e.application} - ${e.windowTitle} (${e.durationMinutes} min)`,
    )
    .join('\n');
}

/** The focus session that resumes the newest item. */
export function resumeSession(
  items: readonly MemoryItem[],
): { task: string; projectId?: string } | null {
  const first = items[0];
  if (!first) return null;
  return { task: `Wznowiono: ${first.title}`, projectId: first.projectId };
}
