// What a project edit does beyond the shallow merge. A phase is known to its
// completion marks and to the entries by its index, so when the phase list is
// retyped the marks and the entries' phase indexes follow the phase of the same
// name; a phase that is gone takes its marks and indexes with it.
import type { Project, SyncedReport, TimeEntry } from './records';

/** Old phase index → new index, for every old phase whose name is still listed. */
export function phaseIndexMap(
  before: readonly string[],
  after: readonly string[],
): Map<number, number> {
  const map = new Map<number, number>();
  const taken = new Set<number>();
  before.forEach((name, oldIdx) => {
    // Two phases of one name pair up in order of appearance.
    const newIdx = after.findIndex((n, i) => n === name && !taken.has(i));
    if (newIdx < 0) return;
    taken.add(newIdx);
    map.set(oldIdx, newIdx);
  });
  return map;
}

const samePhases = (a: readonly string[], b: readonly string[]) =>
  a.length === b.length && a.every((n, i) => n === b[i]);

/** The project with the changes laid over it; a change whose value is undefined removes its key. */
export function mergeProject(project: Project, changes: Partial<Project>): Project {
  const next: Record<string, unknown> = { ...project, ...changes };
  for (const [key, value] of Object.entries(changes)) if (value === undefined) delete next[key];
  const merged = next as unknown as Project;
  const before = project.phases ?? [];
  const after = changes.phases;
  if (after === undefined || changes.completedPhases !== undefined || samePhases(before, after))
    return merged;
  if (project.completedPhases === undefined) return merged;
  const map = phaseIndexMap(before, after);
  const marks: number[] = [];
  for (const idx of project.completedPhases) {
    const moved = map.get(idx);
    if (moved !== undefined && !marks.includes(moved)) marks.push(moved);
  }
  return { ...merged, completedPhases: marks };
}

function remapEntry(entry: TimeEntry, map: Map<number, number>): TimeEntry {
  if (entry.phaseIdx === undefined) return entry;
  const moved = map.get(entry.phaseIdx);
  if (moved === entry.phaseIdx) return entry;
  if (moved !== undefined) return { ...entry, phaseIdx: moved };
  const { phaseIdx: _gone, ...rest } = entry;
  return rest;
}

/**
 * The entries, live and archived, with the phase indexes of one project moved
 * along with a new phase list. Lists without such an entry come back unchanged.
 */
export function remapEntryPhases(
  entries: TimeEntry[],
  reports: SyncedReport[],
  projectId: string,
  before: readonly string[],
  after: readonly string[],
): { entries: TimeEntry[]; syncedReports: SyncedReport[] } {
  if (samePhases(before, after)) return { entries, syncedReports: reports };
  const map = phaseIndexMap(before, after);
  const touches = (e: TimeEntry) => e.projectId === projectId && e.phaseIdx !== undefined;
  const apply = (list: TimeEntry[]) =>
    list.some(touches) ? list.map((e) => (touches(e) ? remapEntry(e, map) : e)) : list;
  return {
    entries: apply(entries),
    syncedReports: reports.some((r) => r.entries.some(touches))
      ? reports.map((r) => (r.entries.some(touches) ? { ...r, entries: apply(r.entries) } : r))
      : reports,
  };
}
