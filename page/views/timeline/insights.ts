// Four short findings over any list of entries: the day summary passes the
// live entries, the weekly review a whole week's.
import type { TimeEntry } from '../../store/records';

export interface DayInsightsResult {
  mainActivity: string;
  switches: number;
  longestFocus: number;
  distracting: string;
}

const PHRASES: Record<string, string> = {
  design: 'designowanie',
  development: 'kodowanie',
  browser: 'research i przeglądarka',
  communication: 'meetingi i maile',
  productivity: 'organizacja',
  system: 'zarządzanie OS',
  untracked: 'inne',
  research: 'research',
};

export function categoryPhrase(category: string): string {
  return Object.prototype.hasOwnProperty.call(PHRASES, category) ? PHRASES[category] : category;
}

const DISTRACTION_CATEGORIES = new Set(['communication', 'browser', 'untracked']);

export const NO_DATA: DayInsightsResult = {
  mainActivity: 'Zbieram dane...',
  switches: 0,
  longestFocus: 0,
  distracting: 'Brak danych',
};

/** Shown when no entry of a distraction category carries any time. */
export const NO_DISTRACTION = 'Brak';

function startMs(e: TimeEntry): number {
  const ms = Date.parse(e.startTime);
  return Number.isNaN(ms) ? 0 : ms;
}

export function computeDayInsights(entries: readonly TimeEntry[]): DayInsightsResult {
  // Array sort is stable, so equal start times keep their input order.
  const ordered = entries
    .map((e) => ({ e, t: startMs(e) }))
    .sort((a, b) => a.t - b.t)
    .map((x) => x.e);

  const categoryMinutes = new Map<string, number>();
  const appMinutes = new Map<string, number>();
  let longest = 0;
  let switches = 0;
  let previous: TimeEntry | undefined;
  for (const e of ordered) {
    categoryMinutes.set(e.category, (categoryMinutes.get(e.category) ?? 0) + e.durationMinutes);
    appMinutes.set(e.application, (appMinutes.get(e.application) ?? 0) + e.durationMinutes);
    if (e.category !== 'break' && e.durationMinutes > longest) longest = e.durationMinutes;
    if (
      previous &&
      previous.application !== e.application &&
      previous.category !== 'break' &&
      e.category !== 'break'
    )
      switches += 1;
    previous = e;
  }

  // Maps keep insertion order, so the first category met wins a tie.
  let mainCategory: string | undefined;
  let mainMinutes = 0;
  for (const [category, minutes] of categoryMinutes) {
    if (category !== 'break' && minutes > mainMinutes) {
      mainCategory = category;
      mainMinutes = minutes;
    }
  }
  if (mainCategory === undefined) return { ...NO_DATA };

  let distracting = NO_DISTRACTION;
  let distractingMinutes = 0;
  for (const e of ordered) {
    if (!DISTRACTION_CATEGORIES.has(e.category)) continue;
    const minutes = appMinutes.get(e.application) ?? 0;
    if (minutes > distractingMinutes) {
      distracting = e.application;
      distractingMinutes = minutes;
    }
  }

  return {
    mainActivity: 'Najwięcej czasu pochłonęło ' + categoryPhrase(mainCategory),
    switches,
    longestFocus: longest * 60,
    distracting,
  };
}
