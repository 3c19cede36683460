import { buildClient, buildProject } from '../../testing/builders';
import {
  chooseClient,
  currencyMark,
  emptyForm,
  formFromProject,
  newProject,
  numberFieldValue,
  projectFields,
  ratePlaceholder,
} from './project-form';

const ACME = buildClient({
  id: 'c1',
  name: 'ACME',
  defaultHourlyRate: 150,
  defaultCurrency: 'EUR',
});
const FREE = buildClient({ id: 'c2', name: 'Bez stawki', defaultHourlyRate: 0 });
const clients = [ACME, FREE];

it('trims and splits phases and keywords, lower-casing the keywords', () => {
  const form = {
    ...emptyForm(),
    name: ' Sklep ',
    phases: 'Analiza, , Wdrożenie',
    keywords: ' Foo , BAR,, baz ',
  };
  expect(newProject(form, clients)).toEqual({
    name: ' Sklep ',
    client: '',
    clientId: '',
    color: 'bg-zinc-900 dark:bg-zinc-100',
    phases: ['Analiza', 'Wdrożenie'],
    billingType: 'hourly',
    status: 'active',
    keywords: ['foo', 'bar', 'baz'],
  });
});

it('names cleared numbers as undefined for an update, so the store drops them', () => {
  const p = buildProject({ hourlyRate: 100, budgetHours: 40, flatRateAmount: 5000 });
  const form = { ...formFromProject(p), hourlyRate: '' as const, clientId: 'c1' };
  const fields = projectFields(form, clients);
  expect(fields).toMatchObject({ client: 'ACME', clientId: 'c1', budgetHours: 40 });
  expect('hourlyRate' in fields && fields.hourlyRate === undefined).toBe(true);
});

it('fills the fields of an edited project, absent values empty', () => {
  const p = buildProject({ phases: ['A', 'B'], keywords: ['x', 'y'], budgetHours: 0 });
  expect(formFromProject(p)).toMatchObject({
    phases: 'A, B',
    keywords: 'x, y',
    budgetHours: 0,
    hourlyRate: '',
    flatRateAmount: '',
  });
});

describe('choosing a client', () => {
  it.each([
    ['fills an empty rate with the default', '', 'c1', 150],
    ['keeps a typed rate', 90, 'c1', 90],
    ['ignores a default of 0', '', 'c2', ''],
    ['the internal entry clears nothing', 150, '', 150],
  ] as const)('%s', (_n, rate, clientId, expected) => {
    expect(chooseClient({ ...emptyForm(), hourlyRate: rate }, clientId, clients).hourlyRate).toBe(
      expected,
    );
  });

  it('sets the rate placeholder and the currency mark', () => {
    const f = { ...emptyForm(), clientId: 'c1' };
    expect(ratePlaceholder(f, clients)).toBe('Dziedziczy z klienta: 150 EUR/h');
    expect(currencyMark(f, clients)).toBe('EUR');
    expect(ratePlaceholder({ ...f, clientId: 'c2' }, clients)).toBe(
      'Brak własnej stawki (zostaw puste aby dziedziczyć)',
    );
    expect(currencyMark(emptyForm(), clients)).toBe('PLN');
  });
});

it.each([
  ['', ''],
  ['  ', ''],
  ['12.5', 12.5],
  ['0', 0],
])('number field %j holds %j', (text, value) => expect(numberFieldValue(text)).toBe(value));
