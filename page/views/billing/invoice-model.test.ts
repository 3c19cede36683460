import type { IdSource } from '../../store/record-ids';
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
} from './invoice-model';
import { amountText } from './money';

const ids: IdSource = { now: () => 1700000000000, random: () => 0.25 };
const client = buildClient({ id: 'c1', defaultHourlyRate: 100 });
const minutes = (projectId: string, durationMinutes: number, fields = {}) =>
  buildEntry({ projectId, durationMinutes, isBillable: true, status: 'active', ...fields });

describe('autoFillItems', () => {
  it('bills 90 + 45 billable minutes at 150/h as one line of 2.25 h', () => {
    const projects = [buildProject({ id: 'p1', name: 'Sklep', clientId: 'c1', hourlyRate: 150 })];
    const entries = [minutes('p1', 90), minutes('p1', 45)];
    const items = autoFillItems('c1', { clients: [client], projects, entries }, ids);
    expect(items).toEqual([
      {
        id: 'item_17000000000000.25',
        description: 'Usługi (Time & Material, 2.25h) - Sklep',
        quantity: 2.25,
        unitPrice: 150,
        netAmount: 337.5,
      },
    ]);
    const t = invoiceTotals(items, 23);
    expect(t.gross).toBe(415.125);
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
      { clients: [c], projects, entries: [minutes('p1', 100)] },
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
    const items = autoFillItems('c1', { clients: [client], projects, entries }, ids);
    expect(items.map((it) => [it.description, it.quantity, it.unitPrice, it.netAmount])).toEqual([
      ['Projekt ryczałtowy: Strona', 1, 5000, 5000],
      ['Usługi (Time & Material, 0.5h) - Godziny', 0.5, 120, 60],
      ['Abonament (Retainer): Opieka', 1, 800, 800],
    ]);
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
    const items = autoFillItems('c1', { clients: [client], projects, entries }, ids);
    expect(items.map((it) => it.quantity)).toEqual([0.5]);
  });

  it('gives an empty list for a client without projects or time', () => {
    expect(autoFillItems('c1', { clients: [client], projects: [], entries: [] }, ids)).toEqual([]);
    const projects = [buildProject({ id: 'p1', clientId: 'c1', hourlyRate: 60 })];
    expect(autoFillItems('c1', { clients: [client], projects, entries: [] }, ids)).toEqual([]);
  });
});

describe('the editor form', () => {
  it('starts on the local day, not the UTC one', () => {
    // 00:30 in Warsaw on 1 May is still 30 April in UTC.
    expect(emptyInvoiceForm(new Date('2026-04-30T22:30:00.000Z')).issueDate).toBe('2026-05-01');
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
