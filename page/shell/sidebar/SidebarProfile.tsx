import { Check, Pencil } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useAppStore } from '../../store/app-store';
import { usePanelKeyboard } from '../layout/use-panel-keyboard';
import { notSavedText } from '../identity/identity-storage';
import { initialsOf, loadProfile, saveProfile } from './profile';

export function SidebarProfile() {
  const identity = useAppStore((s) => s.userEmail);
  const [shown, setShown] = useState({ name: '', role: '' });
  const [edit, setEdit] = useState({ name: '', role: '' });
  const [editing, setEditing] = useState(false);

  useEffect(() => {
    if (!identity) return;
    const profile = loadProfile(localStorage, identity);
    // A missing role keeps whatever the line showed before.
    setShown((s) => ({ name: profile.name, role: profile.role ?? s.role }));
    setEdit((e) => ({ name: profile.name, role: profile.role ?? e.role }));
  }, [identity]);

  const startEditing = () => {
    setEdit(shown);
    setEditing(true);
  };
  const save = () => {
    const saved = saveProfile(localStorage, identity, shown, edit);
    setShown(saved.shown);
    setEditing(false);
    if (saved.failure) window.alert(notSavedText.profile(saved.failure));
  };
  // The row is the panel while editing: Escape leaves the shown name and role as they were.
  const row = useRef<HTMLDivElement>(null);
  usePanelKeyboard(row, {
    onClose: () => setEditing(false),
    onSubmit: save,
    covers: false,
    active: editing,
  });

  return (
    <div ref={row} className="flex items-center gap-3 px-1 pb-2" data-testid="profile-row">
      <div className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-[#2563eb] text-xs font-bold text-white">
        {initialsOf(shown.name)}
      </div>
      <div className="min-w-0 flex-1">
        {editing ? (
          <div className="space-y-1">
            <input
              value={edit.name}
              onChange={(e) => setEdit({ ...edit, name: e.target.value })}
              placeholder="Imię i nazwisko"
              className="w-full px-2 py-1 text-xs"
            />
            <input
              value={edit.role}
              onChange={(e) => setEdit({ ...edit, role: e.target.value })}
              placeholder="Stanowisko"
              className="w-full px-2 py-1 text-xs"
            />
          </div>
        ) : (
          <>
            <p data-testid="profile-name" className="truncate text-sm font-bold text-main">
              {shown.name}
            </p>
            <p className="truncate text-[10px] uppercase text-zinc-400">{shown.role}</p>
          </>
        )}
      </div>
      {/* One button for both modes, so the focus comes back to the pencil after editing. */}
      <button
        type="button"
        title={editing ? undefined : 'Edytuj profil'}
        aria-label={editing ? 'Zapisz profil' : undefined}
        onClick={editing ? save : startEditing}
        className="pomodoro-btn p-1.5"
      >
        {editing ? <Check size={14} /> : <Pencil size={14} />}
      </button>
    </div>
  );
}
