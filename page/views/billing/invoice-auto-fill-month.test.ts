// The auto-fill of a month whose days were closed every evening: it bills what
// the client's timesheet of that month lists, day archive included.
import type { IdSource } from '../../store/record-ids';
import type { SyncedReport, TimeEntry } from '../../store/records';
import { buildClient, buildEntry, buildProject, buildReport } from '../../testing/builders';
import { autoFillItems } from './invoice-model';
import { roundHalfAway } from './money';
import { buildTimesheet, csvRecords, monthEntries } from './timesheet-model';

const ids: IdSource = { now: () => 1764000000000, random: () => 0.5 };
const client = buildClient({ id: 'c1', defaultHourlyRate: 150 });
const projects = [
  buildProject({ id: 'p_web', name: 'Portal „Żółw”', clientId: 'c1', hourlyRate: 182.5 }),
  buildProject({ id: 'p_api', name: 'API, integracje', clientId: 'c1' }),
  buildProject({
    id: 'p_ret',
    name: 'Opieka',
    clientId: 'c1',
    billingType: 'retainer',
    flatRateAmount: 4500,
  }),
  buildProject({ id: 'p_x', name: 'Obcy', clientId: 'c2', hourlyRate: 300 }),
];

let n = 0;
/** An entry starting at `hour` local time on day `day` of November 2026. */
const nov = (day: number, hour: number, fields: Partial<TimeEntry>) => {
  const start = new Date(2026, 10, day, hour);
  return buildEntry({
    id: `t_${++n}`,
    startTime: start.toISOString(),
    endTime: new Date(start.getTime() + 3_600_000).toISOString(),
    isBillable: true,
    status: 'active',
    ...fields,
  });
};
const working = (day: number) => ![0, 6].includes(new Date(2026, 10, day).getDay());

/** Every working day of November to the 27th, closed at 18:00 as the daily routine does. */
const closedDays: SyncedReport[] = [];
for (let day = 2; day <= 27; day++) {
  if (!working(day)) continue;
  const entries = [
    nov(day, 9, { projectId: 'p_web', durationMinutes: 52 + (day % 5) }),
    nov(day, 11, { projectId: 'p_api', durationMinutes: 37 }),
    nov(day, 13, { projectId: 'p_web', durationMinutes: 8, isBillable: false }),
    nov(day, 14, { projectId: 'p_x', durationMinutes: 90 }),
  ];
  closedDays.unshift(
    buildReport({ date: new Date(2026, 10, day, 18).toISOString(), entries: entries.reverse() }),
  );
}
// 00:30 on 1 November in Warsaw is still 31 October in UTC; it belongs to November.
const firstNight = nov(1, 0, { id: 't_night', projectId: 'p_api', durationMinutes: 25 });
closedDays.push(buildReport({ date: '2026-10-31T17:00:00.000Z', entries: [firstNight] }));
const live = [
  // Today's work, not closed yet.
  nov(30, 9, { projectId: 'p_web', durationMinutes: 41 }),
  // 00:15 on 1 December local time: the next month.
  buildEntry({ startTime: '2026-11-30T23:15:00.000Z', projectId: 'p_web', durationMinutes: 600 }),
  // Entered by hand in the timesheet and a focus session: kept out of the auto-fill.
  nov(30, 12, {
    application: 'Wpis Ręczny',
    windowTitle: 'Timesheet Entry',
    status: 'idle',
    projectId: 'p_api',
    durationMinutes: 120,
  }),
  nov(30, 15, { application: 'Deep Work', status: 'idle', isBillable: false, projectId: 'p_web' }),
  // Restored from a backup: already in the archive, counted once.
  firstNight,
];
const src = { clients: [client], projects, entries: live, syncedReports: closedDays };

describe("auto-fill of a month whose days were closed: the month's timesheet, line by line", () => {
  it('bills per project the billable tracked hours that the timesheet CSV holds', () => {
    const csv = csvRecords(buildTimesheet(monthEntries(client, src, '2026-11'), projects));
    const minutes = new Map<string, number>();
    for (const r of csv) {
      if (r.Billable !== 'Tak' || r.Aplikacja === 'Wpis Ręczny') continue;
      const name = String(r.Projekt);
      minutes.set(name, (minutes.get(name) ?? 0) + Number(r['Czas (Minuty)']));
    }
    const fromCsv = [...minutes].map(([name, m]) => [name, roundHalfAway(m / 60, 2)]);
    const items = autoFillItems('c1', src, '2026-11', ids);
    const hourly = items.filter((it) => it.description.startsWith('Usługi'));
    const billed = hourly.map((it) => [
      / - (.*) \(za listopad 2026\)$/.exec(it.description)![1],
      it.quantity,
    ]);
    expect(billed).toEqual(fromCsv);
    // 20 closed working days, the first night and today, as the month holds them.
    expect(billed).toEqual([
      ['Portal „Żółw”', 18.68],
      ['API, integracje', 12.75],
    ]);
    expect(items.map((it) => [it.description, it.unitPrice, it.netAmount])).toEqual([
      ['Usługi (Time & Material, 18.68h) - Portal „Żółw” (za listopad 2026)', 182.5, 3409.1],
      ['Usługi (Time & Material, 12.75h) - API, integracje (za listopad 2026)', 150, 1912.5],
      ['Abonament (Retainer): Opieka (za listopad 2026)', 4500, 4500],
    ]);
  });

  it.each<[string, string, string[]]>([
    [
      'the month before holds only the retainer',
      '2026-10',
      ['Abonament (Retainer): Opieka (za październik 2026)'],
    ],
    [
      'the next month holds the night of 1 December',
      '2026-12',
      [
        'Usługi (Time & Material, 10h) - Portal „Żółw” (za grudzień 2026)',
        'Abonament (Retainer): Opieka (za grudzień 2026)',
      ],
    ],
  ])('%s', (_name, period, lines) => {
    expect(autoFillItems('c1', src, period, ids).map((it) => it.description)).toEqual(lines);
  });
});
