// "Zatwierdź i Wyślij": archive the day, then hand the report to the mail program.
import type { DayArchiveOutcome } from '../../store/store-types';
import { buildReportMail } from './report-mail';

export const NO_ADDRESS_TEXT =
  'Raport zapisany lokalnie i zarchiwizowany. Dodaj email szefa w ustawieniach, aby móc z tego miejsca wysyłać raport pocztą.';

const ADD_ADDRESS_TEXT =
  'Dodaj email szefa w ustawieniach, aby móc z tego miejsca wysyłać raport pocztą.';

function backupFailureText(outcome: DayArchiveOutcome): string | null {
  const extraFailed = outcome.extraWritten === false;
  if (!outcome.defaultWritten && extraFailed)
    return 'Nie udało się zapisać backupu ani w folderze domyślnym, ani na zewnętrznym dysku.';
  if (!outcome.defaultWritten) return 'Nie udało się zapisać domyślnego backupu.';
  if (extraFailed) return 'Nie udało się zapisać backupu na zewnętrznym dysku.';
  return null;
}

/** The alert after the run, or null when the mail program is all the user needs to see. */
export function dayClosedMessage(outcome: DayArchiveOutcome, hasAddress: boolean): string | null {
  const failure = backupFailureText(outcome);
  if (failure === null) return hasAddress ? null : NO_ADDRESS_TEXT;
  const parts = [failure];
  if (outcome.archived) parts.push('Wpisy dnia zostały zarchiwizowane.');
  if (!hasAddress) parts.push(ADD_ADDRESS_TEXT);
  return parts.join(' ');
}

export interface DayCloseState {
  totalSecondsToday: number;
  hourlyRate: number;
  currency: string;
  bossEmail: string;
  endDayArchive(): Promise<DayArchiveOutcome>;
}

export interface DayCloseDeps {
  getState(): DayCloseState;
  openMail(href: string): void;
  alert(message: string): void;
  /** The date as the mail shows it, read after the archive. */
  today(): string;
}

/**
 * One run. The figures are read before the archive, which empties the day;
 * the caller keeps a second press from starting a second run meanwhile.
 */
export async function closeDay(deps: DayCloseDeps): Promise<void> {
  const { totalSecondsToday, hourlyRate, currency, bossEmail, endDayArchive } = deps.getState();
  const outcome = await endDayArchive();
  const hasAddress = bossEmail !== '';
  if (hasAddress) {
    const mail = buildReportMail(
      bossEmail,
      { totalSeconds: totalSecondsToday, hourlyRate, currency },
      deps.today(),
    );
    deps.openMail(mail.href);
  }
  const message = dayClosedMessage(outcome, hasAddress);
  if (message !== null) deps.alert(message);
}
