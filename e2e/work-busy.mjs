// A busy fixture for the work views: four projects, two clients, and a week of
// tracked and manual entries, with archived days before it.
import { workDocument, workProject } from './work-fixtures.mjs';

export const BUSY_NOW = new Date('2025-03-12T15:00:00+01:00'); // a Wednesday in Warsaw

const APPS = [
  ['Code', 'model.ts — ostrev', 'development'],
  ['Google Chrome', 'GitHub — pull request #42', 'productivity'],
  ['Figma', 'Makieta koszyka', 'design'],
  ['Slack', '#projekt-sklep', 'communication'],
  ['Google Chrome', 'YouTube', 'break'],
];

export const busyClients = [
  {
    id: 'c1',
    name: 'ACME',
    nip: '',
    address: '',
    email: '',
    defaultHourlyRate: 150,
    defaultCurrency: 'PLN',
  },
  { id: 'c2', name: 'Beta Sp. z o.o.', nip: '', address: '', email: '', defaultCurrency: 'EUR' },
];

export const busyProjects = [
  workProject('p_1', 'Sklep internetowy', {
    client: 'ACME',
    clientId: 'c1',
    color: 'bg-blue-500',
    phases: ['Analiza', 'Projektowanie', 'Wdrożenie'],
    completedPhases: [0],
    budgetHours: 40,
  }),
  workProject('p_2', 'Aplikacja mobilna', {
    client: 'Beta Sp. z o.o.',
    clientId: 'c2',
    color: 'bg-emerald-500',
    billingType: 'flat',
    flatRateAmount: 8000,
    budgetHours: 12,
  }),
  workProject('p_3', 'Strona wizytówka', {
    color: 'bg-orange-500',
    status: 'paused',
    budgetHours: 30,
  }),
  workProject('p_4', 'Wewnętrzne narzędzia', {
    color: 'bg-zinc-900 dark:bg-zinc-100',
    billingType: 'retainer',
    status: 'completed',
  }),
];

/** Entries of one local day: `n` stretches from 08:00 on, each 10 to 55 minutes. */
function dayEntries(dayStart, n, seed) {
  const out = [];
  let t = dayStart.getTime() + 8 * 3600_000;
  for (let i = 0; i < n; i++) {
    const [application, windowTitle, category] = APPS[(i + seed) % APPS.length];
    const minutes = 10 + ((i * 17 + seed * 7) % 46);
    const start = new Date(t);
    const end = new Date(t + minutes * 60_000);
    out.push({
      id: `t_${start.getTime()}_${i}`,
      startTime: start.toISOString(),
      endTime: end.toISOString(),
      durationMinutes: minutes,
      application,
      windowTitle,
      category,
      status: 'active',
      isBillable: category !== 'break',
      userVerified: i % 3 === 0,
      ...(category === 'break' ? {} : { projectId: `p_${1 + ((i + seed) % 3)}` }),
      ...(i % 4 === 0 ? { phaseIdx: i % 3 } : {}),
    });
    t = end.getTime() + ((i % 3) + 1) * 60_000;
  }
  return out;
}

const localDay = (base, offset) =>
  new Date(base.getFullYear(), base.getMonth(), base.getDate() + offset);

/** This week's days up to today live; the twenty days before archived. */
export function busyDocument(fields = {}) {
  const today = localDay(BUSY_NOW, 0);
  const entries = [];
  for (let d = -2; d <= 0; d++) entries.unshift(...dayEntries(localDay(today, d), 9, d + 5));
  const syncedReports = [];
  for (let d = -3; d >= -22; d--) {
    const day = localDay(today, d);
    if (day.getDay() === 0) continue;
    const list = dayEntries(day, 5 + ((-d * 3) % 7), -d);
    syncedReports.push({
      date: new Date(day.getTime() + 17 * 3600_000).toISOString(),
      totalSeconds: list.reduce((s, e) => s + e.durationMinutes * 60, 0),
      estimatedEarnings: 0,
      entries: list,
    });
  }
  return workDocument({
    entries,
    projects: busyProjects,
    clients: busyClients,
    syncedReports,
    ...fields,
  });
}
