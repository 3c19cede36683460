import { describe, expect, it } from 'vitest';
import { buildEntry, buildProject } from '../testing/builders';
import { NO_PROJECT, memoryItems, resumeSession, workHistory } from './memory-model';

const at = (hour: number, minute = 0) =>
  `2025-03-07T${String(hour).padStart(2, '0')}:${String(minute).padStart(2, '0')}:00.000Z`;

describe('memoryItems', () => {
  it('keeps work of 5 minutes or more outside break, untracked, system and the dismissed', () => {
    const entries = [
      buildEntry({ id: 'short', durationMinutes: 4, startTime: at(12) }),
      buildEntry({ id: 'five', durationMinutes: 5, startTime: at(8) }),
      buildEntry({ id: 'break', category: 'break', startTime: at(13) }),
      buildEntry({ id: 'untracked', category: 'untracked', startTime: at(14) }),
      buildEntry({ id: 'system', category: 'system', startTime: at(15) }),
      buildEntry({ id: 'done', startTime: at(16) }),
      buildEntry({ id: 'browser', category: 'browser', startTime: at(9) }),
    ];
    expect(memoryItems(entries, [], ['done']).map((i) => i.id)).toEqual(['browser', 'five']);
  });

  it('shows the three latest by start time, equal times in their stored order', () => {
    const entries = [
      buildEntry({ id: 'a', startTime: at(8) }),
      buildEntry({ id: 'b', startTime: at(10) }),
      buildEntry({ id: 'c', startTime: at(9) }),
      buildEntry({ id: 'd', startTime: at(10) }),
    ];
    expect(memoryItems(entries, [], []).map((i) => i.id)).toEqual(['b', 'd', 'c']);
  });

  it('names the project and its client, or no project when it is missing or deleted', () => {
    const shop = buildProject({ id: 'p_1', name: 'Sklep', client: 'ACME' });
    const blog = buildProject({ id: 'p_2', name: 'Blog', client: '' });
    const entries = [
      buildEntry({ id: 'shop', projectId: 'p_1', startTime: at(11), endTime: at(11, 30) }),
      buildEntry({ id: 'blog', projectId: 'p_2', startTime: at(10) }),
      buildEntry({ id: 'gone', projectId: 'p_9', startTime: at(9) }),
    ];
    expect(memoryItems(entries, [shop, blog], [])).toEqual([
      {
        id: 'shop',
        app: 'Code',
        title: 'main.ts',
        project: 'Sklep',
        projectId: 'p_1',
        client: 'ACME',
        time: '2025-03-07T11:30:00.000Z',
      },
      expect.objectContaining({ id: 'blog', project: 'Blog', client: '' }),
      expect.objectContaining({ id: 'gone', project: NO_PROJECT, client: '', projectId: 'p_9' }),
    ]);
    const none = memoryItems([buildEntry({ id: 'x' })], [shop], [])[0]!;
    expect(none.project).toBe(NO_PROJECT);
    expect('projectId' in none).toBe(false);
  });
});

describe('workHistory', () => {
  it('lists every entry, latest first, at most 30, in the line format', () => {
    const entries = Array.from({ length: 40 }, (_, i) =>
      buildEntry({
        id: `e${i}`,
        startTime: at(Math.floor(i / 2), (i % 2) * 30),
        application: i === 39 ? 'Przerwa' : 'Code',
        windowTitle: `plik ${i}`,
        durationMinutes: i,
        category: i === 39 ? 'break' : 'development',
      }),
    );
    const lines = workHistory(entries).split('\n');
    expect(lines).toHaveLength(30);
    const time = new Date(at(19, 30)).toLocaleTimeString();
    expect(lines[0]).toBe(`[${time}] Przerwa - plik 39 (39 min)`);
    expect(lines[29]).toBe(`[${new Date(at(5)).toLocaleTimeString()}] Code - plik 10 (10 min)`);
    expect(workHistory([])).toBe('');
  });
});

describe('resumeSession', () => {
  it('resumes only the newest item, with its project', () => {
    const items = memoryItems(
      [
        buildEntry({ id: '1', windowTitle: 'Mail', startTime: at(9) }),
        buildEntry({ id: '2', windowTitle: 'Raport Q3', projectId: 'p_1', startTime: at(10) }),
        buildEntry({ id: '3', windowTitle: 'Figma', startTime: at(8) }),
      ],
      [],
      [],
    );
    expect(resumeSession(items)).toEqual({ task: 'Wznowiono: Raport Q3', projectId: 'p_1' });
    expect(resumeSession([])).toBeNull();
  });
});
