// The five rankings of the analytics view. They are tallied in parts (the
// archived days once, the live day on every change) and the parts merged in
// history order, which gives the rows, their order and their colours exactly
// as one pass over the whole history would.
import type { Project, TimeEntry } from '../../store/records';
import { categoryColor, categoryLabel } from './category-tables';
import { isActive } from './entry-sets';
import { webDomain } from './web-domain';

export interface RankingRow {
  name: string;
  /** Minutes. */
  value: number;
  color: string;
}

export interface Rankings {
  applications: RankingRow[];
  windowTitles: RankingRow[];
  categories: RankingRow[];
  projects: RankingRow[];
  domains: RankingRow[];
}

export const NO_PROJECT = 'Bez projektu';

/** Minutes per key; a Map keeps keys in order of first appearance, which breaks ties. */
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
}

/**
 * Rows of the parts taken in order: a key met in an earlier part keeps its
 * place and colour, a new one follows. New row objects, so a part kept for
 * later merges is never changed.
 */
function mergeRows(tallies: readonly Tally[], round: boolean): RankingRow[] {
  const merged = new Map<string, RankingRow>();
  for (const tally of tallies) {
    for (const [key, row] of tally.rows) {
      const seen = merged.get(key);
      if (seen === undefined) merged.set(key, { ...row });
      else seen.value += row.value;
    }
  }
  const out = Array.from(merged.values());
  if (round) for (const r of out) r.value = Math.round(r.value);
  return out;
}

/** The rankings' unrounded tallies over one part of the history. */
export interface RankingsPart {
  apps: Tally;
  titles: Tally;
  categories: Tally;
  projects: Tally;
  domains: Tally;
}

export function rankingsPart(
  analysed: readonly TimeEntry[],
  projects: readonly Project[],
): RankingsPart {
  const projectById = new Map<string, Project>();
  for (const p of projects) if (!projectById.has(p.id)) projectById.set(p.id, p);
  const part: RankingsPart = {
    apps: new Tally(),
    titles: new Tally(),
    categories: new Tally(),
    projects: new Tally(),
    domains: new Tally(),
  };
  const { apps, titles, categories, domains } = part;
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
    if (!part.projects.add(projectKey, minutes)) {
      part.projects.open(projectKey, minutes, project ? project.color : 'bg-slate-500');
    }
    let byTitle = domainOf.get(application);
    if (byTitle === undefined) domainOf.set(application, (byTitle = new Map()));
    let domain = byTitle.get(windowTitle);
    if (domain === undefined) byTitle.set(windowTitle, (domain = webDomain(e)));
    if (domain !== null && !domains.add(domain, minutes)) {
      domains.open(domain, minutes, 'bg-cyan-500');
    }
  }
  return part;
}

/** The rankings of the parts in history order; the share list sorts them. */
export function mergeRankings(parts: readonly RankingsPart[]): Rankings {
  const merge = (pick: (p: RankingsPart) => Tally, round = false) =>
    mergeRows(parts.map(pick), round);
  return {
    applications: merge((p) => p.apps),
    windowTitles: merge((p) => p.titles),
    categories: merge((p) => p.categories, true),
    projects: merge((p) => p.projects, true),
    domains: merge((p) => p.domains),
  };
}

/** The five rankings in first-appearance order over one entry set. */
export function computeRankings(
  analysed: readonly TimeEntry[],
  projects: readonly Project[],
): Rankings {
  return mergeRankings([rankingsPart(analysed, projects)]);
}
