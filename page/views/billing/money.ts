// Amounts are kept unrounded; these turn them into the texts the billing views
// and documents show.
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

/** Exactly two decimals, halves away from zero: 415.125 → "415.13". */
export function amountText(value: number): string {
  return roundHalfAway(value, 2).toFixed(2);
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
