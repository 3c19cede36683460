// The share list's rows and texts, apart from the panel that draws them.
import type { RankingRow } from './analytics-model';

export interface ShareRow extends RankingRow {
  /** Per cent of the base, unclamped. */
  share: number;
  shareText: string;
  /** Bar width in per cent, 0..100. */
  barWidth: number;
}

/** One decimal with a decimal point; a tenth of a per cent or less reads "<0.1". */
export function shareText(share: number): string {
  return share > 0.1 ? share.toFixed(1) : '<0.1';
}

/**
 * Rows largest first (a stable sort, so equal values keep their input order),
 * without rows of no time, with their shares of `totalValue` (or, when that is
 * 0 or absent, of the rows' own sum).
 */
export function shareRows(data: readonly RankingRow[], totalValue?: number): ShareRow[] {
  let base = totalValue ?? 0;
  if (!base) base = data.reduce((sum, r) => sum + r.value, 0);
  return data
    .map((row, index) => ({ row, index }))
    .sort((a, b) => b.row.value - a.row.value || a.index - b.index)
    .filter(({ row }) => row.value > 0)
    .map(({ row }) => {
      const share = base === 0 ? 0 : (row.value / base) * 100;
      return {
        ...row,
        share,
        shareText: shareText(share),
        barWidth: Math.min(100, Math.max(0, share)),
      };
    });
}
