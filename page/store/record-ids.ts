// Record ids: a prefix and the creation time in milliseconds, some with a random
// base-36 suffix. The clock and the random source can be replaced for tests.

export interface IdSource {
  now(): number;
  /** A fraction in [0, 1). */
  random(): number;
}

export const systemIdSource: IdSource = {
  now: () => Date.now(),
  random: () => Math.random(),
};

let current: IdSource = systemIdSource;

/** Replaces the clock and random source used by every maker; returns the previous one. */
export function setIdSource(source: IdSource): IdSource {
  const previous = current;
  current = source;
  return previous;
}

/** Up to `n` leading base-36 digits of a random fraction (fewer when its expansion is shorter). */
export function randomBase36(n: number, src: IdSource = current): string {
  return src
    .random()
    .toString(36)
    .substring(2, 2 + n);
}

const ms = (src: IdSource) => String(src.now());

export const trackedEntryId = (src: IdSource = current) => `t_${ms(src)}_${randomBase36(9, src)}`;
export const recoveredEntryId = (src: IdSource = current) => `e_${ms(src)}`;
export const focusEntryId = (src: IdSource = current) => `p_${ms(src)}`;
export const manualEntryId = (src: IdSource = current) =>
  `manual_${ms(src)}_${randomBase36(9, src)}`;
export const projectId = (src: IdSource = current) => `p_${ms(src)}`;
export const clientId = (src: IdSource = current) => `c${ms(src)}`;
export const invoiceId = (src: IdSource = current) => `inv${ms(src)}`;
export const invoiceItemId = (src: IdSource = current) => `item_${ms(src)}`;
/** Lines made by the invoice auto-fill: the decimal text of a random fraction follows the time. */
export const autoFillItemId = (src: IdSource = current) => `item_${ms(src)}${String(src.random())}`;
export const ruleId = (src: IdSource = current) => `r_${ms(src)}`;
export const contextSwitchId = (src: IdSource = current) => `cs_${ms(src)}_${randomBase36(5, src)}`;

/**
 * A random version 4 UUID in lower-case text form. Built from getRandomValues
 * because randomUUID needs a secure context, which the host's own scheme may not be.
 */
export function randomUuid(): string {
  const bytes = new Uint8Array(16);
  globalThis.crypto.getRandomValues(bytes);
  bytes[6] = (bytes[6]! & 0x0f) | 0x40;
  bytes[8] = (bytes[8]! & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}
