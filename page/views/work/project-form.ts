// The project editor's fields and what they turn into. Number fields hold the
// empty text when cleared; such a field leaves its key out of the project.
import type { BillingType, Client, Project, ProjectStatus } from '../../store/records';
import { DEFAULT_PROJECT_COLOR } from './project-palette';

export type NumberField = number | '';

export interface ProjectForm {
  name: string;
  clientId: string;
  color: string;
  hourlyRate: NumberField;
  flatRateAmount: NumberField;
  budgetHours: NumberField;
  billingType: BillingType;
  status: ProjectStatus;
  phases: string;
  keywords: string;
}

export function emptyForm(): ProjectForm {
  return {
    name: '',
    clientId: '',
    color: DEFAULT_PROJECT_COLOR,
    hourlyRate: '',
    flatRateAmount: '',
    budgetHours: '',
    billingType: 'hourly',
    status: 'active',
    phases: '',
    keywords: '',
  };
}

const numberOrEmpty = (n: number | undefined): NumberField => (n === undefined ? '' : n);

export function formFromProject(p: Project): ProjectForm {
  return {
    name: p.name,
    clientId: p.clientId ?? '',
    color: p.color,
    hourlyRate: numberOrEmpty(p.hourlyRate),
    flatRateAmount: numberOrEmpty(p.flatRateAmount),
    budgetHours: numberOrEmpty(p.budgetHours),
    billingType: p.billingType ?? 'hourly',
    status: p.status ?? 'active',
    phases: (p.phases ?? []).join(', '),
    keywords: (p.keywords ?? []).join(', '),
  };
}

/** A number input's text as the field holds it: empty, or a finite number. */
export function numberFieldValue(text: string): NumberField {
  if (text.trim() === '') return '';
  const n = Number(text);
  return Number.isFinite(n) ? n : '';
}

export const splitPhases = (text: string): string[] =>
  text
    .split(',')
    .map((s) => s.trim())
    .filter((s) => s !== '');

export const splitKeywords = (text: string): string[] =>
  splitPhases(text).map((s) => s.toLowerCase());

export const canSave = (form: ProjectForm): boolean => form.name.trim() !== '';

type EditedFields = Omit<Project, 'id' | 'completedPhases'>;

/**
 * The fields the editor writes. Every optional number is named, cleared ones as
 * undefined, so an update removes what the user emptied.
 */
export function projectFields(form: ProjectForm, clients: readonly Client[]): EditedFields {
  const client = clients.find((c) => c.id === form.clientId);
  const num = (v: NumberField) => (v === '' ? undefined : v);
  return {
    name: form.name,
    client: client?.name ?? '',
    clientId: form.clientId,
    color: form.color,
    phases: splitPhases(form.phases),
    hourlyRate: num(form.hourlyRate),
    billingType: form.billingType,
    status: form.status,
    flatRateAmount: num(form.flatRateAmount),
    budgetHours: num(form.budgetHours),
    keywords: splitKeywords(form.keywords),
  };
}

/** A new project carries no undefined keys at all. */
export function newProject(form: ProjectForm, clients: readonly Client[]): EditedFields {
  const fields = projectFields(form, clients) as unknown as Record<string, unknown>;
  for (const key of Object.keys(fields)) if (fields[key] === undefined) delete fields[key];
  return fields as unknown as EditedFields;
}

const clientRate = (c: Client | undefined) =>
  c && c.defaultHourlyRate !== undefined && c.defaultHourlyRate !== 0
    ? c.defaultHourlyRate
    : undefined;

/** Choosing a client fills an empty rate field with its default rate; a typed rate stays. */
export function chooseClient(
  form: ProjectForm,
  clientId: string,
  clients: readonly Client[],
): ProjectForm {
  const next = { ...form, clientId };
  const rate = clientRate(clients.find((c) => c.id === clientId));
  if (clientId !== '' && form.hourlyRate === '' && rate !== undefined) next.hourlyRate = rate;
  return next;
}

export function ratePlaceholder(form: ProjectForm, clients: readonly Client[]): string {
  const client = clients.find((c) => c.id === form.clientId);
  const rate = clientRate(client);
  if (client && rate !== undefined)
    return `Dziedziczy z klienta: ${rate} ${client.defaultCurrency || 'PLN'}/h`;
  return 'Brak własnej stawki (zostaw puste aby dziedziczyć)';
}

export function currencyMark(form: ProjectForm, clients: readonly Client[]): string {
  return clients.find((c) => c.id === form.clientId)?.defaultCurrency || 'PLN';
}
