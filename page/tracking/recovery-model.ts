// What the session-recovery dialog shows and what its buttons pass on.

/** Whole hours, minutes and seconds, hours shown also when 0: "0h 5m 1s". */
export function gapText(gapSeconds: number): string {
  const h = Math.floor(gapSeconds / 3600);
  const m = Math.floor((gapSeconds % 3600) / 60);
  const s = gapSeconds % 60;
  return `${h}h ${m}m ${s}s`;
}

/** Local time of day with two-digit hours and minutes, in the web view's own locale. */
export function clockTime(timeText: string, locale?: string): string {
  return new Date(timeText).toLocaleTimeString(locale, { hour: '2-digit', minute: '2-digit' });
}

export interface RecoveryAnswer {
  title: string;
  projectId: string | undefined;
}

/** "Odzyskaj i dodaj": the typed reason or "Offline"; the empty choice means no project. */
export function recoverAnswer(reason: string, projectChoice: string): RecoveryAnswer {
  return { title: reason === '' ? 'Offline' : reason, projectId: projectChoice || undefined };
}
