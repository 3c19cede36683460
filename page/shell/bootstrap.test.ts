import { describe, expect, it } from 'vitest';
import { createAppStore } from '../store/app-store';
import { STORAGE_KEY } from '../store/persistence';
import { createMemoryStorage } from '../testing/store-memory-storage';
import { bootstrap, CLEARED_MARKER_KEY } from './bootstrap';

const stored = JSON.stringify({
  state: { projects: [{ id: 'p_1', name: 'Strona' }], currency: 'EUR' },
  version: 0,
});

function firstStart(initial: Record<string, string>) {
  const storage = createMemoryStorage(initial);
  const { persistence } = createAppStore(storage);
  const cleared = bootstrap(storage, () => persistence.markStorageCleared());
  return { storage, cleared };
}

describe('first start', () => {
  it.each([
    ['absent', {}],
    ['empty', { [CLEARED_MARKER_KEY]: '' }],
  ])('with the marker %s, clears the other keys and writes the records back', (_, marker) => {
    const { storage, cleared } = firstStart({
      ...marker,
      [STORAGE_KEY]: stored,
      'ostrev-saved-email': 'ola@x.pl',
      ct_v2_last_heartbeat: '1',
      'ct_v2_user_name_ola@x.pl': 'Ola',
    });
    expect(cleared).toBe(true);
    expect(storage.getItem(CLEARED_MARKER_KEY)).toBe('true');
    expect(storage.getItem('ostrev-saved-email')).toBeNull();
    expect(storage.getItem('ct_v2_last_heartbeat')).toBeNull();
    expect(storage.getItem('ct_v2_user_name_ola@x.pl')).toBeNull();
    const doc = JSON.parse(storage.getItem(STORAGE_KEY)!);
    expect(doc.state.projects).toEqual([{ id: 'p_1', name: 'Strona' }]);
    expect(doc.state.currency).toBe('EUR');
  });

  it('with the marker present clears nothing', () => {
    const { storage, cleared } = firstStart({
      [CLEARED_MARKER_KEY]: 'true',
      'ostrev-saved-email': 'ola@x.pl',
      [STORAGE_KEY]: stored,
    });
    expect(cleared).toBe(false);
    expect(storage.getItem('ostrev-saved-email')).toBe('ola@x.pl');
    expect(storage.getItem(STORAGE_KEY)).toBe(stored);
  });
});
