// The three total cards, the five rankings and the revenue cards.
import type { Rankings, Revenue, Totals } from './analytics-model';
import { amountText, minutesText } from './analytics-texts';
import { PanelGroup } from './panel';
import { ShareList } from './share-list';
import { StatCard } from './stat-card';

export function TotalCards({ totals }: { totals: Totals }) {
  return (
    <div className="grid grid-cols-1 gap-4 md:grid-cols-3">
      <StatCard
        title="Całkowity czas"
        value={minutesText(totals.totalMinutes)}
        testId="card-total"
      />
      <StatCard
        title="Czas płatny"
        value={minutesText(totals.billableMinutes)}
        testId="card-billable"
      />
      <StatCard
        title="Wydajność"
        value={`${totals.efficiency}%`}
        line="Część czasu stanowiąca czas płatny"
        testId="card-efficiency"
      />
    </div>
  );
}

// The rankings in two rows: applications and titles show eight rows, the rest six.
const RANKING_ROWS: Array<{ grid: string; lists: Array<[keyof Rankings, string]>; rows: number }> =
  [
    {
      grid: 'md:grid-cols-2',
      rows: 8,
      lists: [
        ['applications', 'Najczęściej używane aplikacje'],
        ['windowTitles', 'Najczęstsze tytuły okien'],
      ],
    },
    {
      grid: 'md:grid-cols-2 xl:grid-cols-3',
      rows: 6,
      lists: [
        ['categories', 'Podział na Kategorie'],
        ['projects', 'Podział na Projekty'],
        ['domains', 'Najczęstsze domeny internetowe'],
      ],
    },
  ];

export function RankingLists({ rankings, total }: { rankings: Rankings; total: number }) {
  return (
    <>
      {RANKING_ROWS.map(({ grid, rows, lists }) => (
        <div key={grid} className={`grid grid-cols-1 gap-4 ${grid}`}>
          {lists.map(([key, title]) => (
            <ShareList
              key={key}
              title={title}
              data={rankings[key]}
              maxItems={rows}
              totalValue={total}
            />
          ))}
        </div>
      ))}
    </>
  );
}

export function RevenueSection({ revenue }: { revenue: Revenue }) {
  return (
    <PanelGroup title="Finanse">
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
        <StatCard
          title="Przychód (Dzisiaj)"
          value={amountText(revenue.today)}
          line="Na podstawie zaraportowanego, płatnego czasu i stawek"
          testId="card-revenue-today"
        />
        <StatCard
          title="Przychód (Ten miesiąc)"
          value={amountText(revenue.month)}
          line="Na podstawie historii w tym miesiącu (estymacja)"
          testId="card-revenue-month"
        />
      </div>
    </PanelGroup>
  );
}
