// The clients view in the built page: the editor and list against the stored
// document, and the monthly timesheet as a real PDF and CSV download.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { eventually, launch } from './harness.mjs';
import { storedState } from './shell-helpers.mjs';
import { codeEntry } from './fixtures.mjs';
import {
  captureDownload,
  collectDialogs,
  heavyLoaded,
  openView,
  pdfChunks,
  pdffonts,
  pdfinfo,
  pdfPages,
  pdftotext,
  requestedScripts,
  settledTheme,
  shot,
} from './billing-helpers.mjs';

const client = {
  id: 'c1',
  name: 'Żółw  Łódź Sp. z o.o.',
  nip: '525-000-00-00',
  address: 'ul. Świętokrzyska 1, Gdańsk',
  email: 'biuro@zolw.pl',
  defaultHourlyRate: 150,
  defaultCurrency: 'PLN',
};
const project = (id, name, clientId) => ({
  id,
  name,
  client: '',
  clientId,
  color: 'bg-blue-500',
  phases: [],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
});
const projects = [project('p_1', 'Sklep źródłowy', 'c1'), project('p_2', 'Inny', 'c2')];
// Warsaw time: 1 March 00:30 is still 28 February in UTC.
const live = [
  codeEntry({
    id: 't_a',
    startTime: '2025-02-28T23:30:00.000Z',
    endTime: '2025-03-01T01:00:00.000Z',
    durationMinutes: 90,
    isBillable: false,
    projectId: 'p_1',
    windowTitle: '=HYPERLINK("http://x","Kliknij")',
  }),
  codeEntry({ id: 't_other', startTime: '2025-03-05T08:00:00.000Z', projectId: 'p_2' }),
];
const archived = [
  codeEntry({
    id: 't_b',
    startTime: '2025-03-10T08:00:00.000Z',
    endTime: '2025-03-10T08:45:00.000Z',
    durationMinutes: 45,
    projectId: 'p_1',
    application: 'Chrome',
    windowTitle: 'Zażółć gęślą jaźń, "cytat"',
    category: 'research',
  }),
];
const state = {
  clients: [client],
  projects,
  entries: live,
  syncedReports: [
    {
      date: '2025-03-10T17:00:00.000Z',
      totalSeconds: 2700,
      estimatedEarnings: 0,
      entries: archived,
    },
  ],
};

const row = (page, name) => page.getByTestId('client-row').filter({ hasText: name });

test('the editor adds, edits and deletes clients in the stored document', async () => {
  const b = await launch();
  try {
    await openView(b, 'clients', { clients: [] });
    const p = b.page;
    await p.getByText('Baza klientów jest pusta').waitFor();
    await p.getByRole('button', { name: '+ Dodaj Klienta' }).click();
    await p.getByText('Nowy Klient').waitFor();
    assert.equal(await p.getByRole('button', { name: '+ Dodaj Klienta' }).count(), 0);
    await p.getByLabel('Nazwa Firmy').fill('Nowa Firma');
    await p.getByLabel('NIP').fill('123');
    await p.getByLabel('Stawka godzinowa').fill('0');
    await p.getByLabel('Waluta').selectOption('EUR');
    await p.getByRole('button', { name: 'Zapisz', exact: true }).click();
    await row(p, 'Nowa Firma').waitFor();
    // A rate of 0 has no badge; reopening shows the field empty, and saving drops the rate.
    assert.equal(await row(p, 'Nowa Firma').getByText('/h').count(), 0);
    let saved = (await storedState(p)).clients;
    assert.equal(saved.length, 1);
    assert.equal(saved[0].defaultHourlyRate, 0);
    assert.match(saved[0].id, /^c\d+$/);
    await row(p, 'Nowa Firma').getByRole('button', { name: 'Edytuj' }).click();
    await p.getByText('Edytuj Klienta').waitFor();
    assert.equal(await p.getByLabel('Stawka godzinowa').inputValue(), '');
    assert.equal(await p.getByLabel('Waluta').inputValue(), 'EUR');
    await p.getByLabel('Adres').fill('ul. Długa 5');
    await p.getByRole('button', { name: 'Zapisz', exact: true }).click();
    await row(p, 'Adres: ul. Długa 5').waitFor();
    saved = (await storedState(p)).clients;
    assert.equal('defaultHourlyRate' in saved[0], false);
    assert.deepEqual(
      { name: saved[0].name, nip: saved[0].nip, currency: saved[0].defaultCurrency },
      { name: 'Nowa Firma', nip: '123', currency: 'EUR' },
    );
    // A second client with a rate shows its badge; "Anuluj" adds nothing.
    await p.getByRole('button', { name: '+ Dodaj Klienta' }).click();
    await p.getByLabel('Nazwa Firmy').fill('Druga');
    await p.getByLabel('Stawka godzinowa').fill('150');
    await p.getByRole('button', { name: 'Zapisz', exact: true }).click();
    await row(p, 'Druga').getByText('150 PLN/h').waitFor();
    await p.getByRole('button', { name: '+ Dodaj Klienta' }).click();
    await p.getByLabel('Nazwa Firmy').fill('Nie zapisany');
    await p.getByRole('button', { name: 'Anuluj' }).click();
    assert.equal((await storedState(p)).clients.length, 2);
    await row(p, 'Nowa Firma').getByRole('button', { name: 'Usuń' }).click();
    await p.waitForFunction(
      () => JSON.parse(localStorage.getItem('ostrev-storage')).state.clients.length === 1,
    );
    assert.equal(await row(p, 'Nowa Firma').count(), 0);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the month picker starts at the local month and an empty month alerts', async () => {
  const b = await launch();
  try {
    const alerts = collectDialogs(b.page);
    await openView(b, 'clients', state);
    const p = b.page;
    const expected = await p.evaluate(() => {
      const d = new Date();
      return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}`;
    });
    assert.equal(await p.getByLabel('Miesiąc:').inputValue(), expected);
    await p.getByLabel('Miesiąc:').fill('2025-04');
    await row(p, 'Żółw').getByRole('button', { name: 'CSV' }).click();
    await row(p, 'Żółw').getByRole('button', { name: 'PDF' }).click();
    const message = 'Brak zarejestrowanych wpisów dla tego klienta w wybranym miesiącu.';
    await eventually(() => alerts, [message, message], 'the two alerts');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the month timesheet as PDF and CSV, live and archived entries, Polish letters intact', async () => {
  const chunks = await pdfChunks();
  const b = await launch();
  try {
    const alerts = collectDialogs(b.page);
    const scripts = requestedScripts(b.page);
    await openView(b, 'clients', state);
    const p = b.page;
    await p.getByLabel('Miesiąc:').fill('2025-03');
    await shot(p, 'clients-light');

    const csv = await captureDownload(p, () =>
      row(p, 'Żółw').getByRole('button', { name: 'CSV' }).click(),
    );
    assert.equal(csv.name, 'Timesheet_Żółw_Łódź_Sp._z_o.o._2025-03.csv');
    const expectedCsv = [
      'Data,Rozpoczecie,Zakonczenie,Projekt,Aplikacja,Zadanie,Kategoria,Billable,Czas (Minuty)',
      '1.03.2025,00:30:00,02:00:00,Sklep źródłowy,Code,"\'=HYPERLINK(""http://x"",""Kliknij"")",development,Nie,90',
      '10.03.2025,09:00:00,09:45:00,Sklep źródłowy,Chrome,"Zażółć gęślą jaźń, ""cytat""",research,Tak,45',
    ].join('\r\n');
    assert.equal(csv.bytes.toString('hex'), Buffer.from(expectedCsv, 'utf8').toString('hex'));

    // The PDF writer, its tables and the fonts come only with the first PDF.
    assert.deepEqual(heavyLoaded(chunks, scripts), []);
    const pdf = await captureDownload(p, () =>
      row(p, 'Żółw').getByRole('button', { name: 'PDF' }).click(),
    );
    assert.equal(pdf.name, 'Timesheet_Żółw_Łódź_Sp._z_o.o._2025-03.pdf');
    assert.deepEqual(heavyLoaded(chunks, scripts), ['font', 'tables', 'writer']);
    const info = pdfinfo(pdf.path);
    assert.match(info, /Pages:\s+1\n/);
    assert.match(info, /Page size:\s+595\.2\d x 841\.8\d pts \(A4\)/);
    assert.match(pdffonts(pdf.path), /DejaVuSans/);
    const text = pdftotext(pdf.path);
    const today = await p.evaluate(() => new Date().toLocaleDateString());
    for (const line of [
      'Timesheet: Żółw Łódź Sp. z o.o.',
      'Miesiac: 2025-03',
      `Data wygenerowania: ${today}`,
    ]) {
      assert.ok(text.includes(line), `missing ${line} in\n${text}`);
    }
    const compact = text.replace(/\s+/g, ' ');
    for (const part of [
      'Data Projekt Aplikacja Zadanie/Tytul Billable Czas',
      '1.03.2025 Sklep źródłowy Code',
      'Nie 1h 30m',
      '10.03.2025 Sklep źródłowy Chrome Zażółć gęślą jaźń, "cytat" Tak 0h 45m',
      'SUMA: 2h 15m',
      'BILLABLE: 0h 45m',
    ]) {
      assert.ok(compact.includes(part), `missing ${part} in\n${text}`);
    }
    assert.equal(compact.includes('Inny'), false);
    await pdfPages(pdf.path, 'timesheet');
    assert.deepEqual(alerts, []);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the download keeps the client name as written, only unsafe characters replaced', async () => {
  const named = (id, name) => ({ ...client, id, name });
  const clients = [
    named('c_m', 'Müller & Söhne Außenhandel GmbH'),
    named('c_z', 'Przędzalnia Łódź-Bałuty „Żółw” Sp. z o.o.'),
    named('c_x', 'A/B: "C" <D>?'),
  ];
  const ids = clients.map((c) => c.id);
  const b = await launch();
  try {
    await openView(b, 'clients', {
      clients,
      projects: ids.map((id) => project(`p_${id}`, `Projekt ${id}`, id)),
      entries: ids.map((id) =>
        codeEntry({ id: `t_${id}`, startTime: '2025-03-10T08:00:00.000Z', projectId: `p_${id}` }),
      ),
      syncedReports: [],
    });
    const p = b.page;
    await p.getByLabel('Miesiąc:').fill('2025-03');
    for (const [name, file] of [
      ['Müller', 'Timesheet_Müller_&_Söhne_Außenhandel_GmbH_2025-03.csv'],
      ['Przędzalnia', 'Timesheet_Przędzalnia_Łódź-Bałuty_„Żółw”_Sp._z_o.o._2025-03.csv'],
      ['A/B', 'Timesheet_A_B___C___D___2025-03.csv'],
    ]) {
      const csv = await captureDownload(p, () =>
        row(p, name).getByRole('button', { name: 'CSV' }).click(),
      );
      assert.equal(csv.name, file);
    }
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the clients view in the dark theme', async () => {
  const b = await launch();
  try {
    await openView(b, 'clients', { ...state, isDarkMode: true });
    await b.page.getByRole('button', { name: '+ Dodaj Klienta' }).click();
    await b.page.getByLabel('Nazwa Firmy').fill('Nowa');
    await settledTheme(b.page);
    await shot(b.page, 'clients-dark-editor');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
