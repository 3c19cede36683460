// How the analytics view names and paints a category.

const LABELS: Record<string, string> = {
  design: 'Projektowanie',
  development: 'Programowanie',
  browser: 'Przeglądarka',
  communication: 'Komunikacja',
  productivity: 'Produktywność',
  system: 'Systemowe',
  untracked: 'Pozostałe',
  research: 'Research',
  break: 'Przerwa',
};

const COLORS: Record<string, string> = {
  design: 'bg-amber-300',
  development: 'bg-blue-400',
  browser: 'bg-sky-400',
  communication: 'bg-violet-400',
  productivity: 'bg-emerald-400',
  system: 'bg-slate-400',
  untracked: 'bg-slate-200',
  research: 'bg-amber-400',
  break: 'bg-rose-400',
};

const own = (table: Record<string, string>, id: string) =>
  Object.prototype.hasOwnProperty.call(table, id) ? table[id] : undefined;

/** An id without a label shows as itself (the tracker's "other" reads "other"). */
export function categoryLabel(id: string): string {
  return own(LABELS, id) ?? id;
}

export function categoryColor(id: string): string {
  return own(COLORS, id) ?? 'bg-slate-300';
}
