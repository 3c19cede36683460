// Small builders for the timeline's tests, benchmarks and browser fixtures.
import type { Project, TimeEntry } from '../../store/records';

let seq = 0;

/** An entry with sensible defaults; `at` is minutes after 08:00 UTC on 2025-03-07. */
export function entry(fields: Partial<TimeEntry> & { at?: number } = {}): TimeEntry {
  const { at = seq * 10, ...rest } = fields;
  seq += 1;
  const start = Date.UTC(2025, 2, 7, 8, 0) + at * 60_000;
  const minutes = rest.durationMinutes ?? 5;
  return {
    id: `t_${start}_${seq.toString(36)}`,
    startTime: new Date(start).toISOString(),
    endTime: new Date(start + minutes * 60_000).toISOString(),
    durationMinutes: minutes,
    application: 'Code',
    windowTitle: 'main.ts',
    category: 'development',
    status: 'active',
    isBillable: true,
    userVerified: false,
    ...rest,
  };
}

/** Entries given oldest first, returned in store order (newest first). */
export function newestFirst(...oldestFirst: TimeEntry[]): TimeEntry[] {
  return oldestFirst.slice().reverse();
}

export function project(fields: Partial<Project> & { id: string }): Project {
  return {
    name: fields.id.toUpperCase(),
    client: '',
    clientId: '',
    color: 'bg-blue-500',
    phases: [],
    billingType: 'hourly',
    status: 'active',
    keywords: [],
    ...fields,
  };
}

const APPS: Array<[string, string, TimeEntry['category']]> = [
  ['Visual Studio Code', 'timeline-view.tsx — sklep', 'development'],
  ['Figma', 'Sklep — ekrany koszyka', 'design'],
  ['Slack', '#zespol', 'communication'],
  ['Google Chrome', 'MDN — Intl.DateTimeFormat', 'research'],
  ['Adobe Photoshop', 'baner.psd', 'design'],
  ['Notion', 'Plan sprintu', 'productivity'],
  ['YouTube', 'Przerwa', 'break'],
];

/** A long, varied day: `count` entries, newest first, some grouped by project. */
export function busyDay(count: number, projectIds: string[] = []): TimeEntry[] {
  const out: TimeEntry[] = [];
  const dayStart = Date.UTC(2025, 2, 7, 6, 0);
  let t = dayStart;
  // Keeps the whole list within one working day, however many entries.
  const spread = Math.max(1, Math.floor(600 / count) * 2 - 1);
  for (let i = 0; i < count; i++) {
    const [application, windowTitle, category] = APPS[(i * 5 + (i >> 2)) % APPS.length];
    const minutes = 1 + ((i * 7) % spread);
    const projectId =
      projectIds.length > 0 && category !== 'break' && i % 3 !== 0
        ? projectIds[Math.floor(i / 4) % projectIds.length]
        : undefined;
    const e: TimeEntry = {
      id: `t_${t}_${i.toString(36)}`,
      startTime: new Date(t).toISOString(),
      endTime: new Date(t + minutes * 60_000).toISOString(),
      durationMinutes: minutes,
      application,
      windowTitle: `${windowTitle} (${i + 1})`,
      category,
      status: 'active',
      isBillable: category !== 'break' && i % 5 !== 0,
      userVerified: i % 4 === 0,
    };
    if (projectId) e.projectId = projectId;
    out.push(e);
    t += minutes * 60_000 + 30_000;
  }
  return out.reverse();
}
