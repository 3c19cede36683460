import { readSeller, SELLER_KEY, sellerEntered, writeSeller } from './seller';

const seller = {
  name: 'Anna Nowak Design',
  street: 'ul. Długa 5',
  city: '00-001 Warszawa',
  nip: '525',
};

describe('the seller details', () => {
  it('are kept per identity, outside the stored document', () => {
    const storage = new Map<string, string>();
    const s = {
      getItem: (k: string) => storage.get(k) ?? null,
      setItem: (k: string, v: string) => void storage.set(k, v),
    };
    expect(writeSeller(s, 'anna@example.com', seller)).toBeNull();
    expect([...storage.keys()]).toEqual([SELLER_KEY + 'anna@example.com']);
    expect(readSeller(s, 'anna@example.com')).toEqual(seller);
    expect(readSeller(s, 'other')).toEqual({ name: '', street: '', city: '', nip: '' });
  });

  it.each(['{broken', '[1,2]', '{"name":5}', 'null'])('read %s as nothing entered', (raw) => {
    const s = { getItem: () => raw, setItem: () => undefined };
    expect(sellerEntered(readSeller(s, 'a'))).toBe(false);
  });

  it('report a refused write instead of throwing', () => {
    const full = {
      getItem: () => null,
      setItem: () => {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      },
    };
    expect(writeSeller(full, 'a', seller)).toBe('The quota has been exceeded.');
    expect(writeSeller(null, 'a', seller)).not.toBeNull();
  });
});
