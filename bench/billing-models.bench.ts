// The billing models over a year of history: 250 days of 300 entries (75,000
// entries), archived as the daily routine leaves them, and for the invoice's
// auto-fill also left live (a year never archived). Twelve projects, four of
// them the client's.
import { bench, describe } from 'vitest';
import type { TimeEntry } from '../page/store/records';
import { buildClient, buildProject } from '../page/testing/builders';
import { toCsv } from '../page/views/billing/csv';
import { autoFillItems } from '../page/views/billing/invoice-model';
import {
  buildTimesheet,
  CSV_FIELDS,
  csvRecords,
  monthEntries,
  pdfTable,
} from '../page/views/billing/timesheet-model';
import { archivedReports, DAYS, yearDay } from './year-history';

const client = buildClient({ id: 'c1', defaultHourlyRate: 150 });
const projects = Array.from({ length: 12 }, (_, i) =>
  buildProject({ id: `p_${i}`, clientId: i % 3 === 0 ? 'c1' : 'c2', billingType: 'hourly' }),
);

const day = (d: number) =>
  yearDay(d, (i) => ({
    // Now and then a title a spreadsheet would take for a formula, and quotes.
    windowTitle: i % 11 ? `okno ${i % 17}, "zakładka"` : '=HYPERLINK("http://x")',
    status: i % 13 ? 'active' : 'idle',
    isBillable: i % 4 !== 0,
    ...(i % 5 ? { projectId: `p_${(d + i) % 12}` } : {}),
  }));

const days = Array.from({ length: DAYS }, (_, d) => day(d));
const reports = archivedReports(days);
const live = days.flat().reverse();
const archived = { projects, entries: [] as TimeEntry[], syncedReports: reports };
const march = monthEntries(client, archived, '2025-03');

describe('billing views, a year of history (75,000 entries)', () => {
  bench("timesheet: one month's entries of a client among 250 archived days", () => {
    monthEntries(client, archived, '2025-03');
  });
  bench(
    `timesheet: rows, sums, PDF body and CSV text of that month (${march.length} entries)`,
    () => {
      const sheet = buildTimesheet(march, projects, 'pl-PL');
      pdfTable(sheet);
      toCsv(CSV_FIELDS, csvRecords(sheet));
    },
  );
  bench('invoice: auto-fill of a month from 250 archived days', () => {
    autoFillItems('c1', { clients: [client], ...archived }, '2025-03');
  });
  bench('invoice: auto-fill of a month from 75,000 live entries', () => {
    autoFillItems(
      'c1',
      { clients: [client], projects, entries: live, syncedReports: [] },
      '2025-03',
    );
  });
});
