import { Check, Pencil } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useAppStore } from '../../store/app-store';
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

  return (
    <div className="flex items-center gap-3 px-1 pb-2">
      <div className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-[#2563eb] text-xs font-bold text-white">
        {initialsOf(shown.name)}
      </div>
      <div className="min-w-0 flex-1">
        {editing ? (
          <div className="space-y-1">
            <input
              autoFocus
              value={edit.name}
              onChange={(e) => setEdit({ ...edit, name: e.target.value })}
              placeholder="Imię i nazwisko"
              className="w-full px-2 py-1 text-xs"
            />
            <input
              value={edit.role}
              onChange={(e) => setEdit({ ...edit, role: e.target.value })}
              onKeyDown={(e) => {
                if (e.key === 'Enter') save();
              }}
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
      {editing ? (
        <button type="button" onClick={save} className="pomodoro-btn p-1.5">
          <Check size={14} />
        </button>
      ) : (
        <button
          type="button"
          title="Edytuj profil"
          onClick={startEditing}
          className="pomodoro-btn p-1.5"
        >
          <Pencil size={14} />
        </button>
      )}
    </div>
  );
}
