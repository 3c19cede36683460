// Totals, rankings and revenue over the whole recorded history, as plain rows
// the analytics view only draws.
import type { Project, TimeEntry } from '../../store/records';
import { categoryColor, categoryLabel } from './category-tables';
import { isActive } from './entry-sets';
import { daySpan, TimeSpan } from './time-span';
import { webDomain } from './web-domain';

export interface RankingRow {
  name: string;
  /** Minutes. */
  value: number;
  color: string;
}

export interface Totals {
  totalMinutes: number;
  billableMinutes: number;
  /** Whole per cent of billable time; 0 without any time. */
  efficiency: number;
}

export interface Rankings {
  applications: RankingRow[];
  windowTitles: RankingRow[];
  categories: RankingRow[];
  projects: RankingRow[];
  domains: RankingRow[];
}

export interface Revenue {
  today: number;
  month: number;
}

export const NO_PROJECT = 'Bez projektu';

export function computeTotals(analysed: readonly TimeEntry[]): Totals {
  let total = 0;
  let billable = 0;
  for (const e of analysed) {
    if (!isActive(e)) continue;
    total += e.durationMinutes;
    if (e.isBillable === true) billable += e.durationMinutes;
  }
  const billableMinutes = Math.round(billable);
  const efficiency = total === 0 ? 0 : Math.round((billableMinutes / total) * 100);
  return { totalMinutes: total, billableMinutes, efficiency };
}

/** Sums minutes per key; a Map keeps keys in order of first appearance, which breaks ties. */
class Tally {
  readonly rows = new Map<string, RankingRow>();
  /** Adds to the key's row; false when the key is new and the caller must `open` it. */
  add(key: string, minutes: number): boolean {
    const row = this.rows.get(key);
    if (row === undefined) return false;
    row.value += minutes;
    return true;
  }
  open(key: string, minutes: number, color: string, name = key): void {
    this.rows.set(key, { name, value: minutes, color });
  }
  list(round = false): RankingRow[] {
    const out = Array.from(this.rows.values());
    if (round) for (const r of out) r.value = Math.round(r.value);
    return out;
  }
}

/** The five rankings in first-appearance order; the share list sorts them. */
export function computeRankings(
  analysed: readonly TimeEntry[],
  projects: readonly Project[],
): Rankings {
  const projectById = new Map<string, Project>();
  for (const p of projects) if (!projectById.has(p.id)) projectById.set(p.id, p);
  const apps = new Tally();
  const titles = new Tally();
  const categories = new Tally();
  const byProject = new Tally();
  const domains = new Tally();
  // A history repeats few windows many times, so each window's domain is read once.
  const domainOf = new Map<string, Map<string, string | null>>();

  for (const e of analysed) {
    if (!isActive(e)) continue;
    const minutes = e.durationMinutes;
    const { application, windowTitle, category } = e;
    if (application && !apps.add(application, minutes)) {
      apps.open(application, minutes, 'bg-indigo-500');
    }
    if (windowTitle && !titles.add(windowTitle, minutes)) {
      titles.open(windowTitle, minutes, 'bg-emerald-500');
    }
    if (!categories.add(category, minutes)) {
      categories.open(category, minutes, categoryColor(category), categoryLabel(category));
    }
    const project = e.projectId === undefined ? undefined : projectById.get(e.projectId);
    // Projects are keyed by name, so two projects of one name share a row.
    const projectKey = project ? project.name : NO_PROJECT;
    if (!byProject.add(projectKey, minutes)) {
      byProject.open(projectKey, minutes, project ? project.color : 'bg-slate-500');
    }
    let byTitle = domainOf.get(application);
    if (byTitle === undefined) domainOf.set(application, (byTitle = new Map()));
    let domain = byTitle.get(windowTitle);
    if (domain === undefined) byTitle.set(windowTitle, (domain = webDomain(e)));
    if (domain !== null && !domains.add(domain, minutes)) {
      domains.open(domain, minutes, 'bg-cyan-500');
    }
  }
  return {
    applications: apps.list(),
    windowTitles: titles.list(),
    categories: categories.list(true),
    projects: byProject.list(true),
    domains: domains.list(),
  };
}

/** Billable revenue today and this month, by each project's own rate, whole numbers. */
export function computeRevenue(
  analysed: readonly TimeEntry[],
  projects: readonly Project[],
  now: Date,
): Revenue {
  const rateById = new Map<string, number>();
  for (const p of projects) {
    if (rateById.has(p.id)) continue;
    rateById.set(p.id, typeof p.hourlyRate === 'number' ? p.hourlyRate : 0);
  }
  const day = daySpan(now);
  const month = new TimeSpan(
    new Date(now.getFullYear(), now.getMonth(), 1).getTime(),
    new Date(now.getFullYear(), now.getMonth() + 1, 1).getTime(),
  );
  let todaySum = 0;
  let monthSum = 0;
  for (const e of analysed) {
    if (!isActive(e) || e.isBillable !== true || e.projectId === undefined) continue;
    const rate = rateById.get(e.projectId);
    if (!rate) continue;
    const earned = (e.durationMinutes / 60) * rate;
    const start = e.startTime;
    if (!start.includes('T')) {
      // A bare clock time names no day, so it counts for both.
      todaySum += earned;
      monthSum += earned;
      continue;
    }
    if (day.holds(start)) todaySum += earned;
    if (month.holds(start)) monthSum += earned;
  }
  return { today: Math.round(todaySum), month: Math.round(monthSum) };
}
