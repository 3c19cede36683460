/** Minutes (not capped at 59) and seconds of a focus phase, e.g. 7200 s -> "120:00". */
export function formatCountdown(seconds: number | null | undefined): string {
  if (!seconds) return '00:00';
  const minutes = Math.floor(seconds / 60);
  const rest = seconds % 60;
  return `${String(minutes).padStart(2, '0')}:${String(rest).padStart(2, '0')}`;
}
