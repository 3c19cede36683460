// The work views' models over a year of history: 250 days of 300 entries
// (75,000 entries), archived for the calendar and the projects, and left live
// for the timesheet's worst case (a year never archived).
import { bench, describe } from 'vitest';
import { localDayKey } from '../page/store/time-helpers';
import { buildDayMap, cellLines } from '../page/views/work/calendar-model';
import { clusterEntries, layoutClusters } from '../page/views/work/drawer-model';
import { projectTimes } from '../page/views/work/projects-model';
import { buildMinuteTable, daySums, weekDays, weekRows } from '../page/views/work/timesheet-model';
import { buildProject } from '../page/testing/builders';
import { archivedReports, DAYS, yearDay } from './year-history';

const projects = Array.from({ length: 12 }, (_, i) => buildProject({ id: `p_${i}` }));

const day = (d: number) =>
  yearDay(d, (i) => ({
    ...(i % 5 ? { projectId: `p_${(d + i) % 12}`, phaseIdx: i % 3 } : {}),
    ...(i % 7 === 0 ? { taskId: `task_${i % 4}` } : {}),
  }));

const days = Array.from({ length: DAYS }, (_, d) => day(d));
const reports = archivedReports(days);
const live = days.flat().reverse();
const week = weekDays(new Date(2025, 8, 1)).map(localDayKey);
const todayKey = localDayKey(new Date(2025, 8, 10));

describe('work views, a year of history (75,000 entries)', () => {
  bench('timesheet: minute table over 75,000 live entries', () => {
    buildMinuteTable(live);
  });
  const table = buildMinuteTable(live);
  bench('timesheet: a week of rows and sums from the table', () => {
    weekRows(table, week, projects, []);
    daySums(table, week);
  });
  bench('calendar: day map over 250 archived days and the live day', () => {
    const map = buildDayMap(reports, days[0]!, 3600, todayKey);
    for (const r of map.values()) cellLines(r);
  });
  bench('projects: minutes, phase minutes and work days of every project', () => {
    projectTimes([], reports);
  });
  bench('drawer: clusters and layout of one day of 300 entries', () => {
    layoutClusters(clusterEntries(days[100]!));
  });
});
