// The projects list: search, labels, time per project and phase, and the
// budget block with its forecast. Pure functions over the store's records.
import type { Project, SyncedReport, TimeEntry } from '../../store/records';
import { localDayKey } from '../../store/time-helpers';

const STATUS_LABELS: Record<string, string> = {
  active: '🟢 Aktywny',
  paused: '🟡 Wstrzymany',
  completed: '🔵 Zakończony',
  archived: '⚫ Zarchiwizowany',
};

export function statusLabel(status: string | undefined): string {
  return (status !== undefined && STATUS_LABELS[status]) || STATUS_LABELS.active!;
}

export function billingLabel(billingType: string | undefined): string {
  if (billingType === 'flat') return 'Ryczałt';
  if (billingType === 'retainer') return 'Retainer';
  return 'Godzinowy';
}

/** Projects in store order whose name or client holds the search text, case aside. */
export function filterProjects(projects: Project[], search: string): Project[] {
  const needle = search.toLowerCase();
  if (needle === '') return projects;
  return projects.filter(
    (p) =>
      (p.name ?? '').toLowerCase().includes(needle) ||
      (p.client ?? '').toLowerCase().includes(needle),
  );
}

/** One project's time, live and archived together. */
export interface ProjectTime {
  minutes: number;
  /** Phase index → minutes. */
  phaseMinutes: Map<number, number>;
  /** Distinct local days with an entry of more than 0 minutes. */
  workDays: number;
}

const EMPTY_TIME: ProjectTime = { minutes: 0, phaseMinutes: new Map(), workDays: 0 };

export function timeOf(times: Map<string, ProjectTime>, id: string): ProjectTime {
  return times.get(id) ?? EMPTY_TIME;
}

/** Every project's time in one pass over the live entries and every archived day. */
export function projectTimes(
  entries: readonly TimeEntry[],
  reports: readonly SyncedReport[],
): Map<string, ProjectTime> {
  const times = new Map<string, ProjectTime & { days: Set<string> }>();
  const add = (e: TimeEntry) => {
    if (!e.projectId) return;
    let t = times.get(e.projectId);
    if (!t) {
      t = { minutes: 0, phaseMinutes: new Map(), workDays: 0, days: new Set() };
      times.set(e.projectId, t);
    }
    const minutes = e.durationMinutes || 0;
    t.minutes += minutes;
    if (e.phaseIdx !== undefined)
      t.phaseMinutes.set(e.phaseIdx, (t.phaseMinutes.get(e.phaseIdx) ?? 0) + minutes);
    if (minutes > 0) t.days.add(localDayKey(e.startTime));
  };
  for (const e of entries) add(e);
  for (const r of reports) for (const e of r.entries ?? []) add(e);
  for (const t of times.values()) t.workDays = t.days.size;
  return times;
}

export type BudgetTone = 'over' | 'warning' | 'normal';

export interface BudgetBlock {
  caption: string;
  status: string;
  tone: BudgetTone;
  /** Width of the bar in percent, 0 to 100. */
  percent: number;
  note: string;
  /** Two sentences separated by a line break; absent when no forecast is made. */
  forecast?: string;
}

const oneDecimal = (n: number) => n.toFixed(1);

/** The budget block, or null when the project has no budget (absent or 0). */
export function budgetBlock(
  budgetHours: number | undefined,
  time: ProjectTime,
): BudgetBlock | null {
  if (budgetHours === undefined || budgetHours === 0 || !Number.isFinite(budgetHours)) return null;
  const budget = budgetHours * 60;
  const used = time.minutes;
  const over = used > budget;
  const percent = Math.min(100, Math.round((used / budget) * 100));
  const tone: BudgetTone = over ? 'over' : percent >= 90 ? 'warning' : 'normal';
  const caption = `Budżet: ${budgetHours}h`;
  if (over) {
    return {
      caption,
      status: `Przekroczono o ${oneDecimal((used - budget) / 60)}h`,
      tone,
      percent,
      note: 'Przekroczono założony budżet godzinowy.',
    };
  }
  const block: BudgetBlock = {
    caption,
    status: `Zużyto ${percent}%`,
    tone,
    percent,
    note: `Pozostało ${oneDecimal((budget - used) / 60)}h.`,
  };
  if (used > 0 && time.workDays > 0) {
    const average = used / time.workDays;
    const days = Math.ceil((budget - used) / average);
    block.forecast =
      `Średnio pracujesz nad nim ${oneDecimal(average / 60)}h dziennie.\n` +
      `W tym tempie projekt zakończy się za około ${days} ${days === 1 ? 'dzień' : 'dni'}.`;
  }
  return block;
}

/** `completedPhases` with the index flipped: removed when present, else appended. */
export function togglePhase(completed: readonly number[] | undefined, idx: number): number[] {
  const list = completed ?? [];
  return list.includes(idx) ? list.filter((i) => i !== idx) : [...list, idx];
}
