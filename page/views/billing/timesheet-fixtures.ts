// A client's busy November for the timesheet PDF's tests: 219 entries over
// every day of the month, titles as people have them (long issue-tracker
// titles, commas and quotes), and 17 of them a browser title that is one
// unbroken 150-character address.
import type { Client, Project, TimeEntry } from '../../store/records';

export const monthClient: Client = {
  id: 'c1',
  name: 'Przędzalnia Łódź-Bałuty „Żółw” Sp. z o.o.',
  nip: '725-000-00-00',
  address: 'ul. Piotrkowska 1, Łódź',
  email: 'biuro@zolw.example',
  defaultHourlyRate: 180,
  defaultCurrency: 'PLN',
};

export const monthProjects: Project[] = [
  ['p_1', 'Sklep internetowy'],
  ['p_2', 'Przebudowa systemu zamówień hurtowych'],
  ['p_3', 'Wsparcie'],
].map(([id, name]) => ({
  id: id as string,
  name: name as string,
  client: '',
  clientId: 'c1',
  color: 'bg-blue-500',
  phases: [],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
}));

/** One unbroken address of exactly 150 characters. */
export const LONG_ADDRESS = (
  'https://portal.przedzalnia-lodz.example/zamowienia/hurtowe/2026/11/szczegoly?' +
  'id=48213&widok=pelny&sesja=f3a9c1d7e5b2a8c4d6e0f1a3b5c7d9e2f4a6b8c0d2e4f6a8b'
).slice(0, 150);

const TITLES: [app: string, title: string][] = [
  [
    'Google Chrome',
    'ZAM-1432: Po zmianie adresu dostawy w koszyku klient hurtowy widzi ceny detaliczne, a rabat ' +
      'progowy „od 50 sztuk” znika z podsumowania zamówienia, dopóki strona nie zostanie odświeżona',
  ],
  ['Code', 'koszyk.service.ts — sklep-internetowy — Visual Studio Code'],
  ['Slack', 'Slack | #zamówienia-hurt | Przędzalnia Łódź-Bałuty'],
  [
    'Google Chrome',
    'ZAM-1450: Eksport faktur do CSV, pole "Nazwa kontrahenta" z przecinkiem rozjeżdża kolumny, ' +
      'w Excelu nazwa "Kowalski, Nowak i Wspólnicy" trafia do dwóch komórek — Jira',
  ],
  ['Figma', 'Panel hurtowy – ekran zamówienia, wariant z rabatami'],
  ['Terminal', 'npm run test -- koszyk'],
  ['Microsoft Teams', 'Spotkanie: przegląd sprintu, zespół zamówień'],
  [
    'Code',
    'migracja_2026_11_zamowienia_hurtowe_indeksy.sql — przebudowa-zamowien — Visual Studio Code',
  ],
];

/** A small fixed sequence standing in for the variety of real durations. */
const MINUTES = [52, 8, 37, 95, 14, 61, 23, 45, 5, 120, 31, 17, 76, 40, 9, 58];

/**
 * The month's entries, newest first as the store keeps them. `longTitles`
 * false leaves the 17 address entries out, for the same month without them.
 */
export function monthEntriesFixture(longTitles = true): TimeEntry[] {
  const out: TimeEntry[] = [];
  for (let i = 0; i < 219; i++) {
    const day = 30 - Math.floor((i * 30) / 219);
    const slot = i % 8;
    const start = new Date(Date.UTC(2026, 10, day, 7 + slot, (i * 7) % 50));
    const minutes = MINUTES[i % MINUTES.length]!;
    const isAddress = i % 13 === 6;
    if (isAddress && !longTitles) continue;
    const [application, windowTitle] = isAddress
      ? ['Google Chrome', LONG_ADDRESS]
      : TITLES[(i * 5) % TITLES.length]!;
    out.push({
      id: `t_${i}`,
      startTime: start.toISOString(),
      endTime: new Date(start.getTime() + minutes * 60_000).toISOString(),
      durationMinutes: minutes,
      application,
      windowTitle,
      category: 'development',
      status: 'active',
      isBillable: i % 3 !== 2,
      userVerified: false,
      projectId: monthProjects[i % 3]!.id,
    });
  }
  return out;
}
