import { buildEntry } from '../../testing/builders';
import type { TimeEntry } from '../../store/records';
import {
  blockDescription,
  blockTooltip,
  clusterEntries,
  eventColorClass,
  layoutClusters,
  parseClock,
  scrollTarget,
} from './drawer-model';

// Entries at local clock times of one day.
const at = (h: number, m: number) => new Date(2025, 2, 12, h, m).toISOString();
function entry(from: [number, number], to: [number, number], fields: Partial<TimeEntry> = {}) {
  const start = at(...from);
  const end = at(...to);
  return buildEntry({
    startTime: start,
    endTime: end,
    durationMinutes: (Date.parse(end) - Date.parse(start)) / 60_000,
    category: 'development',
    projectId: undefined,
    ...fields,
  });
}
const sizes = (entries: TimeEntry[]) => clusterEntries(entries).map((c) => c.entries.length);

describe('clustering', () => {
  it.each([
    [
      'rule a: a short entry and a 2-minute gap',
      [entry([9, 0], [9, 3]), entry([9, 5], [9, 30])],
      [2],
    ],
    ['no rule: a 6-minute gap', [entry([9, 0], [9, 20]), entry([9, 26], [9, 40])], [1, 1]],
    [
      'rule b: one project, 14 minutes apart',
      [entry([9, 0], [9, 30], { projectId: 'p' }), entry([9, 44], [10, 0], { projectId: 'p' })],
      [2],
    ],
    [
      'rule b: one project, 15 minutes apart',
      [entry([9, 0], [9, 30], { projectId: 'p' }), entry([9, 45], [10, 0], { projectId: 'p' })],
      [1, 1],
    ],
    [
      'no project, different categories',
      [entry([9, 0], [9, 30]), entry([9, 30], [9, 31], { category: 'design' })],
      [1, 1],
    ],
    [
      'rule c: no project, same category, under 5 minutes',
      [entry([9, 0], [9, 30]), entry([9, 34], [10, 0])],
      [2],
    ],
    [
      'a project on one side only',
      [entry([9, 0], [9, 30], { projectId: 'p' }), entry([9, 31], [10, 0])],
      [1, 1],
    ],
    ['sorted by start first', [entry([9, 5], [9, 30]), entry([9, 0], [9, 3])], [2]],
  ])('%s', (_n, entries, want) => expect(sizes(entries)).toEqual(want));

  it('ends at the latest end, sums minutes and lists applications once', () => {
    const [c] = clusterEntries([
      entry([9, 0], [10, 0], { projectId: 'p', id: 'a' }),
      entry([9, 10], [9, 20], { projectId: 'p', application: 'Slack' }),
      entry([9, 20], [9, 40], { projectId: 'p' }),
    ]);
    expect(c).toMatchObject({
      id: 'cluster_a',
      startTime: at(9, 0),
      endTime: at(10, 0),
      minutes: 90,
      applications: ['Code', 'Slack'],
      projectId: 'p',
    });
  });
});

describe('layout', () => {
  const lay = (entries: TimeEntry[]) =>
    layoutClusters(clusterEntries(entries)).map((b) => [
      b.top,
      b.height,
      b.column,
      b.width,
      b.left,
    ]);

  it.each([
    ['5 minutes at 10:00', [entry([10, 0], [10, 5])], [[1500, 35, 0, 100, 0]]],
    ['60 minutes at 10:00', [entry([10, 0], [11, 0])], [[1500, 150, 0, 100, 0]]],
    [
      'two overlapping blocks, then one in the first column',
      [
        entry([10, 0], [11, 0], { projectId: 'a' }),
        entry([10, 30], [11, 30], { projectId: 'b' }),
        entry([11, 0], [11, 15], { projectId: 'c' }),
      ],
      [
        [1500, 150, 0, 50, 0],
        [1575, 150, 1, 50, 50],
        [1650, 37.5, 0, 50, 0],
      ],
    ],
    [
      'a block at the lowest bottom opens a new group',
      [
        entry([10, 0], [11, 0], { projectId: 'a' }),
        entry([10, 30], [11, 30], { projectId: 'b' }),
        entry([11, 30], [12, 0], { projectId: 'c' }),
      ],
      [
        [1500, 150, 0, 50, 0],
        [1575, 150, 1, 50, 50],
        [1725, 75, 0, 100, 0],
      ],
    ],
    [
      'within the 2 px tolerance the column is reused',
      [
        entry([10, 0], [10, 30], { projectId: 'a', durationMinutes: 29.5 }),
        entry([10, 0], [11, 0], { projectId: 'b' }),
        entry([10, 29], [10, 45], { projectId: 'c' }),
      ],
      [
        [1500, 73.75, 0, 50, 0],
        [1500, 150, 1, 50, 50],
        [1572.5, 40, 0, 50, 0],
      ],
    ],
  ])('%s', (_n, entries, want) => expect(lay(entries)).toEqual(want));
});

it.each([
  ['9:30 pm', 21, 30],
  ['12:15 am', 0, 15],
  ['12:15 pm', 12, 15],
  ['09:05', 9, 5],
  ['915', 0, 0],
  ['', 0, 0],
  ['ab:cd', 0, 0],
  ['xTy', 0, 0],
])('parseClock(%j) is %i:%i', (text, hour, minute) => {
  expect(parseClock(text)).toEqual({ hour, minute });
});

it('parseClock reads a moment in local time', () => {
  expect(parseClock(at(8, 7))).toEqual({ hour: 8, minute: 7 });
});

it.each([
  ['VS Code', 'development', 'event-vscode'],
  ['Code', 'break', 'event-break'],
  ['Chrome', 'research', 'event-research'],
  ['Chrome', 'productivity', 'event-productivity'],
  ['', 'development', 'event-unknown'],
  ['Figma', 'design', 'event-figma'],
  ['Slack', 'communication', 'event-slack'],
  ['Google Chrome', 'other', 'event-chrome'],
  ['Adobe Photoshop', 'design', 'event-photoshop'],
  ['Terminal', 'other', 'event-default'],
])('eventColorClass(%j, %j) is %s', (app, category, cls) => {
  expect(eventColorClass(app, category)).toBe(cls);
});

it.each([
  ['08:07 scrolls to 1,150 px', [entry([9, 0], [9, 30]), entry([8, 7], [8, 30])], 1150],
  ['00:10 scrolls to 0', [entry([0, 10], [0, 30])], 0],
  ['no entries: no scroll', [], null],
])('%s', (_n, entries, top) => expect(scrollTarget(entries)).toBe(top));

it('writes a plain tooltip: one entry, then a cluster', () => {
  const one = clusterEntries([entry([9, 0], [9, 30], { windowTitle: '<b>x</b>' })])[0]!;
  expect(blockTooltip(one, 30)).toBe('Code\n<b>x</b>\nCzas: 30 min\n(od 09:00 do 09:30)');
  const many = clusterEntries([
    entry([9, 0], [9, 2]),
    entry([9, 3], [9, 30], { application: 'Slack' }),
  ])[0]!;
  expect(blockTooltip(many, 29, { task: 'Koszyk' })).toBe(
    'KLASTER: Code, Slack\n2 aktywności\nCzas: 29 min\n(od 09:00 do 09:30)\nZadanie: Koszyk',
  );
});

// A small block shows only its application: its description must still say when it ran.
it.each([
  [
    'one entry',
    [entry([9, 0], [9, 10], { windowTitle: 'model.ts' })],
    {},
    'Code, model.ts, Czas: 10 min, (od 09:00 do 09:10)',
  ],
  [
    'a cluster with its tags',
    [entry([14, 0], [14, 2]), entry([14, 3], [14, 9], { application: 'Slack' })],
    { tags: 'pilne, klient' },
    'KLASTER: Code, Slack, 2 aktywności, Czas: 8 min, (od 14:00 do 14:09), Tagi: pilne, klient',
  ],
])('describes a block on one line: %s', (_n, entries, extra, text) => {
  const c = clusterEntries(entries)[0]!;
  expect(blockDescription(c, Math.round(c.minutes), extra)).toBe(text);
});
