// Every store field once: its default and whether (and where) it reaches the
// stored document. `persisted` is the field's position in the document's
// "state" object, or false for fields that start from the default at every start.
import type { AppFields, FieldName } from './store-types';

interface FieldSpec<T> {
  initial: () => T;
  persisted: number | false;
}

type FieldTable = { [K in FieldName]: FieldSpec<AppFields[K]> };

export const WORK_LENGTH_DEFAULT = 25;
export const BREAK_LENGTH_DEFAULT = 5;

export const STORE_FIELDS: FieldTable = {
  entries: { initial: () => [], persisted: 0 },
  projects: { initial: () => [], persisted: 1 },
  rules: { initial: () => [], persisted: 4 },
  clients: { initial: () => [], persisted: 2 },
  invoices: { initial: () => [], persisted: 3 },
  tasks: { initial: () => [], persisted: false },
  tags: { initial: () => [], persisted: false },
  syncedReports: { initial: () => [], persisted: 5 },
  contextSwitches: { initial: () => [], persisted: false },
  dismissedMemoryIds: { initial: () => [], persisted: false },
  backupDirectory: { initial: () => null, persisted: 10 },
  sessionRecoveryData: { initial: () => null, persisted: false },
  activeEvent: { initial: () => null, persisted: false },
  totalSecondsToday: { initial: () => 0, persisted: false },
  isTracking: { initial: () => true, persisted: false },
  currency: { initial: () => 'PLN', persisted: 6 },
  bossEmail: { initial: () => '', persisted: 7 },
  hourlyRate: { initial: () => 0, persisted: 8 },
  isDarkMode: { initial: () => false, persisted: 9 },
  isAuthenticated: { initial: () => false, persisted: false },
  userEmail: { initial: () => null, persisted: false },
  pomodoroConfig: {
    initial: () => ({ workLength: WORK_LENGTH_DEFAULT, breakLength: BREAK_LENGTH_DEFAULT }),
    persisted: false,
  },
  pomodoroState: { initial: () => 'idle', persisted: false },
  pomodoroTimeLeft: { initial: () => WORK_LENGTH_DEFAULT * 60, persisted: false },
  pomodoroTask: { initial: () => '', persisted: false },
  pomodoroProjectId: { initial: () => undefined, persisted: false },
  pomodoroTaskId: { initial: () => undefined, persisted: false },
  pomodoroTags: { initial: () => [], persisted: false },
  pomodoroCycles: { initial: () => 0, persisted: false },
  isPomodoroModalOpen: { initial: () => false, persisted: false },
  isSoundModalOpen: { initial: () => false, persisted: false },
  afkModalOpen: { initial: () => false, persisted: false },
  afkDurationSeconds: { initial: () => 0, persisted: false },
  smartIdlePrediction: { initial: () => null, persisted: false },
  activeAmbientSounds: { initial: () => ({}), persisted: false },
};

export const FIELD_NAMES = Object.keys(STORE_FIELDS) as FieldName[];

/** The persisted fields, in the order of the stored document's "state" keys. */
export const PERSISTED_FIELDS = FIELD_NAMES.filter((k) => STORE_FIELDS[k].persisted !== false).sort(
  (a, b) => (STORE_FIELDS[a].persisted as number) - (STORE_FIELDS[b].persisted as number),
) as PersistedField[];

export type PersistedField =
  | 'entries'
  | 'projects'
  | 'clients'
  | 'invoices'
  | 'rules'
  | 'syncedReports'
  | 'currency'
  | 'bossEmail'
  | 'hourlyRate'
  | 'isDarkMode'
  | 'backupDirectory';

export type PersistedState = Pick<AppFields, PersistedField>;

const FIELD_SET = new Set<string>(FIELD_NAMES);
export function isFieldName(key: string): key is FieldName {
  return FIELD_SET.has(key);
}

/** A fresh set of defaults (new lists and records each call). */
export function defaultFields(): AppFields {
  const out = {} as Record<FieldName, unknown>;
  for (const k of FIELD_NAMES) out[k] = STORE_FIELDS[k].initial();
  return out as AppFields;
}
