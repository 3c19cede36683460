// The invoice editor's form, its totals and the lines it fills in from the
// client's projects and billable time.
import { autoFillItemId, invoiceItemId, type IdSource } from '../../store/record-ids';
import type {
  Client,
  Invoice,
  InvoiceItem,
  Project,
  SyncedReport,
  TimeEntry,
} from '../../store/records';
import { localDayKey } from '../../store/time-helpers';
import { periodLabel, periodOfDate } from './billing-period';
import { fromCents, lineNet, roundHalfAway, toCents, vatCents } from './money';
import { localMonthKey, monthEntries } from './timesheet-model';

export interface InvoiceForm {
  number: string;
  clientId: string;
  issueDate: string;
  dueDate: string;
  items: InvoiceItem[];
  vatRate: number;
  /** The month whose time the auto-fill bills, "YYYY-MM"; not stored with the invoice. */
  period: string;
}

/**
 * The issue date starts at today's local date: at 00:30 in Warsaw the UTC date
 * is still yesterday, and an invoice dated a day early is wrong. The billed
 * month starts as the month of that date.
 */
export const emptyInvoiceForm = (now: Date = new Date()): InvoiceForm => ({
  number: '',
  clientId: '',
  issueDate: localDayKey(now),
  dueDate: '',
  items: [],
  vatRate: 23,
  period: localMonthKey(now),
});

/** The form of an invoice opened for editing, with its own copy of the items. */
export function formFromInvoice(inv: Invoice, now: Date = new Date()): InvoiceForm {
  return {
    number: inv.number,
    clientId: inv.clientId,
    issueDate: inv.issueDate,
    dueDate: inv.dueDate,
    items: inv.items.map((it) => ({ ...it })),
    vatRate: inv.vatRate,
    period: periodOfDate(inv.issueDate, localMonthKey(now)),
  };
}

export interface Totals {
  net: number;
  vat: number;
  gross: number;
}

/**
 * As the invoice prints them: net the sum of the lines each rounded to cents,
 * VAT that net at the rate rounded to cents, gross their sum. Worked in whole
 * cents, so the figures add up exactly and carry no binary fractions.
 */
export function invoiceTotals(items: readonly InvoiceItem[], vatRate: number): Totals {
  const net = items.reduce((sum, it) => sum + toCents(it.netAmount), 0n);
  const vat = vatCents(net, vatRate);
  return { net: fromCents(net), vat: fromCents(vat), gross: fromCents(net + vat) };
}

/** What "Zapisz Dokument" stores; the status is set only for a new invoice. */
export function invoiceFromForm(form: InvoiceForm): Omit<Invoice, 'id' | 'ksefStatus'> {
  const { net, gross } = invoiceTotals(form.items, form.vatRate);
  return {
    number: form.number,
    clientId: form.clientId,
    issueDate: form.issueDate,
    dueDate: form.dueDate,
    items: form.items,
    netTotal: net,
    vatRate: form.vatRate,
    grossTotal: gross,
  };
}

/** A number field's text; an empty or unreadable field counts as 0. */
export function fieldNumber(text: string): number {
  const n = text.trim() === '' ? 0 : Number(text);
  return Number.isFinite(n) ? n : 0;
}

/** A changed quantity or price; the line's net, rounded to cents, follows at once. */
export function editItem(
  item: InvoiceItem,
  changes: Partial<Pick<InvoiceItem, 'description' | 'quantity' | 'unitPrice'>>,
): InvoiceItem {
  const next = { ...item, ...changes };
  if ('quantity' in changes || 'unitPrice' in changes) {
    next.netAmount = lineNet(next.quantity, next.unitPrice);
  }
  return next;
}

export const blankItem = (src?: IdSource): InvoiceItem => ({
  id: invoiceItemId(src),
  description: '',
  quantity: 1,
  unitPrice: 0,
  netAmount: 0,
});

export interface AutoFillSource {
  clients: readonly Client[];
  projects: readonly Project[];
  entries: readonly TimeEntry[];
  syncedReports: readonly SyncedReport[];
}

const flatLabel = { flat: 'Projekt ryczałtowy: ', retainer: 'Abonament (Retainer): ' } as const;

/**
 * The lines of a new invoice for the client and the month `period`: one per
 * flat or retainer project with an amount, and one per other project with
 * billable active time in that month and a rate above 0. A project's own rate
 * wins, even a rate of 0. The month's time is the one the client's timesheet
 * of that month lists, closed days included, so the two documents agree.
 */
export function autoFillItems(
  clientId: string,
  src: AutoFillSource,
  period: string,
  ids?: IdSource,
): InvoiceItem[] {
  const client = src.clients.find((c) => c.id === clientId);
  const projects = src.projects.filter((p) => p.clientId === clientId);
  const minutes = new Map<string, number>();
  for (const e of monthEntries({ id: clientId }, src, period)) {
    if (!e.isBillable || e.status !== 'active' || e.projectId === undefined) continue;
    minutes.set(e.projectId, (minutes.get(e.projectId) ?? 0) + e.durationMinutes);
  }
  const named = ` (za ${periodLabel(period)})`;
  const lines: InvoiceItem[] = [];
  for (const p of projects) {
    if (p.billingType === 'flat' || p.billingType === 'retainer') {
      const amount = p.flatRateAmount;
      if (amount === undefined || amount === 0 || !Number.isFinite(amount)) continue;
      lines.push({
        id: autoFillItemId(ids),
        description: flatLabel[p.billingType] + p.name + named,
        quantity: 1,
        unitPrice: amount,
        netAmount: lineNet(1, amount),
      });
      continue;
    }
    const total = minutes.get(p.id);
    if (total === undefined) continue;
    const hours = roundHalfAway(total / 60, 2);
    const rate = p.hourlyRate !== undefined ? p.hourlyRate : (client?.defaultHourlyRate ?? 0);
    if (!(rate > 0)) continue;
    lines.push({
      id: autoFillItemId(ids),
      description: `Usługi (Time & Material, ${hours}h) - ${p.name}${named}`,
      quantity: hours,
      unitPrice: rate,
      netAmount: lineNet(hours, rate),
    });
  }
  return lines;
}

/** "Faktura_FV 1-05-26.pdf"; the download cleans it further. */
export const invoiceFileName = (inv: Invoice) => `Faktura_${inv.number.replace(/\//g, '-')}.pdf`;
