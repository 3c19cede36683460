// The heartbeat left in local storage while the page runs, and the check that
// finds an untracked gap since the last one (the page was closed, or the
// machine was off or asleep).
import type { SessionRecoveryData } from '../store/records';
import { toTimeText } from '../store/time-text';

export const HEARTBEAT_KEY = 'ct_v2_last_heartbeat';
export const HEARTBEAT_PERIOD_MS = 10_000;
/** Gaps up to this many seconds are ordinary pauses between heartbeats. */
export const MAX_QUIET_SECONDS = 300;

export type HeartbeatStorage = Pick<Storage, 'getItem' | 'setItem'>;

let heartbeatRefused = false;

/** A refused write (storage full) is logged once and skipped: the next one may get through. */
export function writeHeartbeat(storage: HeartbeatStorage, now: number): void {
  try {
    storage.setItem(HEARTBEAT_KEY, String(now));
    heartbeatRefused = false;
  } catch (error) {
    if (!heartbeatRefused) console.error('Could not store the heartbeat in local storage', error);
    heartbeatRefused = true;
  }
}

/** The gap since the stored heartbeat, when it is longer than five minutes. */
export function findGap(stored: string | null, now: number): SessionRecoveryData | null {
  if (!stored) return null;
  const last = parseInt(stored, 10);
  if (!Number.isFinite(last) || !Number.isFinite(new Date(last).getTime())) return null;
  const gapSeconds = Math.floor((now - last) / 1000);
  if (!(gapSeconds > MAX_QUIET_SECONDS)) return null;
  return { gapSeconds, startTime: toTimeText(last), endTime: toTimeText(now) };
}
