// The week's time sorted by the words of its entries into four kinds of
// work, and the project that took the most of it.
import type { Project, TimeEntry } from '../../store/records';

export type ReconstructionClass = 'work' | 'meetings' | 'bugfix' | 'research';

interface ClassRule {
  id: ReconstructionClass;
  label: string;
  words: readonly string[];
  color: string;
  bg: string;
}

/** In matching order: the first class whose word the keyword text holds takes the entry. */
export const CLASS_RULES: readonly ClassRule[] = [
  {
    id: 'meetings',
    label: 'Spotkania & Komunikacja',
    words: ['meet', 'zoom', 'call', 'slack'],
    color: 'text-rose-600',
    bg: 'bg-rose-50',
  },
  {
    id: 'bugfix',
    label: 'Bugfixy & Utrzymanie',
    words: ['bug', 'fix', 'issue'],
    color: 'text-amber-600',
    bg: 'bg-amber-50',
  },
  {
    id: 'research',
    label: 'Research & Dokumentacja',
    words: ['docs', 'research', 'stackoverflow'],
    color: 'text-emerald-600',
    bg: 'bg-emerald-50',
  },
  {
    id: 'work',
    label: 'Praca / Frontend',
    words: ['code', 'studio', 'front'],
    color: 'text-zinc-900 dark:text-zinc-100',
    bg: 'bg-zinc-100 dark:bg-zinc-900',
  },
];

/** The order of the summary before it is sorted by minutes. */
const SUMMARY_ORDER: readonly ReconstructionClass[] = ['work', 'meetings', 'bugfix', 'research'];

/** The entry's phase name, or '' when it has no project or no phase there. */
function phaseName(entry: TimeEntry, projects: readonly Project[]): string {
  if (!entry.projectId || entry.phaseIdx === undefined || entry.phaseIdx === null) return '';
  const project = projects.find((p) => p.id === entry.projectId);
  const phase = project?.phases?.[entry.phaseIdx];
  return typeof phase === 'string' ? phase : '';
}

export function keywordText(entry: TimeEntry, projects: readonly Project[]): string {
  return (
    String(entry.windowTitle ?? '').toLowerCase() +
    ' ' +
    String(entry.category ?? '').toLowerCase() +
    ' ' +
    phaseName(entry, projects).toLowerCase()
  );
}

/** Plain substring tests, so "recall" holds "call" and "prefix" holds "fix". */
export function classify(entry: TimeEntry, projects: readonly Project[]): ClassRule | null {
  const text = keywordText(entry, projects);
  for (const rule of CLASS_RULES) {
    if (rule.words.some((w) => text.includes(w))) return rule;
    if (rule.id === 'work' && entry.category === 'development') return rule;
  }
  return null;
}

export interface SummaryRow {
  id: ReconstructionClass;
  label: string;
  mins: number;
  color: string;
  bg: string;
}

export interface Reconstruction {
  summary: SummaryRow[];
  topProject: { name: string; mins: number } | null;
}

export function reconstructWeek(
  entries: readonly TimeEntry[],
  projects: readonly Project[],
): Reconstruction {
  const classMinutes = new Map<ReconstructionClass, number>();
  const projectMinutes = new Map<string, number>();
  for (const e of entries) {
    const rule = classify(e, projects);
    if (rule) classMinutes.set(rule.id, (classMinutes.get(rule.id) ?? 0) + e.durationMinutes);
    if (e.projectId) {
      projectMinutes.set(e.projectId, (projectMinutes.get(e.projectId) ?? 0) + e.durationMinutes);
    }
  }

  // The first id met with the strictly largest sum; a deleted project means none.
  let topId: string | null = null;
  let topMinutes = 0;
  for (const [id, mins] of projectMinutes) {
    if (mins > topMinutes) {
      topId = id;
      topMinutes = mins;
    }
  }
  const top = topId === null ? undefined : projects.find((p) => p.id === topId);

  const summary = SUMMARY_ORDER.map((id) => {
    const rule = CLASS_RULES.find((r) => r.id === id)!;
    return {
      id,
      label: rule.label,
      mins: classMinutes.get(id) ?? 0,
      color: rule.color,
      bg: rule.bg,
    };
  })
    .filter((row) => row.mins > 0)
    .sort((a, b) => b.mins - a.mins);

  return { summary, topProject: top ? { name: top.name, mins: topMinutes } : null };
}
