import { buildClient } from '../../testing/builders';
import {
  clientChanges,
  clientFromForm,
  emptyClientForm,
  formFromClient,
  rateBadge,
} from './client-form';

describe('the client form', () => {
  it.each<[string, string, number | undefined]>([
    ['empty', '', undefined],
    ['blank', '  ', undefined],
    ['a number', '150', 150],
    ['a decimal', '99.5', 99.5],
    ['zero as typed', '0', 0],
  ])('a rate field %s saves %s', (_name, rate, saved) => {
    const client = clientFromForm({ ...emptyClientForm(), rate });
    expect(client.defaultHourlyRate).toBe(saved);
    expect('defaultHourlyRate' in client).toBe(saved !== undefined);
  });

  it('saves an all-empty form as a client with an empty name and PLN, texts untrimmed', () => {
    expect(clientFromForm(emptyClientForm())).toEqual({
      name: '',
      nip: '',
      address: '',
      email: '',
      defaultCurrency: 'PLN',
    });
    expect(clientFromForm({ ...emptyClientForm(), name: ' A ' }).name).toBe(' A ');
  });

  it.each<[string, number | undefined, string]>([
    ['no rate', undefined, ''],
    ['a rate of 0', 0, ''],
    ['a rate', 150, '150'],
  ])('opens a client with %s showing the rate field %j', (_name, rate, field) => {
    expect(formFromClient(buildClient({ defaultHourlyRate: rate })).rate).toBe(field);
  });

  it('edits a rate of 0 away: the changes remove the rate and the stored JSON has no key', () => {
    const before = buildClient({ defaultHourlyRate: 0 });
    const after = { ...before, ...clientChanges(formFromClient(before)) };
    expect(after.defaultHourlyRate).toBeUndefined();
    expect(JSON.parse(JSON.stringify(after))).not.toHaveProperty('defaultHourlyRate');
  });

  it('shows a missing currency as PLN', () => {
    const legacy = { ...buildClient(), defaultCurrency: undefined } as never;
    expect(formFromClient(legacy).currency).toBe('PLN');
    expect(rateBadge({ ...(legacy as object), defaultHourlyRate: 90 } as never)).toBe('90 PLN/h');
  });

  it.each<[number | undefined, string | null]>([
    [undefined, null],
    [0, null],
    [150, '150 EUR/h'],
  ])('a rate of %s gives the badge %s', (rate, badge) => {
    expect(rateBadge(buildClient({ defaultHourlyRate: rate, defaultCurrency: 'EUR' }))).toBe(badge);
  });
});
