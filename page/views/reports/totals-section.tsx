// The three total cards, the five rankings and the revenue cards.
import type { Rankings, Revenue, Totals } from './analytics-model';
import { amountText, minutesText } from './analytics-texts';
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

export function RankingLists({ rankings, total }: { rankings: Rankings; total: number }) {
  return (
    <>
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
        <ShareList
          title="Najczęściej używane aplikacje"
          data={rankings.applications}
          maxItems={8}
          totalValue={total}
        />
        <ShareList
          title="Najczęstsze tytuły okien"
          data={rankings.windowTitles}
          maxItems={8}
          totalValue={total}
        />
      </div>
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2 xl:grid-cols-3">
        <ShareList
          title="Podział na Kategorie"
          data={rankings.categories}
          maxItems={6}
          totalValue={total}
        />
        <ShareList
          title="Podział na Projekty"
          data={rankings.projects}
          maxItems={6}
          totalValue={total}
        />
        <ShareList
          title="Najczęstsze domeny internetowe"
          data={rankings.domains}
          maxItems={6}
          totalValue={total}
        />
      </div>
    </>
  );
}

export function RevenueSection({ revenue }: { revenue: Revenue }) {
  return (
    <section className="space-y-4">
      <h2 className="text-xl font-black text-main">Finanse</h2>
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
    </section>
  );
}
