import * as ids from './record-ids';
import { isTimeText, toTimeText } from './time-text';

const src = (random: number): ids.IdSource => ({ now: () => 1741341600000, random: () => random });

it.each([
  ['trackedEntryId', ids.trackedEntryId(src(0.5)), 't_1741341600000_i'],
  ['trackedEntryId', ids.trackedEntryId(src(0.123456789)), 't_1741341600000_4fzzzxjyl'],
  ['recoveredEntryId', ids.recoveredEntryId(src(0.5)), 'e_1741341600000'],
  ['focusEntryId', ids.focusEntryId(src(0.5)), 'p_1741341600000'],
  ['manualEntryId', ids.manualEntryId(src(0.25)), 'manual_1741341600000_9'],
  ['projectId', ids.projectId(src(0.5)), 'p_1741341600000'],
  ['clientId', ids.clientId(src(0.5)), 'c1741341600000'],
  ['invoiceId', ids.invoiceId(src(0.5)), 'inv1741341600000'],
  ['invoiceItemId', ids.invoiceItemId(src(0.5)), 'item_1741341600000'],
  ['autoFillItemId', ids.autoFillItemId(src(0.25)), 'item_17413416000000.25'],
  ['ruleId', ids.ruleId(src(0.5)), 'r_1741341600000'],
  ['contextSwitchId', ids.contextSwitchId(src(0.123456789)), 'cs_1741341600000_4fzzz'],
  ['contextSwitchId of 0', ids.contextSwitchId(src(0)), 'cs_1741341600000_'],
])('%s → %s', (_name, made, expected) => expect(made).toBe(expected));

it('random suffixes are base-36 digits of at most the given length', () => {
  for (let i = 0; i < 200; i++) {
    expect(ids.trackedEntryId()).toMatch(/^t_\d{13}_[0-9a-z]{0,9}$/);
    expect(ids.contextSwitchId()).toMatch(/^cs_\d{13}_[0-9a-z]{0,5}$/);
  }
});

it('a replaced id source serves every maker until it is put back', () => {
  const previous = ids.setIdSource(src(0.5));
  try {
    expect([ids.ruleId(), ids.clientId()]).toEqual(['r_1741341600000', 'c1741341600000']);
  } finally {
    ids.setIdSource(previous);
  }
  expect(ids.ruleId()).not.toBe('r_1741341600000');
});

it('UUIDs are version 4, lower case, 36 characters', () => {
  const seen = new Set<string>();
  for (let i = 0; i < 100; i++) {
    const u = ids.randomUuid();
    expect(u).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    seen.add(u);
  }
  expect(seen.size).toBe(100);
});

it.each([
  [new Date('2025-03-07T10:00:00Z'), '2025-03-07T10:00:00.000Z'],
  [Date.UTC(2025, 0, 1, 0, 0, 0, 5), '2025-01-01T00:00:00.005Z'],
  [new Date(2025, 2, 30, 3, 0), '2025-03-30T01:00:00.000Z'],
])('time text of %s is %s', (moment, text) => {
  expect(toTimeText(moment)).toBe(text);
  expect(text).toHaveLength(24);
  expect(isTimeText(text)).toBe(true);
});

it.each(['2025-03-07T10:00:00Z', '2025-03-07T10:00:00.000+01:00', '2025-03-07', 5])(
  '%s is no time text',
  (value) => expect(isTimeText(value)).toBe(false),
);
