import type { IdSource } from '../../store/record-ids';
import type { InvoiceItem, Project, SyncedReport, TimeEntry } from '../../store/records';
import {
  buildClient,
  buildEntry,
  buildInvoice,
  buildInvoiceItem,
  buildProject,
} from '../../testing/builders';
import {
  autoFillItems,
  editItem,
  emptyInvoiceForm,
  fieldNumber,
  formFromInvoice,
  invoiceFileName,
  invoiceFromForm,
  invoiceTotals,
  type AutoFillSource,
} from './invoice-model';
import { amountText } from './money';

const ids: IdSource = { now: () => 1700000000000, random: () => 0.25 };
const client = buildClient({ id: 'c1', defaultHourlyRate: 100 });
const minutes = (projectId: string, durationMinutes: number, fields = {}) =>
  buildEntry({ projectId, durationMinutes, isBillable: true, status: 'active', ...fields });
/** The builders' entries start on 7 March 2025. */
const MARCH = '2025-03';
const source = (
  projects: Project[],
  entries: TimeEntry[],
  syncedReports: SyncedReport[] = [],
): AutoFillSource => ({ clients: [client], projects, entries, syncedReports });

describe('autoFillItems', () => {
  it('bills 90 + 45 billable minutes at 150/h as one line of 2.25 h', () => {
    const projects = [buildProject({ id: 'p1', name: 'Sklep', clientId: 'c1', hourlyRate: 150 })];
    const entries = [minutes('p1', 90), minutes('p1', 45)];
    const items = autoFillItems('c1', source(projects, entries), MARCH, ids);
    expect(items).toEqual([
      {
        id: 'item_17000000000000.25',
        description: 'Usługi (Time & Material, 2.25h) - Sklep (za marzec 2025)',
        quantity: 2.25,
        unitPrice: 150,
        netAmount: 337.5,
      },
    ]);
    const t = invoiceTotals(items, 23);
    // The VAT is rounded before it is added, so gross is the sum of what is printed.
    expect(t).toEqual({ net: 337.5, vat: 77.63, gross: 415.13 });
    expect([amountText(t.net), amountText(t.vat), amountText(t.gross)]).toEqual([
      '337.50',
      '77.63',
      '415.13',
    ]);
  });

  it.each<[string, Partial<Parameters<typeof buildProject>[0]>, number | undefined, string[]]>([
    ['the project rate wins over the client', { hourlyRate: 200 }, 100, ['200 × 1.67']],
    ['no project rate: the client rate', {}, 100, ['100 × 1.67']],
    ['a project rate of 0 gives no line, whatever the client', { hourlyRate: 0 }, 100, []],
    ['no rate anywhere gives no line', {}, undefined, []],
    ['a negative rate gives no line', { hourlyRate: -5 }, 100, []],
  ])('%s', (_name, fields, clientRate, lines) => {
    const projects = [buildProject({ id: 'p1', clientId: 'c1', ...fields })];
    const c = buildClient({ id: 'c1', defaultHourlyRate: clientRate });
    const items = autoFillItems(
      'c1',
      { clients: [c], projects, entries: [minutes('p1', 100)], syncedReports: [] },
      MARCH,
      ids,
    );
    expect(items.map((it) => `${it.unitPrice} × ${it.quantity}`)).toEqual(lines);
  });

  it('bills flat and retainer projects by their amount, not their time, in project order', () => {
    const projects = [
      buildProject({ id: 'r0', name: 'Bez kwoty', clientId: 'c1', billingType: 'retainer' }),
      buildProject({
        id: 'f',
        name: 'Strona',
        clientId: 'c1',
        billingType: 'flat',
        flatRateAmount: 5000,
      }),
      buildProject({ id: 'h', name: 'Godziny', clientId: 'c1', hourlyRate: 120 }),
      buildProject({
        id: 'r',
        name: 'Opieka',
        clientId: 'c1',
        billingType: 'retainer',
        flatRateAmount: 800,
      }),
      buildProject({
        id: 'f0',
        name: 'Zero',
        clientId: 'c1',
        billingType: 'flat',
        flatRateAmount: 0,
      }),
    ];
    const entries = [minutes('f', 600), minutes('h', 30), minutes('r', 60)];
    const items = autoFillItems('c1', source(projects, entries), MARCH, ids);
    expect(items.map((it) => [it.description, it.quantity, it.unitPrice, it.netAmount])).toEqual([
      ['Projekt ryczałtowy: Strona (za marzec 2025)', 1, 5000, 5000],
      ['Usługi (Time & Material, 0.5h) - Godziny (za marzec 2025)', 0.5, 120, 60],
      ['Abonament (Retainer): Opieka (za marzec 2025)', 1, 800, 800],
    ]);
    // A month without time still bills the flat and retainer amounts.
    expect(autoFillItems('c1', source(projects, entries), '2025-04', ids)).toHaveLength(2);
  });

  it("leaves out idle, unbillable and other clients' time", () => {
    const projects = [
      buildProject({ id: 'p1', clientId: 'c1', hourlyRate: 60 }),
      buildProject({ id: 'p2', clientId: 'c2', hourlyRate: 60 }),
    ];
    const entries = [
      minutes('p1', 30),
      minutes('p1', 600, { status: 'idle' }),
      minutes('p1', 600, { isBillable: false }),
      minutes('p2', 600),
      buildEntry({ projectId: undefined, durationMinutes: 600 }),
    ];
    const items = autoFillItems('c1', source(projects, entries), MARCH, ids);
    expect(items.map((it) => it.quantity)).toEqual([0.5]);
  });

  it('gives an empty list for a client without projects or time', () => {
    expect(autoFillItems('c1', source([], []), MARCH, ids)).toEqual([]);
    const projects = [buildProject({ id: 'p1', clientId: 'c1', hourlyRate: 60 })];
    expect(autoFillItems('c1', source(projects, []), MARCH, ids)).toEqual([]);
  });
});

describe('invoiceTotals: the figures add up as printed', () => {
  const lines = (n: number, quantity: number, unitPrice: number) =>
    Array.from({ length: n }, () => editItem(buildInvoiceItem(), { quantity, unitPrice }));
  const flat = autoFillItems(
    'c1',
    source(
      [
        buildProject({
          id: 'r',
          clientId: 'c1',
          billingType: 'retainer',
          flatRateAmount: 4500.005,
        }),
        buildProject({ id: 'h', clientId: 'c1', hourlyRate: 137.45 }),
      ],
      [minutes('h', 21)],
    ),
    MARCH,
    ids,
  );
  it.each<[string, InvoiceItem[], number, string[], [string, string, string]]>([
    [
      'three lines of 0.35 h × 137.45 at 23 %',
      lines(3, 0.35, 137.45),
      23,
      ['48.11', '48.11', '48.11'],
      ['144.33', '33.20', '177.53'],
    ],
    // An EUR client's invoice is figured the same way; the lines alone used to
    // sum to 1828.09.
    [
      '38 lines of 0.35 × 137.45 (EUR)',
      lines(38, 0.35, 137.45),
      23,
      Array<string>(38).fill('48.11'),
      ['1828.18', '420.48', '2248.66'],
    ],
    [
      'a retainer and the month of an hourly project',
      flat,
      23,
      ['4500.01', '48.11'],
      ['4548.12', '1046.07', '5594.19'],
    ],
    [
      '0 % VAT',
      lines(3, 0.35, 137.45),
      0,
      ['48.11', '48.11', '48.11'],
      ['144.33', '0.00', '144.33'],
    ],
    [
      'a discount line',
      [...lines(1, 1, 100), ...lines(1, 1, -10.005)],
      8,
      ['100.00', '-10.01'],
      ['89.99', '7.20', '97.19'],
    ],
    [
      'a line stored unrounded before, counted as printed',
      [
        buildInvoiceItem({ quantity: 0.35, unitPrice: 137.45, netAmount: 0.35 * 137.45 }),
        ...lines(2, 0.35, 137.45),
      ],
      23,
      ['48.11', '48.11', '48.11'],
      ['144.33', '33.20', '177.53'],
    ],
    ['no items', [], 23, [], ['0.00', '0.00', '0.00']],
  ])('%s', (_name, items, rate, printedLines, [net, vat, gross]) => {
    expect(items.map((it) => amountText(it.netAmount))).toEqual(printedLines);
    const t = invoiceTotals(items, rate);
    expect([amountText(t.net), amountText(t.vat), amountText(t.gross)]).toEqual([net, vat, gross]);
    // Stored as the cents they print, without binary tails such as 144.32999…
    expect([t.net, t.vat, t.gross]).toEqual([Number(net), Number(vat), Number(gross)]);
    const saved = invoiceFromForm({ ...emptyInvoiceForm(), items, vatRate: rate });
    expect([saved.netTotal, saved.grossTotal]).toEqual([t.net, t.gross]);
  });
});

describe('the editor form', () => {
  it("starts on the local day, not the UTC one, and bills that day's month", () => {
    // 00:30 in Warsaw on 1 May is still 30 April in UTC.
    const form = emptyInvoiceForm(new Date('2026-04-30T22:30:00.000Z'));
    expect([form.issueDate, form.period]).toEqual(['2026-05-01', '2026-05']);
  });

  it.each<[string, string]>([
    ['2026-11-30', '2026-11'],
    ['', '2026-12'],
    ['30.11.2026', '2026-12'],
  ])('an invoice issued on %j opens with the month %s', (issueDate, period) => {
    const now = new Date('2026-12-17T10:00:00.000Z');
    expect(formFromInvoice(buildInvoice({ issueDate }), now).period).toBe(period);
  });

  it.each<[string, Parameters<typeof editItem>[1], number]>([
    ['a quantity', { quantity: 1.5 }, 150],
    ['a price', { unitPrice: 80 }, 80],
    ['a description leaves the net', { description: 'Nowy' }, 999],
  ])('editing %s', (_name, changes, net) => {
    const item = buildInvoiceItem({ quantity: 1, unitPrice: 100, netAmount: 999 });
    expect(editItem(item, changes).netAmount).toBe(net);
  });

  it.each<[string, number]>([
    ['', 0],
    ['  ', 0],
    ['2.5', 2.5],
    ['abc', 0],
  ])('the number field %j counts as %d', (text, n) => {
    expect(fieldNumber(text)).toBe(n);
  });

  it('edits a copy of the items: the stored invoice is untouched until saved', () => {
    const stored = buildInvoice({ items: [buildInvoiceItem({ quantity: 1 })], vatRate: 8 });
    const form = formFromInvoice(stored);
    form.items[0] = editItem(form.items[0]!, { quantity: 3 });
    expect(stored.items[0]!.quantity).toBe(1);
    expect(form.vatRate).toBe(8);
  });

  it('saves an invoice without items with totals of 0', () => {
    expect(invoiceFromForm(emptyInvoiceForm())).toMatchObject({
      netTotal: 0,
      grossTotal: 0,
      vatRate: 23,
    });
  });

  it.each<[string, string]>([
    ['FV 1/05/26', 'Faktura_FV 1-05-26.pdf'],
    ['FV/2026/05/1', 'Faktura_FV-2026-05-1.pdf'],
  ])('the number %s gives the file %s', (number, name) => {
    expect(invoiceFileName(buildInvoice({ number }))).toBe(name);
  });
});
