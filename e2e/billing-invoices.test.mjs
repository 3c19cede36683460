// The invoices view in the built page: the editor against the stored document,
// the seller details, and the invoice PDF as a real download.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { eventually, launch } from './harness.mjs';
import { storedState } from './shell-helpers.mjs';
import { codeEntry } from './fixtures.mjs';
import {
  captureDownload,
  collectDialogs,
  heavyLoaded,
  openView,
  pdfChunks,
  pdfimages,
  pdfinfo,
  pdfPages,
  requestedScripts,
  shot,
} from './billing-helpers.mjs';

const IDENTITY = 'anna.nowak@example.com';
const SELLER_KEY = 'ct_v2_seller_' + IDENTITY;
const seller = {
  name: 'Anna Nowak Studio',
  street: 'ul. Świętojańska 12/4',
  city: '81-368 Gdynia',
  nip: '586-100-20-30',
};
const clients = [
  {
    id: 'c1',
    name: 'Żółw Łódź Sp. z o.o.',
    nip: '525-000-00-00',
    address: 'ul. Długa 1, Gdańsk',
    email: '',
    defaultHourlyRate: 100,
    defaultCurrency: 'PLN',
  },
  { id: 'c2', name: 'Euro GmbH', nip: 'DE1', address: 'Berlin', email: '', defaultCurrency: 'EUR' },
];
const projects = [
  {
    id: 'p1',
    name: 'Sklep',
    client: '',
    clientId: 'c1',
    color: 'bg-blue-500',
    phases: [],
    hourlyRate: 150,
    billingType: 'hourly',
    status: 'active',
    keywords: [],
  },
];
const entries = [
  codeEntry({ id: 't_1', projectId: 'p1', durationMinutes: 90 }),
  codeEntry({ id: 't_2', projectId: 'p1', durationMinutes: 45 }),
  codeEntry({ id: 't_3', projectId: 'p1', durationMinutes: 600, status: 'idle' }),
];
const item = (i, fields = {}) => ({
  id: `item_${i}`,
  description: `Pozycja ${i}: wdrożenie modułu źródłowego`,
  quantity: 1.5,
  unitPrice: 200,
  netAmount: 300,
  ...fields,
});
const invoice = (fields = {}) => ({
  id: 'inv1',
  number: 'FV 1/05/26',
  clientId: 'c1',
  issueDate: '2026-05-04',
  dueDate: '2026-05-18',
  items: [
    item(1),
    item(2, { description: 'Konsultacje', quantity: 2, unitPrice: 150, netAmount: 300 }),
  ],
  netTotal: 600,
  vatRate: 23,
  grossTotal: 738,
  ksefStatus: 'unsubmitted',
  ...fields,
});
const row = (page, text) => page.getByTestId('invoice-row').filter({ hasText: text });
const stored = async (page) => (await storedState(page)).invoices;

test('the editor: auto-fill, live totals, create and edit, "Anuluj" keeps the stored invoice', async () => {
  const b = await launch();
  try {
    await openView(b, 'invoices', { clients, projects, entries, invoices: [] });
    const p = b.page;
    await p.getByText('Brak wystawionych faktur.').waitFor();
    await p.getByRole('button', { name: '+ Wystaw Fakturę' }).click();
    await p.getByText('Nowa Faktura').waitFor();
    await p.getByText('Nie podano jeszcze danych sprzedawcy').waitFor();
    await p.getByPlaceholder('FV 1/05/26').fill('FV 1/05/26');
    await p.getByRole('button', { name: '+ Dodaj pozycje recznie' }).click();
    // The entries are of March 2025; the editor starts at the month of the issue date.
    await p.getByLabel('Okres rozliczeniowy').fill('2025-03');
    await p.getByLabel('Klient').selectOption('c1');
    // The client's time replaces the line typed before.
    const items = p.getByTestId('invoice-item');
    await eventually(() => items.count(), 1, 'one auto-filled line');
    assert.equal(
      await items.first().getByPlaceholder('Opis').inputValue(),
      'Usługi (Time & Material, 2.25h) - Sklep (za marzec 2025)',
    );
    assert.equal(await items.first().getByPlaceholder('Ilość').inputValue(), '2.25');
    const totals = p.getByTestId('invoice-totals');
    const totalsText = async () => (await totals.innerText()).replace(/\s+/g, ' ');
    assert.equal(
      await totalsText(),
      'Suma Netto: 337.50 PLN VAT (23%): 77.63 PLN Suma Brutto: 415.13 PLN',
    );
    await p.getByRole('button', { name: 'Zapisz Dokument' }).click();
    await row(p, 'FV 1/05/26').waitFor();
    let saved = await stored(p);
    assert.equal(saved.length, 1);
    assert.match(saved[0].id, /^inv\d+$/);
    // The VAT of 77.625 is rounded before it is added: the stored gross is what prints.
    assert.equal(saved[0].grossTotal, 415.13);
    assert.equal(saved[0].netTotal, 337.5);
    assert.equal(saved[0].ksefStatus, 'unsubmitted');
    const today = await p.evaluate(() => {
      const d = new Date();
      return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
    });
    assert.equal(saved[0].issueDate, today);
    const text = (await row(p, 'FV 1/05/26').innerText()).replace(/\s+/g, ' ');
    for (const part of [
      'FV 1/05/26',
      'Robocza',
      `Żółw Łódź Sp. z o.o. | Data: ${today}`,
      '415.13 zł brutto',
      '337.50 zł netto',
    ]) {
      assert.ok(text.includes(part), `missing ${part} in ${text}`);
    }

    // Edit: change a quantity, then cancel; the stored invoice stays as it was.
    const before = JSON.stringify(saved);
    await row(p, 'FV 1/05/26').getByRole('button', { name: 'Edytuj' }).click();
    await p.getByText('Edytuj Fakturę').waitFor();
    await items.first().getByPlaceholder('Ilość').fill('3');
    await eventually(() => items.first().getByTestId('item-net').innerText(), '450.00 PLN');
    assert.match(await totalsText(), /Suma Brutto: 553.50 PLN/);
    // Another client in edit mode changes only the client.
    await p.getByLabel('Klient').selectOption('c2');
    assert.equal(await items.count(), 1);
    await eventually(() => items.first().getByTestId('item-net').innerText(), '450.00 EUR');
    await p.getByRole('button', { name: 'Anuluj' }).click();
    assert.equal(JSON.stringify(await stored(p)), before);

    // Edit and save keeps the status and the id.
    await row(p, 'FV 1/05/26').getByRole('button', { name: 'Edytuj' }).click();
    await items.first().getByPlaceholder('Ilość').fill('3');
    await p.getByRole('button', { name: 'Zapisz Dokument' }).click();
    await row(p, '553.50 zł').waitFor();
    saved = await stored(p);
    assert.equal(saved[0].items[0].quantity, 3);
    assert.equal(saved[0].ksefStatus, 'unsubmitted');
    await row(p, 'FV 1/05/26').getByRole('button', { name: 'Usuń' }).click();
    await p.getByText('Brak wystawionych faktur.').waitFor();
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('after "Zakończ Dzień", the auto-fill of that month still bills the closed day', async () => {
  const b = await launch();
  try {
    await openView(b, 'invoices', { clients, projects, entries, invoices: [] });
    const p = b.page;
    await p.getByTestId('end-day').click();
    await eventually(async () => (await storedState(p)).entries.length, 0, 'the day archived');
    assert.equal((await storedState(p)).syncedReports[0].entries.length, 3);
    await p.getByRole('button', { name: '+ Wystaw Fakturę' }).click();
    await p.getByLabel('Klient').selectOption('c1');
    const items = p.getByTestId('invoice-item');
    // The month of today's issue date holds none of that time.
    assert.equal(await items.count(), 0);
    await p.getByLabel('Okres rozliczeniowy').fill('2025-03');
    await eventually(() => items.count(), 1, 'the line of the closed month');
    assert.equal(
      await items.first().getByPlaceholder('Opis').inputValue(),
      'Usługi (Time & Material, 2.25h) - Sklep (za marzec 2025)',
    );
    const totals = (await p.getByTestId('invoice-totals').innerText()).replace(/\s+/g, ' ');
    assert.equal(totals, 'Suma Netto: 337.50 PLN VAT (23%): 77.63 PLN Suma Brutto: 415.13 PLN');
    await shot(p, 'invoices-period');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the seller details are kept beside the profile, and a refused write is told', async () => {
  const b = await launch();
  try {
    await openView(b, 'invoices', { clients, invoices: [invoice()] });
    const p = b.page;
    await p.getByRole('button', { name: 'Dane sprzedawcy' }).click();
    await p.getByLabel('Nazwa firmy').fill(seller.name);
    await p.getByLabel('NIP').fill(seller.nip);
    await p.getByRole('button', { name: 'Zapisz dane sprzedawcy' }).click();
    await p.getByTestId('seller-panel').waitFor({ state: 'detached' });
    const kept = JSON.parse(await p.evaluate((k) => localStorage.getItem(k), SELLER_KEY));
    assert.equal(kept.name, seller.name);
    assert.equal('seller' in (await storedState(p)), false);
    await p.getByRole('button', { name: '+ Wystaw Fakturę' }).click();
    assert.equal(await p.getByText('Nie podano jeszcze danych sprzedawcy').count(), 0);

    await p.evaluate(() => {
      const original = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key.startsWith('ct_v2_seller_')) {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        }
        return original.call(this, key, value);
      };
    });
    await p.getByRole('button', { name: 'Dane sprzedawcy' }).click();
    await p.getByLabel('Nazwa firmy').fill('Inna');
    await p.getByRole('button', { name: 'Zapisz dane sprzedawcy' }).click();
    await p
      .getByRole('alert')
      .filter({ hasText: 'Nie udało się zapisać danych sprzedawcy' })
      .waitFor();
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

/** Counts, per PDF page, the pixels of the totals box's fill (#f8fafc). */
function totalsPixelsPerPage(path) {
  const dir = mkdtempSync(join(tmpdir(), 'ostrev-ppm-'));
  execFileSync('pdftoppm', ['-r', '40', path, join(dir, 'p')]);
  return readdirSync(dir)
    .sort()
    .map((f) => {
      const data = readFileSync(join(dir, f));
      const header = data.toString('latin1', 0, 20).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
      const width = Number(header[1]);
      const start = header[0].length;
      const fill = (i) =>
        i >= start &&
        i + 2 < data.length &&
        Math.abs(data[i] - 248) <= 2 &&
        Math.abs(data[i + 1] - 250) <= 2 &&
        Math.abs(data[i + 2] - 252) <= 2;
      // Solid fill only: the pixel and those four rows above and below, so the
      // blended edges of thin lines do not count.
      let count = 0;
      for (let i = start; i < data.length; i += 3) {
        if (fill(i) && fill(i - 12 * width) && fill(i + 12 * width)) count++;
      }
      return count;
    });
}

test('the invoice PDF: A4, one page at twice the printout width, then "submitted"; its libraries load with it', async () => {
  const chunks = await pdfChunks();
  const b = await launch();
  try {
    const scripts = requestedScripts(b.page);
    await openView(
      b,
      'invoices',
      { clients, invoices: [invoice()] },
      { [SELLER_KEY]: JSON.stringify(seller) },
    );
    const p = b.page;
    await shot(p, 'invoices-light');
    assert.deepEqual(heavyLoaded(chunks, scripts), []);
    const pdf = await captureDownload(p, () =>
      row(p, 'FV 1/05/26').getByRole('button', { name: 'Zapisz do PDF' }).click(),
    );
    assert.equal(pdf.name, 'Faktura_FV 1-05-26.pdf');
    const info = pdfinfo(pdf.path);
    assert.match(info, /Pages:\s+1\n/);
    assert.match(info, /Page size:\s+595\.2\d x 841\.8\d pts \(A4\)/);
    const images = pdfimages(pdf.path).trim().split('\n').slice(2);
    assert.equal(images.length, 1);
    assert.equal(images[0].trim().split(/\s+/)[3], '1600');
    await pdfPages(pdf.path, 'invoice-normal');
    // The printout is an image: neither the table plug-in nor the fonts are needed.
    assert.deepEqual(heavyLoaded(chunks, scripts), ['capture', 'writer']);
    await eventually(
      () => row(p, 'FV 1/05/26').getByTestId('invoice-status').innerText(),
      'Wystawiona',
    );
    assert.equal((await stored(p))[0].ksefStatus, 'submitted');
    await p.getByTestId('pdf-busy').waitFor({ state: 'detached' });
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('a 40-item invoice runs over several pages with the totals on the last', async () => {
  const b = await launch();
  try {
    const items = Array.from({ length: 40 }, (_, i) => item(i + 1));
    const big = invoice({ items, netTotal: 12000, grossTotal: 14760 });
    const alerts = collectDialogs(b.page);
    await openView(
      b,
      'invoices',
      { clients, invoices: [big] },
      { [SELLER_KEY]: JSON.stringify(seller) },
    );
    const p = b.page;
    // Capturing and compressing four pages of pixels in script takes seconds on a
    // quiet machine and minutes on a loaded one; the wait is bounded all the same.
    const pdf = await captureDownload(
      p,
      () => row(p, 'FV 1/05/26').getByRole('button', { name: 'Zapisz do PDF' }).click(),
      600_000,
    );
    await pdfPages(pdf.path, 'invoice-40-items');
    const pages = Number(pdfinfo(pdf.path).match(/Pages:\s+(\d+)/)[1]);
    assert.ok(pages >= 2, `pages: ${pages}`);
    const perPage = totalsPixelsPerPage(pdf.path);
    assert.equal(perPage.length, pages);
    assert.ok(perPage[pages - 1] > 500, `totals fill on the last page: ${perPage}`);
    assert.ok(
      perPage.slice(0, -1).every((n) => n === 0),
      `totals fill on earlier pages: ${perPage}`,
    );
    assert.deepEqual(alerts, []);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('a failed capture tells the user and leaves the status; the busy layer blocks the list meanwhile', async () => {
  const b = await launch();
  try {
    const alerts = collectDialogs(b.page);
    let release;
    const gate = new Promise((r) => (release = r));
    // Holds the PDF module's download so the busy state can be looked at.
    await b.context.route(/invoice-pdf-[^/]*\.js$/, async (route) => {
      await gate;
      await route.continue();
    });
    await openView(b, 'invoices', { clients, invoices: [invoice()], isDarkMode: true });
    const p = b.page;
    await p.evaluate(() => {
      HTMLCanvasElement.prototype.getContext = () => null;
    });
    await row(p, 'FV 1/05/26').getByRole('button', { name: 'Zapisz do PDF' }).click();
    await p.getByText('Generowanie PDF...').waitFor();
    const del = row(p, 'FV 1/05/26').getByRole('button', { name: 'Usuń' });
    const box = await del.boundingBox();
    const covered = await p.evaluate(
      ([x, y]) => document.elementFromPoint(x, y)?.closest('[data-testid=pdf-busy]') !== null,
      [box.x + box.width / 2, box.y + box.height / 2],
    );
    assert.equal(covered, true);
    await shot(p, 'invoices-dark-busy');
    release();
    // The capture fails only once the printout has been cloned and inlined.
    await eventually(() => alerts.length, 1, 'the failure message', 120_000);
    assert.match(alerts[0], /^Nie udało się wygenerować PDF faktury/);
    await p.getByTestId('pdf-busy').waitFor({ state: 'detached' });
    assert.equal(await row(p, 'FV 1/05/26').getByTestId('invoice-status').innerText(), 'Robocza');
    assert.equal((await stored(p))[0].ksefStatus, 'unsubmitted');
    await row(p, 'FV 1/05/26').getByRole('button', { name: 'Edytuj' }).click();
    await p.getByText('Edytuj Fakturę').waitFor();
    await shot(p, 'invoices-dark-editor');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
