// The client editor's form and how it becomes a saved client and back.
import type { Client, CurrencyCode } from '../../store/records';

export interface ClientForm {
  name: string;
  nip: string;
  address: string;
  email: string;
  /** The rate field's text: empty, or a number as typed. */
  rate: string;
  currency: CurrencyCode;
}

export const emptyClientForm = (): ClientForm => ({
  name: '',
  nip: '',
  address: '',
  email: '',
  rate: '',
  currency: 'PLN',
});

/** The six saved fields; an empty or unreadable rate leaves the rate absent. */
export function clientFromForm(form: ClientForm): Omit<Client, 'id'> {
  const rate = form.rate.trim() === '' ? NaN : Number(form.rate);
  const client: Omit<Client, 'id'> = {
    name: form.name,
    nip: form.nip,
    address: form.address,
    email: form.email,
    defaultCurrency: form.currency,
  };
  if (Number.isFinite(rate)) client.defaultHourlyRate = rate;
  return client;
}

/**
 * The changes for `updateClient`: every field, and the rate named even when
 * absent so that clearing the field removes a rate saved before.
 */
export function clientChanges(form: ClientForm): Partial<Client> {
  return { defaultHourlyRate: undefined, ...clientFromForm(form) };
}

/** A rate of 0 reads as none, so saving the form again drops it. */
export function formFromClient(client: Client): ClientForm {
  const rate = client.defaultHourlyRate;
  return {
    name: client.name,
    nip: client.nip,
    address: client.address,
    email: client.email,
    rate: rate === undefined || rate === 0 ? '' : String(rate),
    currency: client.defaultCurrency ?? 'PLN',
  };
}

/** "150 PLN/h", or null when the client has no rate or a rate of 0. */
export function rateBadge(client: Client): string | null {
  const rate = client.defaultHourlyRate;
  if (rate === undefined || rate === 0 || !Number.isFinite(rate)) return null;
  return `${rate} ${client.defaultCurrency ?? 'PLN'}/h`;
}
