import { describe, expect, it, vi } from 'vitest';
import { HEARTBEAT_KEY, writeHeartbeat } from './heartbeat';

describe('writeHeartbeat', () => {
  it('survives a full storage, logs the first refusal only, and writes again once there is room', () => {
    const stored = new Map<string, string>();
    let full = true;
    const storage = {
      getItem: (key: string) => stored.get(key) ?? null,
      setItem: (key: string, value: string) => {
        if (full) throw new DOMException('full', 'QuotaExceededError');
        stored.set(key, value);
      },
    };
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => {
      writeHeartbeat(storage, 1);
      writeHeartbeat(storage, 2);
    }).not.toThrow();
    expect(log).toHaveBeenCalledTimes(1);
    full = false;
    writeHeartbeat(storage, 3);
    expect(stored.get(HEARTBEAT_KEY)).toBe('3');
  });
});
