// Records are replaced, never changed in place, so comparing two lists by
// identity tells which places an edit touched: what follows a change of one
// entry can redo that entry alone instead of the whole list.

/** The most replaced places for which redoing them one by one beats redoing the list. */
export const FEW_REPLACED = 64;

/**
 * The places, in order, where `next` holds another value than `prev`, when
 * `next` is `prev` with at most `most` values replaced (the same length);
 * null when the list changed otherwise.
 */
export function replacedPlaces<T>(
  prev: readonly T[],
  next: readonly T[],
  most = FEW_REPLACED,
): number[] | null {
  const note = notes.get(next);
  if (note && note.prev.deref() === prev)
    return note.places.length <= most ? note.places.slice() : null;
  if (prev.length !== next.length) return null;
  const places: number[] = [];
  for (let i = 0; i < next.length; i++) {
    if (prev[i] === next[i]) continue;
    if (places.length === most) return null;
    places.push(i);
  }
  return places;
}

// What the list operations noted as they made a list from another: the places
// they replaced. Lists are never changed once made, so a note stays true. The
// list it was made from is held weakly: a note that held it would keep that
// list's own note, and so every list of a session, alive.
const notes = new WeakMap<
  readonly unknown[],
  { prev: WeakRef<readonly unknown[]>; places: number[] }
>();

/** `next` was made from `prev` by replacing the values at `places` (in order) alone. */
export function noteReplaced<T>(prev: readonly T[], next: readonly T[], places: number[]): void {
  notes.set(next, { prev: new WeakRef(prev), places });
}
