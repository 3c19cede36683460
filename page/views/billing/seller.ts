// The seller on the user's invoices: the user's own company, kept on this
// machine beside the identity's other profile keys, outside the stored document.

export const SELLER_KEY = 'ct_v2_seller_';

export interface Seller {
  name: string;
  street: string;
  city: string;
  nip: string;
}

export const emptySeller = (): Seller => ({ name: '', street: '', city: '', nip: '' });

type KeyValueStore = Pick<Storage, 'getItem' | 'setItem'>;

const text = (v: unknown) => (typeof v === 'string' ? v : '');

/** What is stored for the identity; anything unreadable reads as nothing entered. */
export function readSeller(storage: KeyValueStore | null, identity: string | null): Seller {
  try {
    const raw = storage?.getItem(SELLER_KEY + (identity ?? ''));
    if (!raw) return emptySeller();
    const v = JSON.parse(raw) as Record<string, unknown>;
    return { name: text(v.name), street: text(v.street), city: text(v.city), nip: text(v.nip) };
  } catch {
    return emptySeller();
  }
}

/** Null when saved, else the reason the storage gave. */
export function writeSeller(
  storage: KeyValueStore | null,
  identity: string | null,
  seller: Seller,
): string | null {
  try {
    if (storage === null) return 'brak dostępu do pamięci przeglądarki';
    storage.setItem(SELLER_KEY + (identity ?? ''), JSON.stringify(seller));
    return null;
  } catch (error) {
    // A DOMException is not an Error everywhere.
    const message = (error as { message?: unknown } | null)?.message;
    return typeof message === 'string' ? message : String(error);
  }
}

export const sellerEntered = (s: Seller) => s.name.trim() !== '' && s.nip.trim() !== '';
