import { describe, expect, it } from 'vitest';
import { addChosenTag, pickTag, pickTask, projectLabel, taskSuggestions } from './dialog-model';
import type { Tag as TagRecord, Task as TaskRecord } from '../store/records';

function ids() {
  let n = 0;
  return () => `id-${++n}`;
}

describe('tags', () => {
  const design: TagRecord = { id: 'g-1', name: 'design', color: '#8b5cf6' };

  it.each([
    ['a new name', '  UI Review ', [design], 'id-1', ['design', 'ui review']],
    ['an existing name in capitals', 'DeSiGn', [design], 'g-1', ['design']],
    ['an existing name with blanks', '  design  ', [design], 'g-1', ['design']],
  ])('%s', (_label, text, tags, tagId, names) => {
    const pick = pickTag(tags, text, ids())!;
    expect(pick.tagId).toBe(tagId);
    expect(pick.tags.map((t) => t.name)).toEqual(names);
    if (tagId === 'g-1') expect(pick.tags).toBe(tags);
    else expect(pick.tags.at(-1)).toEqual({ id: 'id-1', name: 'ui review', color: '#8b5cf6' });
  });

  it('ignores blank text', () => {
    expect(pickTag([design], '   ', ids())).toBeNull();
  });

  it('chooses a tag once', () => {
    expect(addChosenTag(['g-1'], 'g-1')).toEqual(['g-1']);
    expect(addChosenTag(['g-1'], 'g-2')).toEqual(['g-1', 'g-2']);
  });
});

describe('tasks', () => {
  const tasks: TaskRecord[] = [
    { id: 't-1', projectId: 'p_1', title: 'Szkic UI', status: 'in_progress' },
    { id: 't-2', projectId: 'p_2', title: 'Raport', status: 'in_progress' },
  ];

  it.each([
    ['same title in other case', 'p_1', 'SZKIC ui', 't-1', 2],
    ['title of another project', 'p_1', 'Raport', 'id-1', 3],
    ['new title', 'p_2', 'Mail', 'id-1', 3],
  ])('%s', (_label, projectId, title, taskId, count) => {
    const pick = pickTask(tasks, projectId, title, ids())!;
    expect(pick.taskId).toBe(taskId);
    expect(pick.tasks).toHaveLength(count);
    if (count === 3)
      expect(pick.tasks[2]).toEqual({ id: 'id-1', projectId, title, status: 'in_progress' });
  });

  it('makes and looks up nothing without a project', () => {
    expect(pickTask(tasks, undefined, 'Szkic UI', ids())).toBeNull();
    expect(pickTask(tasks, '', 'Szkic UI', ids())).toBeNull();
  });

  it("suggests the chosen project's titles", () => {
    expect(taskSuggestions(tasks, 'p_1')).toEqual(['Szkic UI']);
    expect(taskSuggestions(tasks, undefined)).toEqual([]);
  });
});

it('labels projects with their client when they have one', () => {
  expect(projectLabel({ name: 'Sklep', client: 'ACME' })).toBe('Sklep (ACME)');
  expect(projectLabel({ name: 'Sklep', client: '' })).toBe('Sklep ');
});
