// The day archive can arrive after the first paint (a year of it is most of
// the stored document). Until it is in, the store holds an empty stand-in, and
// every change that touches the archive is noted with the state it met, so it
// can be applied again to the real archive when that arrives: nothing the user
// does in those first moments is lost or undone.
import type { StoreApi } from 'zustand';
import type { SyncedReport } from './records';
import type { AppState } from './store-types';

type SetState = StoreApi<AppState>['setState'];
type Update = Parameters<SetState>[0];

interface Noted {
  update: Update;
  before: AppState;
}

export class ArchiveGate {
  private noted: Noted[] | null;
  private settled: Promise<boolean>;
  private settle: (loaded: boolean) => void = () => {};

  /** `waiting`: the archive is still to come; otherwise the gate is open from the start. */
  constructor(waiting: boolean) {
    this.noted = waiting ? [] : null;
    this.settled = waiting
      ? new Promise((resolve) => (this.settle = resolve))
      : Promise.resolve(true);
  }

  get waiting(): boolean {
    return this.noted !== null;
  }

  /** Resolves once the archive is in (true) or could not be read (false). */
  whenSettled(): Promise<boolean> {
    return this.settled;
  }

  /** The store's `set`, noting each change of the archive while it is still to come. */
  wrap(set: SetState, get: () => AppState): SetState {
    return ((update: Update, replace?: boolean) => {
      if (this.noted === null) return (set as (u: Update, r?: boolean) => void)(update, replace);
      const before = get();
      // The update runs once here; its result is what the store takes.
      const partial = typeof update === 'function' ? update(before) : update;
      if (partial && 'syncedReports' in partial) this.noted.push({ update, before });
      (set as (u: unknown, r?: boolean) => void)(partial, replace);
    }) as SetState;
  }

  /**
   * The archive as it stands after the noted changes are applied to `loaded`,
   * while the gate stays shut: for showing the days read so far. The changes
   * stay noted, to be applied again to the whole archive.
   */
  preview(loaded: SyncedReport[]): SyncedReport[] {
    let archive = loaded;
    for (const { update, before } of this.noted ?? []) {
      const partial =
        typeof update === 'function' ? update({ ...before, syncedReports: archive }) : update;
      if (partial && partial.syncedReports) archive = partial.syncedReports;
    }
    return archive;
  }

  /** The archive as it stands after the noted changes are applied to the one that arrived. */
  arrive(loaded: SyncedReport[]): SyncedReport[] {
    const archive = this.preview(loaded);
    this.noted = null;
    this.settle(true);
    return archive;
  }

  /** The archive could not be read: the stand-in stays, and nothing waits any longer. */
  fail() {
    this.noted = null;
    this.settle(false);
  }
}
