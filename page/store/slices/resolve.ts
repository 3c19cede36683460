import type { ValueOrUpdater } from '../store-types';

/** The new value from a plain value or from an updater given the current value. */
export function resolveValue<T>(value: ValueOrUpdater<T>, current: T): T {
  return typeof value === 'function' ? (value as (c: T) => T)(current) : value;
}
