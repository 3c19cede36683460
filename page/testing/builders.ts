// Small record builders for tests: a complete record with plain defaults, with
// the fields a test cares about laid over it.
import type {
  Client,
  Invoice,
  InvoiceItem,
  Project,
  SyncedReport,
  TimeEntry,
  TrackingRule,
} from '../store/records';

let counter = 0;
const nextId = (prefix: string) => `${prefix}${++counter}`;

export function buildEntry(fields: Partial<TimeEntry> = {}): TimeEntry {
  return {
    id: nextId('t_'),
    startTime: '2025-03-07T08:00:00.000Z',
    endTime: '2025-03-07T08:30:00.000Z',
    durationMinutes: 30,
    application: 'Code',
    windowTitle: 'main.ts',
    category: 'development',
    status: 'active',
    isBillable: true,
    userVerified: false,
    ...fields,
  };
}

export function buildProject(fields: Partial<Project> = {}): Project {
  return {
    id: nextId('p_'),
    name: 'Projekt',
    client: '',
    clientId: '',
    color: 'bg-zinc-900 dark:bg-zinc-100',
    phases: [],
    billingType: 'hourly',
    status: 'active',
    keywords: [],
    ...fields,
  };
}

export function buildClient(fields: Partial<Client> = {}): Client {
  return {
    id: nextId('c'),
    name: 'Klient',
    nip: '',
    address: '',
    email: '',
    defaultCurrency: 'PLN',
    ...fields,
  };
}

export function buildInvoiceItem(fields: Partial<InvoiceItem> = {}): InvoiceItem {
  return {
    id: nextId('item_'),
    description: 'Usługa',
    quantity: 1,
    unitPrice: 100,
    netAmount: 100,
    ...fields,
  };
}

export function buildInvoice(fields: Partial<Invoice> = {}): Invoice {
  return {
    id: nextId('inv'),
    number: 'FV/1',
    clientId: '',
    issueDate: '2025-03-07',
    dueDate: '2025-03-21',
    items: [],
    netTotal: 0,
    vatRate: 23,
    grossTotal: 0,
    ksefStatus: 'unsubmitted',
    ...fields,
  };
}

export function buildRule(fields: Partial<TrackingRule> = {}): TrackingRule {
  return {
    id: nextId('r_'),
    appName: 'spotify',
    category: 'untracked',
    action: 'ignore_entirely',
    priority: 50,
    ...fields,
  };
}

export function buildReport(fields: Partial<SyncedReport> = {}): SyncedReport {
  const entries = fields.entries ?? [];
  return {
    date: '2025-03-07T16:00:00.000Z',
    totalSeconds: entries.reduce((s, e) => s + e.durationMinutes * 60, 0),
    estimatedEarnings: 0,
    entries,
    ...fields,
  };
}
