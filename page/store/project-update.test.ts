import { buildEntry, buildProject, buildReport } from '../testing/builders';
import { mergeProject, phaseIndexMap, remapEntryPhases } from './project-update';

describe('phase remapping', () => {
  it.each([
    [
      'unchanged',
      ['A', 'B', 'C'],
      ['A', 'B', 'C'],
      [
        [0, 0],
        [1, 1],
        [2, 2],
      ],
    ],
    [
      'reordered',
      ['A', 'B', 'C'],
      ['C', 'A', 'B'],
      [
        [0, 1],
        [1, 2],
        [2, 0],
      ],
    ],
    [
      'one removed',
      ['A', 'B', 'C'],
      ['A', 'C'],
      [
        [0, 0],
        [2, 1],
      ],
    ],
    [
      'one added in front',
      ['A', 'B'],
      ['X', 'A', 'B'],
      [
        [0, 1],
        [1, 2],
      ],
    ],
    ['renamed: a new phase', ['A', 'B'], ['A', 'Bis'], [[0, 0]]],
    [
      'twin names pair in order',
      ['A', 'A', 'B'],
      ['B', 'A', 'A'],
      [
        [0, 1],
        [1, 2],
        [2, 0],
      ],
    ],
  ])('%s', (_n, before, after, pairs) => {
    expect([...phaseIndexMap(before, after)]).toEqual(pairs);
  });

  it('moves the completion marks with their phases and drops a removed one', () => {
    const p = buildProject({ phases: ['A', 'B', 'C'], completedPhases: [2, 1] });
    expect(mergeProject(p, { phases: ['C', 'A'] }).completedPhases).toEqual([0]);
    expect(mergeProject(p, { phases: ['B', 'C'] }).completedPhases).toEqual([1, 0]);
    // Marks given with the change win; no marks stay none.
    expect(mergeProject(p, { phases: ['C'], completedPhases: [] }).completedPhases).toEqual([]);
    expect(mergeProject(buildProject({ phases: ['A'] }), { phases: ['B'] })).not.toHaveProperty(
      'completedPhases',
    );
  });

  it('moves entry phase indexes of that project only, live and archived', () => {
    const mine = (id: string, phaseIdx?: number) =>
      buildEntry({ id, projectId: 'p', ...(phaseIdx === undefined ? {} : { phaseIdx }) });
    const other = buildEntry({ id: 'o', projectId: 'q', phaseIdx: 0 });
    const live = [mine('a', 0), mine('b', 1), mine('c'), other];
    const untouched = buildReport({ entries: [other] });
    const archived = buildReport({ entries: [mine('d', 2)] });
    const out = remapEntryPhases(live, [untouched, archived], 'p', ['A', 'B', 'C'], ['C', 'A']);
    expect(out.entries.map((e) => [e.id, e.phaseIdx])).toEqual([
      ['a', 1],
      ['b', undefined],
      ['c', undefined],
      ['o', 0],
    ]);
    expect(out.entries[1]).not.toHaveProperty('phaseIdx');
    expect(out.syncedReports[0]).toBe(untouched);
    expect(out.syncedReports[1]!.entries[0]!.phaseIdx).toBe(0);
  });
});

it('a change naming a key as undefined removes it', () => {
  const p = buildProject({ hourlyRate: 120, budgetHours: 10 });
  const merged = mergeProject(p, { hourlyRate: undefined, name: 'Nowa' });
  expect(merged).not.toHaveProperty('hourlyRate');
  expect(merged).toMatchObject({ name: 'Nowa', budgetHours: 10 });
});
