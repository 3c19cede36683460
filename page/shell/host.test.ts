import { afterEach, describe, expect, it } from 'vitest';
import {
  callHost,
  createFolder,
  getDocumentsFolder,
  isInsideHost,
  pickFolder,
  subscribeHostEvent,
} from './host';
import { installFakeShell, removeFakeShell } from '../testing/fake-shell';

afterEach(() => removeFakeShell());

describe('host bridge wrapper', () => {
  it('knows whether it runs inside the host', () => {
    expect(isInsideHost()).toBe(false);
    installFakeShell();
    expect(isInsideHost()).toBe(true);
  });

  it('outside the host rejects requests with a plain text and subscribes to nothing', async () => {
    await expect(callHost('get_active_window')).rejects.toBeTypeOf('string');
    await expect(getDocumentsFolder()).rejects.toBeTypeOf('string');
    const stop = await subscribeHostEvent('toggle-tracking', () => {});
    expect(stop).toBeTypeOf('function');
  });

  it('passes named arguments and resolves each pending request with its own answer', async () => {
    const fake = installFakeShell({
      echo: async (args) => {
        await new Promise((r) => setTimeout(r, Number(args.delay)));
        return args.value;
      },
    });
    const answers = await Promise.all([
      callHost('echo', { value: 'a', delay: 20 }),
      callHost('echo', { value: 'b', delay: 0 }),
    ]);
    expect(answers).toEqual(['a', 'b']);
    expect(fake.calls.map((c) => c.args.value)).toEqual(['a', 'b']);
  });

  it.each([
    ['a plain string', 'command nope not found', 'command nope not found'],
    ['an Error object', new Error('Failed to write to path: x'), 'Failed to write to path: x'],
    ['another value', 42, '42'],
  ])('turns a rejection given as %s into a plain string', async (_label, reason, text) => {
    installFakeShell({
      fail: () => {
        throw reason;
      },
    });
    await expect(callHost('fail')).rejects.toBe(text);
  });

  it('delivers host events until unsubscribed', async () => {
    const fake = installFakeShell();
    const seen: unknown[] = [];
    const stop = await subscribeHostEvent('toggle-tracking', (p) => seen.push(p));
    fake.emit('toggle-tracking', null);
    stop();
    fake.emit('toggle-tracking', null);
    expect(seen).toEqual([null]);
  });

  it('reaches the shell services', async () => {
    const fake = installFakeShell();
    fake.folderChoice = '/tmp/extra';
    expect(await pickFolder()).toBe('/tmp/extra');
    expect(await getDocumentsFolder()).toBe('/home/user/Documents/');
    await expect(createFolder('/tmp/x')).rejects.toBeTypeOf('string');
  });
});
