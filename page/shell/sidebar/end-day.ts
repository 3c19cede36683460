import type { DayArchiveOutcome } from '../../store/store-types';

/** The alert for a day whose backup did not reach every place; null when all writes succeeded. */
export function endDayFailureText(outcome: DayArchiveOutcome): string | null {
  const places: string[] = [];
  if (!outcome.defaultWritten) places.push('folder Dokumenty');
  if (outcome.extraWritten === false) places.push('folder dodatkowy');
  if (places.length === 0) return null;
  return (
    `Nie udało się zapisać kopii zapasowej (${places.join(', ')}).` +
    (outcome.archived ? ' Dzień został zarchiwizowany w programie.' : '')
  );
}
