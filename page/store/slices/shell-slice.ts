// Identity actions of the app shell.
import type { ShellActions, SliceCreator } from '../store-types';

export const createShellSlice: SliceCreator<ShellActions> = (set) => ({
  // The remembered identity and the profile keys in local storage stay as they are.
  logout: () => set({ isAuthenticated: false, userEmail: null }),
});
