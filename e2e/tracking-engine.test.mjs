// The tracking engine in a real browser with the real store: the fake shell
// answers a scripted sequence of windows, the fake clock drives the page, and
// the stored document must end with exactly the expected entries.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import { seedFirstStart } from './fixtures.mjs';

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
