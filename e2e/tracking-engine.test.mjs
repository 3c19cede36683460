// The tracking engine in a real browser with the real store: the fake shell
// answers a scripted sequence of windows, the fake clock drives the page, and
// the stored document must end with exactly the expected entries.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import { seedFirstStart } from './fixtures.mjs';
import { captureDownload } from './billing-helpers.mjs';
import { sidebarItem, view } from './shell-helpers.mjs';
import { openWorkView, workDocument, workProject } from './work-fixtures.mjs';

const START = Date.UTC(2025, 2, 7, 8, 0, 0);

// By poll number (one poll every two seconds): the window in front.
const SCRIPT = [
  [1, 'Code', 'main.ts'],
  [166, 'Slack', 'general'],
  [261, 'Code', 'main.ts'],
  [351, 'qtwebengineprocess', 'OSTREV'],
  [361, 'Google Chrome', ''],
];
const POLLS = 365;

function scriptInPage(script) {
  const shell = window.__ostrevFakeShell;
  shell.pollTimes = [];
  shell.handlers.get_active_window = () => {
    shell.pollTimes.push(Date.now());
    const n = shell.pollTimes.length;
    const [, application, window_title] = script.filter(([from]) => from <= n).pop();
    return { application, window_title, timestamp: Math.floor(Date.now() / 1000) };
  };
  const listen = shell.listen.bind(shell);
  shell.listen = (event, handler) => {
    if (event === 'toggle-tracking') shell.engineListening = true;
    return listen(event, handler);
  };
}

test('a scripted day of windows ends in exactly the expected entries', async () => {
  const b = await launch();
  try {
    await b.context.addInitScript(scriptInPage, SCRIPT);
    await b.page.clock.install({ time: START });
    await b.page.clock.pauseAt(START + 1000);
    await b.page.goto(b.url);
    await b.page.waitForFunction(() => window.__ostrevFakeShell.engineListening === true);

    for (let i = 0; i < POLLS; i++) await b.page.clock.runFor(2000);

    const { times, stored, calls } = await b.page.evaluate(() => ({
      times: window.__ostrevFakeShell.pollTimes,
      calls: window.__ostrevFakeShell.calls.filter((c) => c.command === 'get_active_window').length,
      stored: localStorage.getItem('ostrev-storage'),
    }));
    assert.equal(calls, POLLS);
    const at = (poll) => new Date(times[poll - 1]).toISOString();
    const doc = JSON.parse(stored);
    assert.equal(doc.version, 0);
    const entries = doc.state.entries;
    for (const e of entries) assert.match(e.id, /^t_\d+_[0-9a-z]{1,9}$/);
    assert.deepEqual(
      entries.map((e) => ({ ...e, id: undefined })),
      [
        {
          // Opened at the first poll; the switch to Slack was seen at poll 166
          // and accepted 26 s later (poll 179), taking those 26 s back: 330 s
          // counted, 5 minutes. Back on it from poll 274 until the program's
          // own window closed it at poll 351: 154 s, 2 minutes, merged in.
          id: undefined,
          startTime: at(1),
          endTime: at(351),
          durationMinutes: 7,
          application: 'Code',
          windowTitle: 'main.ts',
          category: 'development',
          status: 'active',
          isBillable: true,
          userVerified: false,
        },
        {
          // From poll 179 to poll 274, less the 26 s of the held switch back.
          id: undefined,
          startTime: at(179),
          endTime: at(274),
          durationMinutes: 2,
          application: 'Slack',
          windowTitle: 'general',
          category: 'communication',
          status: 'active',
          isBillable: true,
          userVerified: false,
        },
      ],
    );
    // The Code entry keeps the id it was first written with.
    assert.ok(entries[0].id.startsWith('t_' + times[178] + '_'));
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('a gap since the last heartbeat is offered and recovered with the typed reason', async () => {
  const b = await launch();
  try {
    await seedFirstStart(b.context, {
      'ostrev-saved-email': 'anna@example.com',
      ct_v2_last_heartbeat: String(START - 2 * 3600_000 - 5_000),
    });
    await b.page.clock.install({ time: START });
    await b.page.clock.pauseAt(START + 1000);
    await b.page.goto(b.url);
    const dialog = b.page.getByTestId('session-recovery');
    await dialog.waitFor();
    assert.equal(await b.page.getByTestId('recovery-gap').textContent(), '2h 0m 6s');
    // The dialog's texts are shown as written, not restyled into capitals.
    for (const text of ['Odzyskiwanie Sesji', 'Wykryta dziura w czasie', 'Nad czym pracowałeś?']) {
      assert.equal(await dialog.getByText(text, { exact: true }).innerText(), text);
    }
    assert.equal(await dialog.locator('label[for=recovery-project]').innerText(), 'Projekt');
    // A reason that happens to read "discard" is still a reason.
    await b.page.fill('#recovery-reason', 'discard');
    await b.page.getByText('Odzyskaj i dodaj').click();
    await dialog.waitFor({ state: 'detached' });
    const doc = JSON.parse(await b.page.evaluate(() => localStorage.getItem('ostrev-storage')));
    assert.deepEqual(doc.state.entries, [
      {
        id: `e_${START + 1000}`,
        startTime: new Date(START - 2 * 3600_000 - 5_000).toISOString(),
        endTime: new Date(START + 1000).toISOString(),
        durationMinutes: 120,
        application: 'Odzyskana sesja',
        windowTitle: 'discard',
        category: 'untracked',
        status: 'active',
        isBillable: false,
        userVerified: true,
      },
    ]);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

// Wednesday 30 December 2026 and Friday 1 January 2027, 09:00 in Warsaw.
const WEDNESDAY = Date.parse('2026-12-30T09:00:00+01:00');
const FRIDAY = Date.parse('2027-01-01T09:00:00+01:00');
const MINUTE = 60_000;

/** The editor in front for 90 min on Wednesday and 11 min on Friday; otherwise the program itself. */
function twoDaysInPage([stretches]) {
  const shell = window.__ostrevFakeShell;
  shell.handlers.get_active_window = () => {
    const now = Date.now();
    const working = stretches.some(([from, to]) => now >= from && now < to);
    return working
      ? { application: 'Visual Studio Code', window_title: 'api.ts — Portal Łódź', timestamp: 0 }
      : { application: 'qtwebengineprocess', window_title: 'Ostrev', timestamp: 0 };
  };
  const listen = shell.listen.bind(shell);
  shell.listen = (event, handler) => {
    if (event === 'toggle-tracking') shell.engineListening = true;
    return listen(event, handler);
  };
}

test('the same window on two days, the first not closed, gives each day its own entry', async () => {
  const saved = process.env.TZ;
  process.env.TZ = 'Europe/Warsaw';
  let b = await launch();
  let b2;
  let stored;
  try {
    const page = b.page;
    // Half a minute over each stretch's whole minutes, so the tick's seconds
    // round down to exactly 90 and 11.
    const stretches = [
      [WEDNESDAY, WEDNESDAY + 90 * MINUTE + 30_000],
      [FRIDAY, FRIDAY + 11 * MINUTE + 30_000],
    ];
    await b.context.addInitScript(twoDaysInPage, [stretches]);
    await seedFirstStart(b.context, {
      'ostrev-saved-email': 'anna@example.com',
      ct_v2_last_heartbeat: String(WEDNESDAY - 2000),
      'ostrev-storage': JSON.stringify(
        workDocument({
          clients: [{ id: 'c1', name: 'Portal Łódź', nip: '', address: '', email: '' }],
          projects: [workProject('p_portal', 'Portal Łódź', { clientId: 'c1' })],
        }),
      ),
    });
    await page.clock.install({ time: WEDNESDAY - 2000 });
    await page.clock.pauseAt(WEDNESDAY - 1000);
    await page.goto(b.url);
    await page.waitForFunction(() => window.__ostrevFakeShell.engineListening === true);
    await page.clock.runFor(95 * MINUTE);
    // The machine sleeps over Thursday with the program open and the day not closed.
    await page.clock.setSystemTime(FRIDAY - 1000);
    await page.clock.runFor(15 * MINUTE);
    stored = JSON.parse(await page.evaluate(() => localStorage.getItem('ostrev-storage')));
    const day = (text) => new Date(text).toLocaleDateString('pl-PL');
    assert.deepEqual(
      stored.state.entries.map((e) => [
        day(e.startTime),
        day(e.endTime),
        e.durationMinutes,
        e.projectId,
      ]),
      [
        ['1.01.2027', '1.01.2027', 11, 'p_portal'],
        ['30.12.2026', '30.12.2026', 90, 'p_portal'],
      ],
    );
    assert.deepEqual(b.errors, []);
    await b.close();
    b = null;

    // The views read the stored entries in a browser whose clock flows, as
    // the driven clock above leaves the view transitions waiting.
    b2 = await launch();
    process.env.TZ = saved;
    const p = b2.page;
    await openWorkView(b2, 'timesheet', stored, { time: FRIDAY + 15 * MINUTE });
    const headings = await p.locator('[data-testid=timesheet] thead th').allTextContents();
    const cells = await p
      .locator('[data-testid=timesheet-row][data-row-key="p_portal|"] td')
      .allTextContents();
    assert.deepEqual(Object.fromEntries(headings.slice(1, 8).map((h, i) => [h, cells[i + 1]])), {
      'Pon28.12': '-',
      'Wt29.12': '-',
      'Śr30.12': '1h 30m',
      'Czw31.12': '-',
      'Pt01.01': '0h 11m',
      'Sob02.01': '-',
      'Niedz03.01': '-',
    });

    await sidebarItem(p, 'clients').click();
    await view(p, 'clients').waitFor();
    const csvOf = async (month) => {
      await p.getByLabel('Miesiąc:').fill(month);
      const row = p.getByTestId('client-row').filter({ hasText: 'Portal Łódź' });
      const file = await captureDownload(p, () => row.getByRole('button', { name: 'CSV' }).click());
      return file.bytes
        .toString('utf8')
        .split('\r\n')
        .slice(1)
        .map((line) => line.split(','));
    };
    // December bills Wednesday's 90 minutes and no minute of January.
    assert.deepEqual(
      (await csvOf('2026-12')).map((r) => [r[0], r[8]]),
      [['30.12.2026', '90']],
    );
    assert.deepEqual(
      (await csvOf('2027-01')).map((r) => [r[0], r[8]]),
      [['1.01.2027', '11']],
    );
    assert.deepEqual(b2.errors, []);
  } finally {
    process.env.TZ = saved;
    await b?.close();
    await b2?.close();
  }
});
