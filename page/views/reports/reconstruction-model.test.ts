import { describe, expect, it } from 'vitest';
import type { TimeEntry } from '../../store/records';
import { buildEntry, buildProject } from '../../testing/builders';
import { classify, reconstructWeek } from './reconstruction-model';

const site = buildProject({ id: 'p_1', name: 'Strona', phases: ['Bugfix', 'Wdrożenie'] });
const app = buildProject({ id: 'p_2', name: 'Aplikacja' });

describe('classes', () => {
  it.each([
    [
      'zoom and bug in one title: the first class wins',
      { windowTitle: 'Zoom – bug triage' },
      'Spotkania & Komunikacja',
    ],
    [
      '"recall" holds "call"',
      { windowTitle: 'Recall notes', category: 'other' },
      'Spotkania & Komunikacja',
    ],
    [
      '"prefix" holds "fix"',
      { windowTitle: 'CSS prefix table', category: 'other' },
      'Bugfixy & Utrzymanie',
    ],
    [
      'research by its category alone',
      { windowTitle: 'Wikipedia', category: 'research' },
      'Research & Dokumentacja',
    ],
    [
      'development by its category alone',
      { windowTitle: 'main.rs', category: 'development' },
      'Praca / Frontend',
    ],
    [
      '"communication" alone is no class',
      { windowTitle: 'Poczta', category: 'communication' },
      null,
    ],
    [
      'a phase named Bugfix',
      { windowTitle: 'Figma', category: 'design', projectId: 'p_1', phaseIdx: 0 },
      'Bugfixy & Utrzymanie',
    ],
    [
      'a phase named Bugfix under a meeting title',
      { windowTitle: 'Slack', category: 'design', projectId: 'p_1', phaseIdx: 0 },
      'Spotkania & Komunikacja',
    ],
    [
      'no phase at that index',
      { windowTitle: 'Figma', category: 'design', projectId: 'p_1', phaseIdx: 5 },
      null,
    ],
    [
      'a phase index on another project',
      { windowTitle: 'Figma', category: 'design', projectId: 'p_2', phaseIdx: 0 },
      null,
    ],
    [
      'case does not matter',
      { windowTitle: 'VISUAL STUDIO', category: 'other' },
      'Praca / Frontend',
    ],
  ] as [string, Partial<TimeEntry>, string | null][])('%s', (_name, fields, label) => {
    expect(classify(buildEntry(fields), [site, app])?.label ?? null).toBe(label);
  });
});

describe('reconstructWeek', () => {
  it('sums minutes per class, drops empty ones and sorts by minutes in the fixed order', () => {
    const entries = [
      buildEntry({ windowTitle: 'Google Meet', category: 'communication', durationMinutes: 30 }),
      buildEntry({ windowTitle: 'Figma', category: 'design', durationMinutes: 500 }),
      buildEntry({ windowTitle: 'index.ts', category: 'development', durationMinutes: 30 }),
      buildEntry({ windowTitle: 'docs', category: 'other', durationMinutes: 45 }),
    ];
    expect(reconstructWeek(entries, []).summary.map((r) => [r.label, r.mins])).toEqual([
      ['Research & Dokumentacja', 45],
      ['Praca / Frontend', 30],
      ['Spotkania & Komunikacja', 30],
    ]);
  });

  it.each([
    [
      'the project with most minutes',
      [
        ['p_2', 30],
        ['p_1', 50],
      ],
      { name: 'Strona', mins: 50 },
    ],
    [
      'on equal minutes the one met first',
      [
        ['p_2', 40],
        ['p_1', 40],
      ],
      { name: 'Aplikacja', mins: 40 },
    ],
    [
      'a deleted project on top means none, though others have time',
      [
        ['p_1', 20],
        ['p_gone', 90],
      ],
      null,
    ],
    ['no project at all', [['', 60]], null],
  ] as [string, [string, number][], { name: string; mins: number } | null][])(
    'top project: %s',
    (_name, rows, top) => {
      const entries = rows.map(([projectId, durationMinutes]) =>
        buildEntry({ projectId, durationMinutes, windowTitle: 'x', category: 'other' }),
      );
      expect(reconstructWeek(entries, [site, app]).topProject).toEqual(top);
    },
  );

  it('no entries: no rows and no top project', () => {
    expect(reconstructWeek([], [site])).toEqual({ summary: [], topProject: null });
  });
});
