// Texts the analytics cards show for their figures.
import { formatDuration } from '../../store/time-helpers';

/** Minutes as a duration text; stored minutes are whole, odd ones round to the second. */
export function minutesText(minutes: number): string {
  return formatDuration(Math.round(minutes * 60));
}

export function amountText(amount: number): string {
  return `${amount} zł`;
}
