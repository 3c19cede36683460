// What each chart draws, as plain lines for assistive technology: the drawing
// itself is hidden from it, so these lines are the chart's figures there. Each
// line says what the chart's tooltip says for its bar or dot.
import type { StripDay } from './activity-strip-model';
import { minutesText } from './analytics-texts';
import type { TrendDay } from './deep-work-model';
import type { DayRow } from './weekly-model';

export function stripFigureLines(days: readonly StripDay[]): string[] {
  return days.map((d) => `${d.name}, Czas pracy: ${minutesText(d.value)}`);
}

export function trendFigureLines(trend: readonly TrendDay[]): string[] {
  return trend.map((d) => `${d.name}: ${d.hours}h`);
}

export function weeklyDayFigureLines(days: readonly DayRow[]): string[] {
  return days.map((d) => `${d.name}: ${d.hours}h`);
}
