import { buildClient, buildEntry, buildProject, buildReport } from '../../testing/builders';
import { toCsv } from './csv';
import {
  buildTimesheet,
  CSV_FIELDS,
  csvRecords,
  hoursMinutes,
  localMonthKey,
  monthEntries,
  pdfTable,
  timesheetFileName,
} from './timesheet-model';

const client = buildClient({ id: 'c1', name: 'Żółw Sp. z o.o.' });
const projects = [
  buildProject({ id: 'p_a', name: 'Łódź', clientId: 'c1' }),
  buildProject({ id: 'p_b', name: 'Sklep', clientId: 'c1' }),
  buildProject({ id: 'p_other', name: 'Obcy', clientId: 'c2' }),
];
const at = (id: string, startTime: string, fields = {}) =>
  buildEntry({ id, startTime, endTime: startTime, projectId: 'p_a', ...fields });

describe('monthEntries', () => {
  // Europe/Warsaw: UTC+1 in winter, UTC+2 from 30 March 2025.
  const live = [
    at('march-first-local', '2025-02-28T23:30:00.000Z'),
    at('feb-last-local', '2025-02-28T22:59:59.999Z'),
    at('april-first-local', '2025-03-31T22:30:00.000Z'),
    at('march-last-local', '2025-03-31T21:59:59.999Z'),
    at('other-client', '2025-03-10T10:00:00.000Z', { projectId: 'p_other' }),
    at('no-project', '2025-03-10T10:00:00.000Z', { projectId: undefined }),
    at('project-chosen-none', '2025-03-10T10:00:00.000Z', { projectId: '' }),
    at('second-project', '2025-03-03T10:00:00.000Z', { projectId: 'p_b' }),
  ];
  const archive = [
    buildReport({
      entries: [
        at('archived-10th', '2025-03-10T09:00:00.000Z'),
        at('march-first-local', '2025-02-28T23:30:00.000Z'),
      ],
    }),
    buildReport({ entries: [at('archived-feb', '2025-02-10T09:00:00.000Z')] }),
  ];
  const src = { projects, entries: live, syncedReports: archive };

  it('takes the local month, live entries first in their order, then archived days, each id once', () => {
    expect(monthEntries(client, src, '2025-03').map((e) => e.id)).toEqual([
      'march-first-local',
      'march-last-local',
      'second-project',
      'archived-10th',
    ]);
  });

  it.each<[string, string[]]>([
    ['2025-02', ['feb-last-local', 'archived-feb']],
    ['2025-04', ['april-first-local']],
    ['2025-05', []],
    ['', []],
  ])('month %s', (month, ids) => {
    expect(monthEntries(client, src, month).map((e) => e.id)).toEqual(ids);
  });

  it('finds a client without projects empty', () => {
    expect(monthEntries(buildClient({ id: 'c9' }), src, '2025-03')).toEqual([]);
  });

  it('reads the picker start from the local clock', () => {
    expect(localMonthKey(new Date('2025-02-28T23:30:00.000Z'))).toBe('2025-03');
  });
});

describe('the timesheet rows and sums', () => {
  const entries = [
    at('a', '2025-03-10T08:00:00.000Z', {
      endTime: '2025-03-10T09:30:00.000Z',
      durationMinutes: 90,
      isBillable: false,
      application: 'Code',
      windowTitle: '=HYPERLINK("http://evil","x")',
    }),
    at('b', '2025-03-03T08:00:00.000Z', {
      endTime: '2025-03-03T08:45:00.000Z',
      durationMinutes: 45,
      projectId: 'p_gone',
      application: 'Chrome',
      windowTitle: 'Faktury, rozliczenia "marzec"',
      category: 'research',
    }),
  ];
  const sheet = buildTimesheet(entries, projects, 'pl-PL');

  it.each<[number, string]>([
    [90, '1h 30m'],
    [45, '0h 45m'],
    [120, '2h 0m'],
    [0, '0h 0m'],
  ])('%d minutes read %s', (m, text) => {
    expect(hoursMinutes(m)).toBe(text);
  });

  it('gives the PDF body in entry order and the two sums under the rows', () => {
    expect(pdfTable(sheet)).toEqual({
      body: [
        ['10.03.2025', 'Łódź', 'Code', '=HYPERLINK("http://evil","x")', 'Nie', '1h 30m'],
        [
          '3.03.2025',
          'Nieznany projekt',
          'Chrome',
          'Faktury, rozliczenia "marzec"',
          'Tak',
          '0h 45m',
        ],
      ],
      totals: [
        ['', '', '', '', 'SUMA:', '2h 15m'],
        ['', '', '', '', 'BILLABLE:', '0h 45m'],
      ],
    });
  });

  it('gives the CSV text from the same rows, with formulas neutralised', () => {
    expect(toCsv(CSV_FIELDS, csvRecords(sheet))).toBe(
      [
        'Data,Rozpoczecie,Zakonczenie,Projekt,Aplikacja,Zadanie,Kategoria,Billable,Czas (Minuty)',
        '10.03.2025,09:00:00,10:30:00,Łódź,Code,"\'=HYPERLINK(""http://evil"",""x"")",development,Nie,90',
        '3.03.2025,09:00:00,09:45:00,,Chrome,"Faktury, rozliczenia ""marzec""",research,Tak,45',
      ].join('\r\n'),
    );
  });

  it.each<[string, string, string]>([
    ['Nowa Firma  Sp. z o.o.', 'pdf', 'Timesheet_Nowa_Firma_Sp._z_o.o._2025-03.pdf'],
    ['Żółw\t\nŁódź', 'csv', 'Timesheet_Żółw_Łódź_2025-03.csv'],
  ])('names the file of %j', (name, ext, file) => {
    expect(timesheetFileName(buildClient({ name }), '2025-03', ext as 'pdf' | 'csv')).toBe(file);
  });
});
