// Amounts: lines and totals are rounded to cents as an invoice prints them, and
// these turn amounts into the texts the billing views and documents show.
import type { Client, CurrencyCode } from '../../store/records';

/**
 * Rounds half away from zero at `decimals`, on the number's shortest decimal
 * text: 1.005 becomes 1.01 as a person reading "1.005" expects, although the
 * binary value lies a hair below it.
 */
export function roundHalfAway(value: number, decimals: number): number {
  if (!Number.isFinite(value)) return 0;
  const sign = value < 0 ? -1 : 1;
  const abs = Math.abs(value);
  // Tiny and huge numbers print with an exponent, which the text shift cannot take.
  if (/e/i.test(String(abs)))
    return sign * (Math.round(abs * 10 ** decimals) / 10 ** decimals) || 0;
  const shifted = Number(`${abs}e${decimals}`);
  return sign * Number(`${Math.round(shifted)}e-${decimals}`) || 0;
}

/**
 * A finite number as an exact decimal, digits × 10^-scale, read from its
 * shortest text: 0.35 is 35 × 10^-2, not the binary value a hair below it.
 */
function decimalOf(value: number): { digits: bigint; scale: number } {
  if (!Number.isFinite(value)) return { digits: 0n, scale: 0 };
  const [mantissa = '0', exponent = '0'] = String(value).split('e');
  const [whole = '0', fraction = ''] = mantissa.split('.');
  const scale = fraction.length - Number(exponent);
  const digits = BigInt(whole + fraction);
  return scale >= 0 ? { digits, scale } : { digits: digits * 10n ** BigInt(-scale), scale: 0 };
}

/** digits × 10^-scale as a whole number, halves away from zero. */
function roundScaled(digits: bigint, scale: number): bigint {
  if (scale <= 0) return digits * 10n ** BigInt(-scale);
  const unit = 10n ** BigInt(scale);
  const whole = digits / unit;
  const rest = digits % unit;
  const half = (rest < 0n ? -rest : rest) * 2n >= unit;
  return half ? whole + (digits < 0n ? -1n : 1n) : whole;
}

/** An amount in whole grosze (cents), halves away from zero. */
export function toCents(value: number): bigint {
  const d = decimalOf(value);
  return roundScaled(d.digits, d.scale - 2);
}

/** Whole cents back to an amount: 14433n → 144.33, the double nearest to it. */
export const fromCents = (cents: bigint): number => Number(cents) / 100;

/**
 * A line's net, quantity × price rounded to cents on the exact decimal
 * product: 0.35 × 137.45 = 48.1075 gives 48.11, where the binary product
 * 48.10749999… would give 48.10.
 */
export function lineNet(quantity: number, unitPrice: number): number {
  const q = decimalOf(quantity);
  const p = decimalOf(unitPrice);
  return fromCents(roundScaled(q.digits * p.digits, q.scale + p.scale - 2));
}

/** The VAT of a net in cents at `rate` percent, in cents, halves away from zero. */
export function vatCents(netCents: bigint, rate: number): bigint {
  const r = decimalOf(rate);
  return roundScaled(netCents * r.digits, r.scale + 2);
}

/**
 * The VAT row of a stored invoice: the printed gross less the printed net, so
 * the three printed figures add up also on invoices stored with unrounded totals.
 */
export const shownVat = (netTotal: number, grossTotal: number): number =>
  fromCents(toCents(grossTotal) - toCents(netTotal));

/** Exactly two decimals, halves away from zero: 415.125 → "415.13". */
export function amountText(value: number): string {
  // The same cents the totals add up, so a printed column sums to its total.
  const cents = toCents(value);
  const abs = cents < 0n ? -cents : cents;
  return `${cents < 0n ? '-' : ''}${abs / 100n}.${String(abs % 100n).padStart(2, '0')}`;
}

/** The shortest decimal form: 1.5 → "1.5", 2 → "2", 0.75 → "0.75". */
export function plainNumberText(value: number): string {
  return Number.isFinite(value) ? String(value) : '0';
}

/** The currency an invoice of this client is written in; PLN when the client is unknown. */
export function invoiceCurrency(client: Client | undefined): CurrencyCode {
  return client?.defaultCurrency ?? 'PLN';
}

/**
 * The mark after an amount in the invoice list and printout: "zł" for PLN, as
 * Polish invoices write it, the code itself for the other currencies.
 */
export function currencyMark(currency: CurrencyCode): string {
  return currency === 'PLN' ? 'zł' : currency;
}
