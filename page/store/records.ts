// The plain records the store holds and the closed sets of values their fields
// take. Optional fields are left out when absent (never null), so a record
// written as JSON carries only the keys it has.

/** ISO 8601 moment in UTC with milliseconds: exactly 24 characters, ending in "Z". */
export type TimeText = string;

/** Record ids: a prefix, the creation time in ms and sometimes a random suffix. */
export type RecordId = string;

export const ACTIVITY_CATEGORIES = [
  'design',
  'development',
  'communication',
  'productivity',
  'research',
  'break',
  'other',
  'work',
  'untracked',
  'browser',
  'system',
] as const;
export type ActivityCategory = (typeof ACTIVITY_CATEGORIES)[number];

export type EntryStatus = 'active' | 'idle';

export const RULE_ACTIONS = [
  'categorize',
  'track_all',
  'obfuscate_window_title',
  'ignore_entirely',
] as const;
export type RuleAction = (typeof RULE_ACTIONS)[number];

export const VIEW_IDS = [
  'timeline',
  'timesheet',
  'calendar',
  'projects',
  'clients',
  'invoices',
  'analytics',
  'weekly',
  'memory',
  'privacy',
  'help',
] as const;
export type ViewId = (typeof VIEW_IDS)[number];

export type PomodoroState = 'idle' | 'work' | 'break';

/** In the order the client editor offers them. */
export const CURRENCY_CODES = ['PLN', 'EUR', 'USD', 'GBP'] as const;
export type CurrencyCode = (typeof CURRENCY_CODES)[number];

export const BILLING_TYPES = ['hourly', 'flat', 'retainer'] as const;
export type BillingType = (typeof BILLING_TYPES)[number];

export const PROJECT_STATUSES = ['active', 'paused', 'completed', 'archived'] as const;
export type ProjectStatus = (typeof PROJECT_STATUSES)[number];

export type KsefStatus = 'unsubmitted' | 'submitted';

/** In tab order. */
export const SOUND_CATEGORIES = [
  'nature',
  'rain',
  'animals',
  'urban',
  'places',
  'transport',
  'things',
  'noise',
  'binaural',
] as const;
export type SoundCategory = (typeof SOUND_CATEGORIES)[number];

export interface TimeEntry {
  id: RecordId;
  startTime: TimeText;
  endTime: TimeText;
  /** Whole minutes; after a merge the sum of the merged stretches. */
  durationMinutes: number;
  application: string;
  windowTitle: string;
  category: ActivityCategory;
  status: EntryStatus;
  isBillable: boolean;
  userVerified: boolean;
  /** Absent when never set; the empty text once the user chose "no project". */
  projectId?: string;
  taskId?: string;
  tags?: string[];
  phaseIdx?: number;
}

/** The window being recorded now; never persisted. */
export interface ActiveEvent {
  application: string;
  windowTitle: string;
  category: ActivityCategory;
  projectId?: string;
  /** A moment, not a text; it becomes a time text when the event is closed. */
  startTime: Date;
  durationSeconds: number;
}

export interface Project {
  id: RecordId;
  name: string;
  /** The client's name copied when saved, or the empty text. */
  client: string;
  clientId: string;
  /** A stylesheet class name from the project editor's palette. */
  color: string;
  phases: string[];
  completedPhases?: number[];
  hourlyRate?: number;
  billingType: BillingType;
  status: ProjectStatus;
  flatRateAmount?: number;
  budgetHours?: number;
  keywords: string[];
}

export interface Client {
  id: RecordId;
  name: string;
  nip: string;
  address: string;
  email: string;
  defaultHourlyRate?: number;
  defaultCurrency: CurrencyCode;
}

export interface InvoiceItem {
  id: RecordId;
  description: string;
  quantity: number;
  unitPrice: number;
  netAmount: number;
}

export interface Invoice {
  id: RecordId;
  number: string;
  clientId: string;
  /** YYYY-MM-DD or the empty text. */
  issueDate: string;
  dueDate: string;
  items: InvoiceItem[];
  netTotal: number;
  vatRate: number;
  grossTotal: number;
  ksefStatus: KsefStatus;
}

export interface TrackingRule {
  id: RecordId;
  appName: string;
  category: ActivityCategory;
  action: RuleAction;
  priority: number;
}

/** One archived day, identified by the local day of its `date`. */
export interface SyncedReport {
  date: TimeText;
  totalSeconds: number;
  estimatedEarnings: number;
  entries: TimeEntry[];
}

export interface ContextSwitch {
  id: RecordId;
  timestamp: TimeText;
  fromApp: string;
  toApp: string;
}

export interface SessionRecoveryData {
  gapSeconds: number;
  startTime: TimeText;
  endTime: TimeText;
}

export interface Task {
  id: string;
  projectId: string;
  title: string;
  /** "in_progress" in every task. */
  status: string;
}

export interface Tag {
  id: string;
  name: string;
  color: string;
}

export interface PomodoroConfig {
  workLength: number;
  breakLength: number;
}

export interface SmartIdlePrediction {
  evidence: string;
  reason: string;
  isWork: boolean;
  billable: boolean;
}

export interface AmbientSound {
  category: SoundCategory;
  id: string;
  label: string;
  url: string;
}

/** The host's answer to `get_active_window`. */
export interface WindowEvent {
  application: string;
  window_title: string;
  /** Whole seconds since 1970, rounded down. */
  timestamp: number;
}

/** The JSON backup document, written with two-space indentation. */
export interface BackupFile {
  entries: TimeEntry[];
  projects: Project[];
  clients: Client[];
  invoices: Invoice[];
  rules: TrackingRule[];
  syncedReports: SyncedReport[];
  currency: string;
  bossEmail: string;
  hourlyRate: number;
  isDarkMode: boolean;
  timestamp: TimeText;
}
