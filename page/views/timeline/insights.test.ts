import { categoryPhrase, computeDayInsights, NO_DATA, type DayInsightsResult } from './insights';
import { entry } from './fixtures';
import type { TimeEntry } from '../../store/records';

type Row = [string, number, TimeEntry['category']];
/** Entries from [application, minutes, category] rows, each starting after the one before. */
function day(...rows: Row[]): TimeEntry[] {
  return rows.map(([application, durationMinutes, category], i) =>
    entry({ at: i * 100, application, durationMinutes, category }),
  );
}

describe('computeDayInsights', () => {
  it.each<[string, TimeEntry[], Partial<DayInsightsResult>]>([
    ['an empty list', [], NO_DATA],
    ['only breaks', day(['YouTube', 30, 'break'], ['AFK', 10, 'break']), NO_DATA],
    ['only zero-minute work', day(['Deep Work', 0, 'work']), NO_DATA],
    [
      'coding with a Slack interlude',
      day(
        ['VS Code', 30, 'development'],
        ['Slack', 10, 'communication'],
        ['VS Code', 40, 'development'],
      ),
      {
        mainActivity: 'Najwięcej czasu pochłonęło kodowanie',
        longestFocus: 2400,
        switches: 2,
        distracting: 'Slack',
      },
    ],
    [
      'changes that touch a break are no switch',
      day(['VS Code', 30, 'development'], ['YouTube', 5, 'break'], ['Chrome', 30, 'development']),
      { switches: 0, longestFocus: 1800 },
    ],
    [
      'a long break is not the longest focus',
      day(['YouTube', 90, 'break'], ['VS Code', 20, 'development']),
      { longestFocus: 1200, mainActivity: 'Najwięcej czasu pochłonęło kodowanie' },
    ],
    [
      'a break with most minutes is not the main activity',
      day(['YouTube', 300, 'break'], ['Figma', 10, 'design']),
      { mainActivity: 'Najwięcej czasu pochłonęło designowanie' },
    ],
    [
      'a tie between categories goes to the one met first',
      day(['Figma', 30, 'design'], ['VS Code', 30, 'development']),
      { mainActivity: 'Najwięcej czasu pochłonęło designowanie' },
    ],
    [
      'focus and manual entries name their category id',
      day(['Deep Work', 50, 'work'], ['VS Code', 20, 'development']),
      { mainActivity: 'Najwięcej czasu pochłonęło work' },
    ],
    [
      'a 90-minute stretch',
      day(['VS Code', 90, 'development']),
      { longestFocus: 5400, switches: 0 },
    ],
    [
      'a distraction counts all of its application time',
      day(['Teams', 5, 'communication'], ['Teams', 60, 'development'], ['Chrome', 40, 'browser']),
      { distracting: 'Teams' },
    ],
    [
      'a tie between distractions goes to the one met first',
      day(['Chrome', 20, 'browser'], ['Slack', 20, 'communication']),
      { distracting: 'Chrome' },
    ],
    [
      'untracked time is a distraction',
      day(['Odzyskana sesja', 15, 'untracked'], ['VS Code', 60, 'development']),
      { distracting: 'Odzyskana sesja' },
    ],
    [
      'a day without distraction says so instead of naming an application',
      day(['VS Code', 60, 'development'], ['Figma', 20, 'design']),
      { distracting: 'Brak' },
    ],
    [
      'a zero-minute distraction is none',
      day(['Slack', 0, 'communication'], ['VS Code', 60, 'development']),
      { distracting: 'Brak' },
    ],
  ])('%s', (_name, entries, expected) => {
    expect(computeDayInsights(entries)).toMatchObject(expected);
  });

  it('walks entries by start time, keeping input order for equal starts', () => {
    // Store order is newest first; the walk must not depend on it.
    const a = entry({ at: 0, application: 'A', durationMinutes: 10 });
    const b = entry({ at: 0, application: 'B', durationMinutes: 10, category: 'design' });
    const c = entry({ at: 50, application: 'A', durationMinutes: 10 });
    // a and b start together: given a before b the walk is a, b, c (A→B→A).
    expect(computeDayInsights([c, a, b])).toMatchObject({ switches: 2 });
    // Given b before a it is b, a, c (B→A→A).
    expect(computeDayInsights([c, b, a])).toMatchObject({ switches: 1 });
  });

  it('does not reorder the list it is given', () => {
    const list = day(['A', 1, 'design'], ['B', 2, 'design']).reverse();
    const ids = list.map((x) => x.id);
    computeDayInsights(list);
    expect(list.map((x) => x.id)).toEqual(ids);
  });
});

describe('categoryPhrase', () => {
  it.each([
    ['design', 'designowanie'],
    ['development', 'kodowanie'],
    ['browser', 'research i przeglądarka'],
    ['communication', 'meetingi i maile'],
    ['productivity', 'organizacja'],
    ['system', 'zarządzanie OS'],
    ['untracked', 'inne'],
    ['research', 'research'],
    ['work', 'work'],
    ['other', 'other'],
    ['toString', 'toString'],
  ])('%s reads %s', (category, phrase) => {
    expect(categoryPhrase(category)).toBe(phrase);
  });
});
