import type {
  ActiveEvent,
  ActivityCategory,
  Client,
  ContextSwitch,
  Invoice,
  PomodoroConfig,
  PomodoroState,
  Project,
  RuleAction,
  SessionRecoveryData,
  SmartIdlePrediction,
  SyncedReport,
  Tag,
  Task,
  TimeEntry,
  TrackingRule,
} from './records';

/** A new value, or an operation on the value current at the moment of the change. */
export type ValueOrUpdater<T> = T | ((current: T) => T);

/** The 35 state fields, in declaration order. */
export interface AppFields {
  entries: TimeEntry[];
  projects: Project[];
  rules: TrackingRule[];
  clients: Client[];
  invoices: Invoice[];
  tasks: Task[];
  tags: Tag[];
  syncedReports: SyncedReport[];
  contextSwitches: ContextSwitch[];
  dismissedMemoryIds: string[];
  backupDirectory: string | null;
  sessionRecoveryData: SessionRecoveryData | null;
  activeEvent: ActiveEvent | null;
  totalSecondsToday: number;
  isTracking: boolean;
  currency: string;
  bossEmail: string;
  hourlyRate: number;
  isDarkMode: boolean;
  isAuthenticated: boolean;
  userEmail: string | null;
  pomodoroConfig: PomodoroConfig;
  pomodoroState: PomodoroState;
  pomodoroTimeLeft: number;
  pomodoroTask: string;
  pomodoroProjectId: string | undefined;
  pomodoroTaskId: string | undefined;
  pomodoroTags: string[];
  pomodoroCycles: number;
  isPomodoroModalOpen: boolean;
  isSoundModalOpen: boolean;
  afkModalOpen: boolean;
  afkDurationSeconds: number;
  smartIdlePrediction: SmartIdlePrediction | null;
  /** Sound id to volume (1 to 100); a sound is active exactly when its id is here. */
  activeAmbientSounds: Record<string, number>;
}

export type FieldName = keyof AppFields;

/** What a backup run achieved, for callers that show the outcome. */
export interface BackupOutcome {
  /** The file reached the default folder under Documents. */
  defaultWritten: boolean;
  /** null when no extra folder is set. */
  extraWritten: boolean | null;
}

export interface DayArchiveOutcome extends BackupOutcome {
  /** A report was made (false when there were no entries or the archive step failed). */
  archived: boolean;
}

export interface SetterActions {
  setEntries(value: ValueOrUpdater<TimeEntry[]>): void;
  setProjects(value: ValueOrUpdater<Project[]>): void;
  setRules(value: ValueOrUpdater<TrackingRule[]>): void;
  setSyncedReports(value: ValueOrUpdater<SyncedReport[]>): void;
  setClients(value: ValueOrUpdater<Client[]>): void;
  setInvoices(value: ValueOrUpdater<Invoice[]>): void;
  setTasks(value: ValueOrUpdater<Task[]>): void;
  setTags(value: ValueOrUpdater<Tag[]>): void;
  setSessionRecoveryData(value: SessionRecoveryData | null): void;
  setActiveEvent(value: ValueOrUpdater<ActiveEvent | null>): void;
  setTotalSecondsToday(value: ValueOrUpdater<number>): void;
  setIsTracking(value: ValueOrUpdater<boolean>): void;
  setCurrency(value: string): void;
  setBossEmail(value: string): void;
  setHourlyRate(value: number): void;
  setIsDarkMode(value: boolean): void;
  setBackupDirectory(value: string | null): void;
  setPomodoroState(value: ValueOrUpdater<PomodoroState>): void;
  setPomodoroTimeLeft(value: ValueOrUpdater<number>): void;
  setIsPomodoroModalOpen(value: boolean): void;
  setIsSoundModalOpen(value: boolean): void;
  setAfkModalOpen(value: boolean): void;
  setAfkDurationSeconds(value: number): void;
  setSmartIdlePrediction(value: SmartIdlePrediction | null): void;
  setIsAuthenticated(value: boolean): void;
  setUserEmail(value: string | null): void;
}

export interface RecordActions {
  addProject(project: Omit<Project, 'id'>): void;
  updateProject(id: string, changes: Partial<Project>): void;
  deleteProject(id: string): void;
  addClient(client: Omit<Client, 'id'>): void;
  updateClient(id: string, changes: Partial<Client>): void;
  deleteClient(id: string): void;
  addInvoice(invoice: Omit<Invoice, 'id'>): void;
  updateInvoice(id: string, changes: Partial<Invoice>): void;
  deleteInvoice(id: string): void;
}

export interface EntryActions {
  deleteEntry(id: string): void;
  acceptEntry(id: string): void;
  updateEntryPhase(id: string, phaseIdx: number): void;
  /** The empty text stands for "no project". */
  updateEntryProject(id: string, projectId: string): void;
  updateEntryBillable(id: string, isBillable: boolean): void;
  massUpdateBillable(ids: string[], isBillable: boolean): void;
  clearAllEntries(): void;
}

export interface BackupActions {
  /** Never rejects; changes nothing in the store. */
  performAutoBackup(): Promise<BackupOutcome>;
  /** Never rejects; archives the entries present after both writes. */
  endDayArchive(): Promise<DayArchiveOutcome>;
  addSyncedReport(report: SyncedReport): void;
}

export interface TrackingActions {
  toggleTracking(): void;
  triggerEvent(
    application: string,
    windowTitle: string,
    category: ActivityCategory,
    projectId?: string,
  ): void;
  addContextSwitch(contextSwitch: Omit<ContextSwitch, 'id'>): void;
  addRule(appName: string, action?: RuleAction): void;
  updateRuleAction(id: string, action: RuleAction): void;
  removeRule(id: string): void;
  resolveAfk(title: string, isBillable: boolean): void;
  /** `title` null throws the gap away; any text, even "discard", is the entry's title. */
  resolveRecovery(title: string | null, projectId?: string, isBillable?: boolean): void;
}

export interface FocusActions {
  setPomodoroConfig(workLength: number, breakLength: number): void;
  togglePomodoro(): void;
  startPomodoro(task: string, projectId?: string, taskId?: string, tags?: string[]): void;
  stopPomodoro(): void;
}

export interface ShellActions {
  logout(): void;
}

export interface MiscActions {
  dismissMemoryIds(ids: string[]): void;
  toggleAmbientSound(id: string): void;
  setAmbientSoundVolume(id: string, volume: number): void;
  /** `dayKey` is a localDayKey text; minutes of 0 or less change nothing. */
  addManualEntry(dayKey: string, minutes: number, projectId: string, taskId?: string): void;
}

export type AppActions = SetterActions &
  RecordActions &
  EntryActions &
  BackupActions &
  TrackingActions &
  FocusActions &
  ShellActions &
  MiscActions;

export interface AppState extends AppFields, AppActions {}

/** zustand's set and get, as every slice creator receives them. */
export type StoreSet = (
  partial: Partial<AppState> | ((state: AppState) => Partial<AppState>),
) => void;
export type StoreGet = () => AppState;
export type SliceCreator<T> = (set: StoreSet, get: StoreGet) => T;
