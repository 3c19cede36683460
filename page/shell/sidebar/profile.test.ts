import { beforeEach, describe, expect, it, vi } from 'vitest';
import { LEGACY_SAMPLE_NAME, fallbackName, initialsOf, loadProfile, saveProfile } from './profile';

describe('names and initials', () => {
  it.each([
    ['anna.nowak@example.com', 'anna.nowak', 'A'],
    ['Kasia', 'Kasia', 'K'],
    ['@example.com', 'Użytkownik', 'U'],
    ['', 'Użytkownik', 'U'],
    ['a@b@c', 'a', 'A'],
  ])('identity %j falls back to %j with initials %j', (identity, name, initials) => {
    expect(fallbackName(identity)).toBe(name);
    expect(initialsOf(fallbackName(identity))).toBe(initials);
  });

  it.each([
    ['Anna Nowak', 'AN'],
    ['anna maria nowak', 'AN'],
    ['  Jan Kowalski  ', 'JK'],
    ['Jan  Kowalski', 'JK'],
    ['ewa', 'E'],
    ['', 'U'],
  ])('%j gives %j', (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });
});

describe('stored profile', () => {
  beforeEach(() => localStorage.clear());

  it('replaces the legacy placeholders in storage and shows the identity instead', () => {
    localStorage.setItem('ct_v2_user_name_ola@x.pl', LEGACY_SAMPLE_NAME);
    localStorage.setItem('ct_v2_user_role_ola@x.pl', 'Senior Designer');
    expect(loadProfile(localStorage, 'ola@x.pl')).toEqual({ name: 'ola', role: null });
    expect(localStorage.getItem('ct_v2_user_name_ola@x.pl')).toBe('ola');
    expect(localStorage.getItem('ct_v2_user_role_ola@x.pl')).toBe('');
  });

  it('shows stored values and does not store the fallback', () => {
    localStorage.setItem('ct_v2_user_name_   ', 'Ola K');
    localStorage.setItem('ct_v2_user_role_   ', 'PM');
    expect(loadProfile(localStorage, '   ')).toEqual({ name: 'Ola K', role: 'PM' });
    expect(loadProfile(localStorage, 'nobody@x.pl')).toEqual({ name: 'nobody', role: null });
    expect(localStorage.getItem('ct_v2_user_name_nobody@x.pl')).toBeNull();
  });

  it('saves typed texts as typed, keeps a value whose edit is blank', () => {
    const shown = { name: 'Ola', role: 'PM' };
    expect(saveProfile(localStorage, 'o@x', shown, { name: '  Ola B', role: '   ' })).toEqual({
      shown: { name: '  Ola B', role: 'PM' },
      failure: null,
    });
    expect(localStorage.getItem('ct_v2_user_name_o@x')).toBe('  Ola B');
    expect(localStorage.getItem('ct_v2_user_role_o@x')).toBeNull();
  });

  it('stores nothing without an identity but still shows the edit', () => {
    const next = saveProfile(localStorage, null, { name: 'a', role: '' }, { name: 'b', role: 'c' });
    expect(next).toEqual({ shown: { name: 'b', role: 'c' }, failure: null });
    expect(localStorage.length).toBe(0);
  });

  it.each([
    ['quota', new DOMException('full', 'QuotaExceededError')],
    ['other', new DOMException('blocked', 'SecurityError')],
  ])('a refused write (%s) keeps the edit shown, tries every key and reports it', (kind, error) => {
    const tried: string[] = [];
    const refusing = {
      getItem: (_key: string): string | null => null,
      setItem: (key: string) => {
        tried.push(key);
        throw error;
      },
    };
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const saved = saveProfile(
      refusing,
      'o@x',
      { name: 'Ola', role: '' },
      { name: 'Ola B', role: 'PM' },
    );
    expect(saved).toEqual({ shown: { name: 'Ola B', role: 'PM' }, failure: kind });
    expect(tried).toEqual(['ct_v2_user_name_o@x', 'ct_v2_user_role_o@x']);
    // Tidying a placeholder on load is not worth an error either.
    refusing.getItem = (key: string) => (key.includes('name') ? LEGACY_SAMPLE_NAME : null);
    expect(loadProfile(refusing, 'o@x')).toEqual({ name: 'o', role: null });
  });
});
