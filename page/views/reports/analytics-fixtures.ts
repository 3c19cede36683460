// A believable recorded history for the analytics view's benchmark, browser
// tests and screenshots. Imports types only, so browser tests can load it as is.
import type { ContextSwitch, Project, SyncedReport, TimeEntry } from '../../store/records';

const WINDOWS: Array<[string, string, TimeEntry['category']]> = [
  ['Visual Studio Code', 'analytics-view.tsx — ostrev', 'development'],
  ['Google Chrome', 'Pull request #42 - GitHub - Google Chrome', 'productivity'],
  ['Figma', 'Sklep — ekrany koszyka', 'design'],
  ['Slack', '#zespol', 'communication'],
  ['Firefox', 'Intl.DateTimeFormat - MDN Web Docs - Mozilla Firefox', 'research'],
  ['Visual Studio Code', 'heat-map-model.ts — ostrev', 'development'],
  ['Google Chrome', '(3) Skrzynka odbiorcza - Gmail - Google Chrome', 'research'],
  ['Microsoft Teams', 'Spotkanie: planowanie sprintu', 'communication'],
  ['Notion', 'Plan sprintu', 'productivity'],
  ['Brave', 'Przerwa - YouTube - Brave', 'break'],
  ['Terminal', 'npm run bench', 'other'],
];

export const HISTORY_PROJECTS: Project[] = [
  ['p_1', 'Sklep internetowy', 'bg-blue-500', 150],
  ['p_2', 'Aplikacja mobilna', 'bg-emerald-500', 180],
  ['p_3', 'Wewnętrzny', 'bg-zinc-900 dark:bg-zinc-100', 0],
].map(([id, name, color, rate]) => ({
  id: id as string,
  name: name as string,
  client: '',
  clientId: '',
  color: color as string,
  phases: [],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
  hourlyRate: rate as number,
}));

const iso = (ms: number) => new Date(ms).toISOString();

/** `count` entries of one local day from 07:00 on, newest first, as the store keeps them. */
export function dayOfEntries(day: Date, count: number, seed = 0, until?: number): TimeEntry[] {
  const out: TimeEntry[] = [];
  let t = new Date(day.getFullYear(), day.getMonth(), day.getDate(), 7, 0).getTime();
  for (let i = 0; i < count; i++) {
    const k = i + seed;
    const minutes = 1 + ((k * 7) % 4);
    if (until !== undefined && t + minutes * 60_000 > until) break;
    const focus = k % 97 === 50;
    const [application, windowTitle, category] = focus
      ? ['Deep Work', 'Sesja skupienia', 'work' as const]
      : WINDOWS[(k * 5 + (k >> 3)) % WINDOWS.length];
    const length = focus ? 25 : minutes;
    const e: TimeEntry = {
      id: `t_${t}_${k.toString(36)}`,
      startTime: iso(t),
      endTime: iso(t + length * 60_000),
      durationMinutes: length,
      application,
      windowTitle,
      category,
      status: focus ? 'idle' : 'active',
      isBillable: !focus && category !== 'break' && k % 6 !== 0,
      userVerified: false,
    };
    if (!focus && category !== 'break' && k % 4 !== 0) e.projectId = `p_${(k % 3) + 1}`;
    out.push(e);
    t += length * 60_000 + 20_000;
  }
  return out.reverse();
}

/** `days` archived working days before `now` (weekends skipped), newest first. */
export function archivedHistory(now: Date, days: number, perDay: number): SyncedReport[] {
  const out: SyncedReport[] = [];
  for (let back = 1; out.length < days; back++) {
    const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() - back);
    if (day.getDay() === 0 || day.getDay() === 6) continue;
    const entries = dayOfEntries(day, perDay, out.length * 13);
    const close = new Date(day.getFullYear(), day.getMonth(), day.getDate(), 18, 0).getTime();
    out.push({
      date: iso(close),
      totalSeconds: entries.reduce((s, e) => s + e.durationMinutes * 60, 0),
      estimatedEarnings: 0,
      entries,
    });
  }
  return out;
}

/** Switches among the live entries' applications, newest first, `every` ms apart before `now`. */
export function switchesBefore(now: number, count: number, every: number): ContextSwitch[] {
  const apps = ['Visual Studio Code', 'Google Chrome', 'Slack', 'Visual Studio Code', 'Figma'];
  return Array.from({ length: count }, (_, i) => ({
    id: `cs_${now - i * every}_${i.toString(36)}`,
    timestamp: iso(now - (i + 1) * every),
    fromApp: apps[(i + 1) % apps.length],
    toApp: apps[i % apps.length],
  }));
}
