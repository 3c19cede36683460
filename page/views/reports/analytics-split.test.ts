// The model the view keeps (archived days' parts remembered, the live day
// worked on each change) must give exactly the figures of one pass over the
// whole history, through a day's worth of changes and over many histories.
import {
  ACTIVITY_CATEGORIES,
  type ContextSwitch,
  type Project,
  type SyncedReport,
  type TimeEntry,
} from '../../store/records';
import { buildEntry, buildProject, buildReport } from '../../testing/builders';
import { createAnalyticsModelMemo } from './analytics-model-memo';
import { buildAnalyticsModel, type AnalyticsInputs } from './analytics-view-model';
import * as viewModel from './analytics-view-model';

vi.mock('./analytics-view-model', async (importOriginal) => {
  const actual = await importOriginal<typeof import('./analytics-view-model')>();
  return {
    ...actual,
    archiveActivity: vi.fn(actual.archiveActivity),
    archiveAnalysis: vi.fn(actual.archiveAnalysis),
  };
});

/** A small seeded generator, so a failing history can be built again from its seed. */
function random(seed: number) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (n: number) => Math.floor(next() * n);
  const pick = <T>(items: readonly T[]): T => items[int(items.length)];
  return { next, int, pick };
}

const WINDOWS: Array<[string, string]> = [
  ['Google Chrome', 'Pull request - GitHub - Google Chrome'],
  ['Firefox', '(2) Poczta - Gmail - Mozilla Firefox'],
  ['Brave', 'Wideo - YouTube - Brave'],
  ['Code', 'main.ts'],
  ['Slack', '#zespol'],
  ['Deep Work', 'Sesja skupienia'],
  ['Deep Work', 'Sesja skupienia'],
  ['', ''],
];

// Two projects share a name and one id is listed twice, as imported documents may have it.
const PROJECTS: Project[] = [
  buildProject({ id: 'p_a', name: 'Sklep', color: 'bg-blue-500', hourlyRate: 150 }),
  buildProject({ id: 'p_b', name: 'Sklep', color: 'bg-rose-500', hourlyRate: 97.5 }),
  buildProject({ id: 'p_c', name: 'Aplikacja', color: 'bg-emerald-500', hourlyRate: 0 }),
  buildProject({ id: 'p_d', name: 'Wewnętrzny' }),
  buildProject({ id: 'p_a', name: 'Duplikat', color: 'bg-zinc-500', hourlyRate: 10 }),
];
const PROJECT_IDS = [undefined, 'p_a', 'p_b', 'p_c', 'p_d', 'p_gone'];

/** An entry some hours around `day`, its start sometimes a bare clock time or no moment. */
function randomEntry(r: ReturnType<typeof random>, day: Date): TimeEntry {
  const start = new Date(day.getTime() + (r.int(14 * 60) + 6 * 60) * 60_000 + r.int(3) * 1000);
  const [application, windowTitle] = r.pick(WINDOWS);
  const roll = r.int(40);
  const startTime = roll === 0 ? '09:15' : roll === 1 ? '2025-03-12Tnonsense' : start.toISOString();
  const fields: Partial<TimeEntry> = {
    startTime,
    endTime: start.toISOString(),
    // Whole minutes as stored, now and then a half, which sums exactly too.
    durationMinutes: r.int(8) === 0 ? r.int(120) / 2 : 1 + r.int(40),
    application,
    windowTitle,
    category: r.pick(ACTIVITY_CATEGORIES),
    status: r.int(5) === 0 ? 'idle' : 'active',
    isBillable: r.int(3) === 0 ? false : true,
    projectId: r.pick(PROJECT_IDS),
  };
  const e = buildEntry(fields);
  if (r.int(6) === 0) delete (e as Partial<TimeEntry>).isBillable;
  if (e.projectId === undefined) delete e.projectId;
  return e;
}

const dayBefore = (now: Date, days: number) =>
  new Date(now.getFullYear(), now.getMonth(), now.getDate() - days);

interface History {
  entries: TimeEntry[];
  syncedReports: SyncedReport[];
  contextSwitches: ContextSwitch[];
}

/** Live entries of today and yesterday, archived days reaching back past last month, today's too. */
function randomHistory(seed: number, now: Date): History {
  const r = random(seed);
  const entries = Array.from({ length: 5 + r.int(40) }, () =>
    randomEntry(r, dayBefore(now, r.int(4) === 0 ? 1 : 0)),
  );
  const syncedReports = Array.from({ length: r.int(12) }, (_, i) => {
    // Some days are closed today, others weeks ago; one may repeat another's day.
    const back = i === 0 ? 0 : r.int(50);
    return buildReport({
      entries: Array.from({ length: r.int(30) }, () => randomEntry(r, dayBefore(now, back))),
    });
  });
  const contextSwitches = Array.from({ length: r.int(20) }, (_, i) => ({
    id: `cs_${i}`,
    timestamp: new Date(now.getTime() - (i + 1) * r.int(3_600_000)).toISOString(),
    fromApp: r.pick(WINDOWS)[0],
    toApp: r.pick(WINDOWS)[0],
  }));
  return { entries, syncedReports, contextSwitches };
}

const now = new Date(2025, 2, 12, 17, 0);

describe('the kept model equals one pass over the whole history', () => {
  it.each(Array.from({ length: 60 }, (_, seed) => [seed]))('history %i', (seed) => {
    const history = randomHistory(seed, now);
    for (const showOnlyBillable of [false, true]) {
      const input: AnalyticsInputs = { ...history, projects: PROJECTS, showOnlyBillable };
      expect(createAnalyticsModelMemo()(input, now)).toEqual(buildAnalyticsModel(input, now));
    }
  });

  it('joins a focus chain across the live and the archived days, equal starts in history order', () => {
    const at = (h: number, m: number) => new Date(2025, 2, 12, h, m).toISOString();
    const focus = (startTime: string, durationMinutes: number) =>
      buildEntry({ application: 'Deep Work', startTime, durationMinutes, status: 'idle' });
    const cases: Array<[string, TimeEntry[], TimeEntry[]]> = [
      ['live after archive', [focus(at(11, 0), 30)], [focus(at(10, 0), 30)]],
      ['live before archive', [focus(at(9, 0), 30)], [focus(at(10, 0), 30)]],
      ['interleaved', [focus(at(9, 0), 20), focus(at(11, 0), 40)], [focus(at(10, 0), 30)]],
      // The live session comes first, so the archived one's end decides the next join: 60 min.
      ['equal starts', [focus(at(10, 0), 10)], [focus(at(10, 0), 45), focus(at(11, 10), 5)]],
    ];
    const longest: number[] = [];
    for (const [name, entries, archived] of cases) {
      const input: AnalyticsInputs = {
        entries,
        syncedReports: [buildReport({ entries: archived })],
        projects: [],
        contextSwitches: [],
        showOnlyBillable: false,
      };
      const whole = buildAnalyticsModel(input, now);
      expect(createAnalyticsModelMemo()(input, now).deepWork, name).toEqual(whole.deepWork);
      longest.push(whole.deepWork.longestMinutes);
    }
    expect(longest).toEqual([60, 60, 70, 60]);
  });
});

describe('through a day of changes', () => {
  const activity = vi.mocked(viewModel.archiveActivity);
  const analysis = vi.mocked(viewModel.archiveAnalysis);

  it('stays equal and works the archive again only when it, the projects, the filter or the day change', () => {
    const history = randomHistory(7, now);
    let input: AnalyticsInputs = { ...history, projects: PROJECTS, showOnlyBillable: false };
    let at = now;
    const model = createAnalyticsModelMemo();
    activity.mockClear();
    analysis.mockClear();
    const step = (change: Partial<AnalyticsInputs>, archiveWork: [number, number]) => {
      input = { ...input, ...change };
      const before = [activity.mock.calls.length, analysis.mock.calls.length];
      expect(model(input, at)).toEqual(buildAnalyticsModel(input, at));
      expect([
        activity.mock.calls.length - before[0],
        analysis.mock.calls.length - before[1],
      ]).toEqual(archiveWork);
    };
    const [first, ...rest] = input.entries;
    const r = random(99);

    step({}, [1, 1]);
    // A tick of tracking lengthens the newest entry, then a new window starts one.
    step({ entries: [{ ...first, durationMinutes: first.durationMinutes + 1 }, ...rest] }, [0, 0]);
    step({ entries: [randomEntry(r, now), ...input.entries] }, [0, 0]);
    step({ contextSwitches: [...input.contextSwitches.slice(1)] }, [0, 0]);
    step({ showOnlyBillable: true }, [0, 1]);
    step({ projects: PROJECTS.map((p) => ({ ...p, hourlyRate: 200 })) }, [0, 1]);
    // Closing the day moves the live entries into a new archived day.
    step(
      {
        syncedReports: [buildReport({ entries: [...input.entries] }), ...input.syncedReports],
        entries: [],
      },
      [1, 1],
    );
    step({ entries: [randomEntry(r, now)] }, [0, 0]);
    at = new Date(2025, 2, 13, 0, 5);
    step({}, [1, 1]);
  });

  it('keeps the work-quality calendar through a switch of the filter, and builds it again for new live entries', () => {
    const history = randomHistory(3, now);
    const input: AnalyticsInputs = { ...history, projects: PROJECTS, showOnlyBillable: false };
    const model = createAnalyticsModelMemo();
    const first = model(input, now).quality;
    expect(model({ ...input, showOnlyBillable: true }, now).quality).toBe(first);
    const more = { ...input, entries: [randomEntry(random(5), now), ...input.entries] };
    expect(model(more, now).quality).toEqual(buildAnalyticsModel(more, now).quality);
    expect(model(more, now).quality).not.toBe(first);
  });
});
