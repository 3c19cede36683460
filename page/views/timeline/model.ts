// The timeline's figures and list, worked out from plain records so that the
// components only draw them and the tests can check them as tables.
import type { ActiveEvent, Project, Tag, Task, TimeEntry } from '../../store/records';

export interface WorkCluster {
  id: string;
  projectId?: string;
  category: string;
  durationMinutes: number;
  /** Oldest first, in the order the grouping met them. */
  entries: TimeEntry[];
  applications: string[];
  isPrivate: boolean;
}

export type TimelineItem =
  { type: 'entry'; item: TimeEntry } | { type: 'cluster'; item: WorkCluster };

/** The billable-only filter narrows the timeline list only, never the figures. */
export function filterEntries(
  entries: readonly TimeEntry[],
  showOnlyBillable: boolean,
): readonly TimeEntry[] {
  return showOnlyBillable ? entries.filter((e) => e.isBillable === true) : entries;
}

/** The empty text means the user set the entry to no project. */
export function hasProject(projectId: string | undefined): projectId is string {
  return projectId !== undefined && projectId !== '';
}

/** Whether the two entries fold into one cluster card when they are neighbours. */
export function joinsGroup(entry: TimeEntry, first: TimeEntry): boolean {
  const mine = hasProject(entry.projectId);
  const theirs = hasProject(first.projectId);
  if (mine && theirs) return entry.projectId === first.projectId;
  if (!mine && !theirs) return entry.category === first.category;
  return false;
}

/** The item of one group of neighbouring entries, given oldest first. */
export function groupItem(group: TimeEntry[]): TimelineItem {
  if (group.length === 1) return { type: 'entry', item: group[0] };
  const first = group[0];
  const applications: string[] = [];
  let durationMinutes = 0;
  for (const e of group) {
    durationMinutes += e.durationMinutes;
    if (!applications.includes(e.application)) applications.push(e.application);
  }
  const cluster: WorkCluster = {
    id: 'cluster_' + first.id,
    category: first.category,
    durationMinutes,
    entries: group,
    applications,
    isPrivate: first.category === 'untracked',
  };
  if (first.projectId !== undefined) cluster.projectId = first.projectId;
  return { type: 'cluster', item: cluster };
}

/**
 * The timeline list, newest first. With clusters on, neighbouring entries of
 * one project (or, without a project, of one category) are walked oldest to
 * newest in the order of `entries` and folded into one card.
 */
export function buildTimeline(entries: readonly TimeEntry[], clustersOn: boolean): TimelineItem[] {
  if (!clustersOn) return entries.map((item) => ({ type: 'entry', item }));
  const out: TimelineItem[] = [];
  let group: TimeEntry[] = [];
  for (let i = entries.length - 1; i >= 0; i--) {
    const entry = entries[i];
    if (group.length > 0 && joinsGroup(entry, group[0])) {
      group.push(entry);
      continue;
    }
    if (group.length > 0) out.push(groupItem(group));
    group = [entry];
  }
  if (group.length > 0) out.push(groupItem(group));
  return out.reverse();
}

export interface EntrySums {
  /** Seconds of entries marked billable. */
  billableSeconds: number;
  /** Seconds of entries not marked billable (absent flag included). */
  privateSeconds: number;
  /** Entries explicitly marked not billable. */
  nonBillableCount: number;
}

export function entrySums(entries: readonly TimeEntry[]): EntrySums {
  let billableSeconds = 0;
  let privateSeconds = 0;
  let nonBillableCount = 0;
  for (const e of entries) {
    if (e.isBillable === true) billableSeconds += e.durationMinutes * 60;
    else privateSeconds += e.durationMinutes * 60;
    if (e.isBillable === false) nonBillableCount += 1;
  }
  return { billableSeconds, privateSeconds, nonBillableCount };
}

/** Billable share of today's counted time, capped at 100 (the entries may span several days). */
export function billablePercent(billableSeconds: number, totalSecondsToday: number): number {
  if (totalSecondsToday <= 0) return 0;
  return Math.round(Math.min(100, (billableSeconds / totalSecondsToday) * 100));
}

/** Two decimals, halves away from zero, without the binary drift of toFixed (1.005 → 1.01). */
export function toAmountText(value: number): string {
  if (!Number.isFinite(value)) return '0.00';
  const cents = Math.round(Math.abs(Number((value * 100).toPrecision(15))));
  const text = (cents / 100).toFixed(2);
  return value < 0 && cents !== 0 ? '-' + text : text;
}

export function earningsAmount(seconds: number, hourlyRate: number): string {
  return toAmountText((seconds / 3600) * hourlyRate);
}

/** How the cards mark an amount by the currency setting. */
export function currencyAmountText(amount: string, currency: string): string {
  switch (currency) {
    case 'USD':
      return '$' + amount;
    case 'EUR':
      return '€' + amount;
    case 'GBP':
      return '£' + amount;
    case 'PLN':
      return amount + ' zł';
    default:
      return amount;
  }
}

export function earningsText(seconds: number, hourlyRate: number, currency: string): string {
  return currencyAmountText(earningsAmount(seconds, hourlyRate), currency);
}

/** The rate field: an empty or unreadable field stores 0. */
export function rateFromField(text: string): number {
  if (text.trim() === '') return 0;
  const n = Number(text);
  return Number.isFinite(n) ? n : 0;
}

export const CURRENCY_MAX_LENGTH = 4;

export function currencyFromField(text: string): string {
  return text.slice(0, CURRENCY_MAX_LENGTH).toUpperCase();
}

export interface LiveCardTexts {
  application: string;
  windowTitle: string;
}

export function lastRecordedTexts(activeEvent: ActiveEvent | null | undefined): LiveCardTexts {
  if (!activeEvent) {
    return {
      application: 'Oczekiwanie na agenta...',
      windowTitle: 'Przełącz się do innej aplikacji',
    };
  }
  return { application: activeEvent.application, windowTitle: activeEvent.windowTitle };
}

/** Entry and cluster cards: "1h 35m", "45m", "2h 0m". */
export function cardDurationText(minutes: number): string {
  const h = Math.floor(minutes / 60);
  return (h > 0 ? `${h}h ` : '') + `${minutes % 60}m`;
}

/** Day-summary lines always show the hours: "0h 5m". */
export function summaryDurationText(minutes: number): string {
  return `${Math.floor(minutes / 60)}h ${minutes % 60}m`;
}

const clockFormat = new Intl.DateTimeFormat('pl-PL', { hour: '2-digit', minute: '2-digit' });

/** A time text is shown as local hour and minute; any other text as it stands. */
export function timePointText(text: string): string {
  if (!text.includes('T')) return text;
  const ms = Date.parse(text);
  return Number.isNaN(ms) ? text : clockFormat.format(ms);
}

export function timeRangeText(start: string, end: string): string {
  return `${timePointText(start)} - ${timePointText(end)}`;
}

/**
 * What the delete buttons say to a screen reader, among many alike: the entry's
 * title and times. A private entry is named as its card shows it, keeping its
 * window title hidden.
 */
export function deleteEntryName(entry: TimeEntry, member = false): string {
  const what =
    entry.category === 'untracked' && !member
      ? 'Czas Niekodowany (Prywatny)'
      : entry.windowTitle.trim() || entry.application;
  const label = member ? 'Usuń składową' : 'Usuń wpis';
  return `${label}: ${what}, ${timeRangeText(entry.startTime, entry.endTime)}`;
}

const BADGES: Record<string, string> = {
  'Adobe Photoshop': 'ps',
  Figma: 'fg',
  Slack: 'sl',
  'Adobe Illustrator': 'ai',
};

export function appBadge(application: string): string {
  return Object.prototype.hasOwnProperty.call(BADGES, application) ? BADGES[application] : 'app';
}

export function findProject(
  projects: readonly Project[],
  projectId: string | undefined,
): Project | undefined {
  if (!hasProject(projectId)) return undefined;
  return projects.find((p) => p.id === projectId);
}

export interface SelectOption {
  value: string;
  label: string;
}

export function projectOptions(projects: readonly Project[]): SelectOption[] {
  return [
    { value: '', label: '-- Bez projektu --' },
    ...projects.map((p) => ({ value: p.id, label: p.client ? `${p.name} (${p.client})` : p.name })),
  ];
}

export function phaseOptions(project: Project | undefined): SelectOption[] {
  if (!project || project.phases.length === 0) return [];
  return project.phases.map((name, i) => ({ value: String(i), label: `${i + 1}. ${name}` }));
}

/** The task line of an entry card; tasks live only in memory, so old ids read as unknown. */
export function entryTaskText(tasks: readonly Task[], taskId: string): string {
  const task = tasks.find((t) => t.id === taskId);
  return 'Zadanie: ' + (task ? task.title : 'Nieznane zadanie');
}

export function clusterTaskText(tasks: readonly Task[], taskId: string | undefined): string {
  const task = taskId === undefined ? undefined : tasks.find((t) => t.id === taskId);
  return 'Zad: ' + (task ? task.title : '');
}

/** Chips for the tag ids that name a known tag, in the entry's order. */
export function tagChips(tags: readonly Tag[], ids: readonly string[] | undefined): string[] {
  if (!ids || ids.length === 0) return [];
  const out: string[] = [];
  for (const id of ids) {
    const tag = tags.find((t) => t.id === id);
    if (tag) out.push('#' + tag.name);
  }
  return out;
}

export function isFullyVerified(cluster: WorkCluster): boolean {
  return cluster.entries.every((e) => e.userVerified);
}

export function clusterRangeText(cluster: WorkCluster): string {
  const first = cluster.entries[0];
  const last = cluster.entries[cluster.entries.length - 1];
  return timeRangeText(first.startTime, last.endTime);
}

export interface ApplicationLine {
  application: string;
  minutes: number;
  billable: boolean;
}

/**
 * Minutes per application for the day summary, most first; equal minutes
 * keep the order of first occurrence in `entries` (newest first), whose
 * first entry of an application also gives its billable mark.
 */
export function applicationLines(entries: readonly TimeEntry[]): ApplicationLine[] {
  const byApp = new Map<string, ApplicationLine>();
  for (const e of entries) {
    const line = byApp.get(e.application);
    if (line) line.minutes += e.durationMinutes;
    else
      byApp.set(e.application, {
        application: e.application,
        minutes: e.durationMinutes,
        billable: e.isBillable === true,
      });
  }
  return Array.from(byApp.values()).sort((a, b) => b.minutes - a.minutes);
}
