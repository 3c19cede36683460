import { describe, expect, it } from 'vitest';
import type { ActiveEvent, TimeEntry } from '../store/records';
import { buildEntry } from '../testing/builders';
import { closeEvent } from './close-event';

// The times below carry their Warsaw offsets, so they name the same moments
// whatever zone runs the tests; the day they fall on is decided in the zone of
// the test run, which the test configuration sets to Europe/Warsaw.
it('runs in the Polish time zone', () => {
  expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe('Europe/Warsaw');
});

const ids = { now: () => 1_800_000_000_000, random: () => 0.5 };
const ms = (text: string) => Date.parse(text);

const event = (start: string, seconds: number): ActiveEvent => ({
  application: 'Visual Studio Code',
  windowTitle: 'api.ts — Portal Łódź',
  category: 'development',
  projectId: 'p_portal',
  startTime: new Date(start),
  durationSeconds: seconds,
});

const stored = (start: string, minutes: number, fields: Partial<TimeEntry> = {}) =>
  buildEntry({
    id: 't_stored',
    application: 'Visual Studio Code',
    windowTitle: 'api.ts — Portal Łódź',
    startTime: new Date(start).toISOString(),
    endTime: new Date(ms(start) + minutes * 60_000).toISOString(),
    durationMinutes: minutes,
    projectId: 'p_portal',
    userVerified: true,
    ...fields,
  });

/** Closes a 5-minute event of the stored entry's window at `eventStart`. */
function closeAfter(entryStart: string, eventStart: string): TimeEntry[] {
  return closeEvent(
    [stored(entryStart, 30)],
    event(eventStart, 300),
    ms(eventStart) + 300_000,
    ids,
  );
}

describe('closing an event merges only within the local day of its start', () => {
  it.each([
    ['morning and afternoon of one day', '2026-12-30T09:00+01:00', '2026-12-30T15:00+01:00', true],
    ['Wednesday and the Friday after', '2026-12-30T09:00+01:00', '2027-01-01T09:00+01:00', false],
    [
      'a minute before and after midnight',
      '2026-12-30T23:59+01:00',
      '2026-12-31T00:00+01:00',
      false,
    ],
    // 22:30 and 23:30 UTC of one UTC day, but 23:30 and 00:30 in Warsaw.
    ['one UTC day, two local days', '2026-12-30T23:30+01:00', '2026-12-31T00:30+01:00', false],
    // 23:10 UTC on the 30th and 08:00 UTC on the 31st: both on the 31st in Warsaw.
    ['two UTC days, one local day', '2026-12-31T00:10+01:00', '2026-12-31T09:00+01:00', true],
    // Clocks go forward at 02:00 on 29 March: a day of 23 hours.
    [
      'the spring night, across the change',
      '2026-03-29T00:30+01:00',
      '2026-03-29T03:30+02:00',
      true,
    ],
    [
      'the spring day, first and last minutes',
      '2026-03-29T00:05+01:00',
      '2026-03-29T23:55+02:00',
      true,
    ],
    [
      'the spring night, less than a day apart',
      '2026-03-28T23:30+01:00',
      '2026-03-29T23:00+02:00',
      false,
    ],
    // Clocks go back at 03:00 on 25 October: 02:00–03:00 comes twice, a day of 25 hours.
    [
      'the autumn night, the hour seen twice',
      '2026-10-25T02:30+02:00',
      '2026-10-25T02:30+01:00',
      true,
    ],
    [
      'the autumn day, first and last minutes',
      '2026-10-25T00:10+02:00',
      '2026-10-25T23:50+01:00',
      true,
    ],
    [
      'the autumn night, across midnight',
      '2026-10-24T23:50+02:00',
      '2026-10-25T00:10+02:00',
      false,
    ],
  ])('%s, %s, %s: merges %s', (_name, entryStart, eventStart, merges) => {
    const entries = closeAfter(entryStart, eventStart);
    if (merges) {
      expect(entries).toHaveLength(1);
      expect(entries[0]).toMatchObject({
        id: 't_stored',
        startTime: new Date(entryStart).toISOString(),
        durationMinutes: 35,
      });
    } else {
      expect(entries.map((e) => [e.startTime, e.durationMinutes])).toEqual([
        [new Date(eventStart).toISOString(), 5],
        [new Date(entryStart).toISOString(), 30],
      ]);
    }
  });
});

describe('closing the same window on two days and twice on one day', () => {
  const wednesday = '2026-12-30T09:00+01:00';
  const friday = '2027-01-01T09:00+01:00';

  it('an unclosed day keeps its entry; the next working day gets its own', () => {
    const first = closeEvent([], event(wednesday, 90 * 60 + 30), ms(wednesday) + 5_430_000, ids);
    const entries = closeEvent(first, event(friday, 11 * 60 + 5), ms(friday) + 665_000, ids);
    expect(entries).toEqual([
      {
        ...first[0],
        id: 't_1800000000000_i',
        startTime: '2027-01-01T08:00:00.000Z',
        endTime: '2027-01-01T08:11:05.000Z',
        durationMinutes: 11,
      },
      {
        ...first[0],
        startTime: '2026-12-30T08:00:00.000Z',
        endTime: '2026-12-30T09:30:30.000Z',
        durationMinutes: 90,
      },
    ]);
  });

  it('a second stretch that day merges: to the front, same id and start, summed, unverified', () => {
    const today = stored('2027-01-01T08:00+01:00', 40, { phaseIdx: 1, isBillable: false });
    const other = buildEntry({ id: 't_other', startTime: '2027-01-01T07:30:00.000Z' });
    // A stretch of the same window yesterday, written later, stands before today's.
    const yesterday = stored('2026-12-31T16:00+01:00', 20, { id: 't_yesterday' });
    const entries = closeEvent(
      [other, yesterday, today],
      event(friday, 600),
      ms(friday) + 600_000,
      ids,
    );
    expect(entries).toEqual([
      {
        ...today,
        endTime: '2027-01-01T08:10:00.000Z',
        durationMinutes: 50,
        userVerified: false,
      },
      other,
      yesterday,
    ]);
  });

  it('an event that runs past midnight merges into the day it began and is not split', () => {
    const evening = stored('2026-12-30T18:00+01:00', 30);
    const start = '2026-12-30T23:50+01:00';
    const entries = closeEvent([evening], event(start, 30 * 60), ms(start) + 1_800_000, ids);
    expect(entries).toEqual([
      {
        ...evening,
        endTime: '2026-12-30T23:20:00.000Z',
        durationMinutes: 60,
        userVerified: false,
      },
    ]);
  });
});
