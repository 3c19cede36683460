import type { DayArchiveOutcome } from '../../store/store-types';
import { closeDay, dayClosedMessage, NO_ADDRESS_TEXT, type DayCloseState } from './day-close';

const ok: DayArchiveOutcome = { defaultWritten: true, extraWritten: null, archived: true };

describe('dayClosedMessage', () => {
  it.each<[string, DayArchiveOutcome, boolean, string | null]>([
    ['written, address set: the mail says it all', ok, true, null],
    ['written, no address', ok, false, NO_ADDRESS_TEXT],
    ['written to both folders, no address', { ...ok, extraWritten: true }, false, NO_ADDRESS_TEXT],
    [
      'default failed, address set',
      { ...ok, defaultWritten: false },
      true,
      'Nie udało się zapisać domyślnego backupu. Wpisy dnia zostały zarchiwizowane.',
    ],
    [
      'extra failed, no address',
      { ...ok, extraWritten: false },
      false,
      'Nie udało się zapisać backupu na zewnętrznym dysku. Wpisy dnia zostały zarchiwizowane. Dodaj email szefa w ustawieniach, aby móc z tego miejsca wysyłać raport pocztą.',
    ],
    [
      'both failed with nothing to archive',
      { defaultWritten: false, extraWritten: false, archived: false },
      true,
      'Nie udało się zapisać backupu ani w folderze domyślnym, ani na zewnętrznym dysku.',
    ],
  ])('%s', (_name, outcome, hasAddress, text) => {
    expect(dayClosedMessage(outcome, hasAddress)).toBe(text);
  });
});

describe('closeDay', () => {
  function harness(state: Partial<DayCloseState>, outcome = ok) {
    const log: string[] = [];
    const current: DayCloseState = {
      totalSecondsToday: 7200,
      hourlyRate: 100,
      currency: 'PLN',
      bossEmail: 'szef@firma.pl',
      endDayArchive: async () => {
        log.push('archive');
        // The archive empties the day; the mail must not see that.
        Object.assign(current, { totalSecondsToday: 0, hourlyRate: 1, currency: 'USD' });
        return outcome;
      },
      ...state,
    };
    const deps = {
      getState: () => current,
      openMail: (href: string) => log.push('mail ' + href),
      alert: (m: string) => log.push('alert ' + m),
      today: () => {
        log.push('today');
        return '7.03.2025';
      },
    };
    return { log, deps };
  }

  it('reports the figures taken before the archive and reads the date after it', async () => {
    const { log, deps } = harness({});
    await closeDay(deps);
    expect(log[0]).toBe('archive');
    expect(log[1]).toBe('today');
    expect(log).toHaveLength(3);
    const body = new URL(log[2].slice(5)).searchParams.get('body')!;
    expect(body).toContain('Całkowity czas: 02:00:00\nSzacowane koszty: 200.00 zł');
  });

  it('without an address archives, then alerts and opens no mail', async () => {
    const { log, deps } = harness({ bossEmail: '' });
    await closeDay(deps);
    expect(log).toEqual(['archive', 'alert ' + NO_ADDRESS_TEXT]);
  });

  it('opens the mail and then tells of a failed backup', async () => {
    const { log, deps } = harness({}, { ...ok, defaultWritten: false });
    await closeDay(deps);
    expect(log.map((l) => l.split(' ')[0])).toEqual(['archive', 'today', 'mail', 'alert']);
    expect(log[3]).toContain('Nie udało się zapisać domyślnego backupu.');
  });
});
