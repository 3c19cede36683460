import { ArrowRight, Briefcase, CircleUser } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { ScreenFrame, labelClass, submitClass } from './ScreenFrame';

interface Props {
  onComplete: (fullName: string, jobTitle: string) => void;
}

/** Built and wired into the gate, though the gate never asks for it. */
export function OnboardingScreen({ onComplete }: Props) {
  const [firstName, setFirstName] = useState('');
  const [surname, setSurname] = useState('');
  const [jobTitle, setJobTitle] = useState('');
  const complete = [firstName, surname, jobTitle].every((t) => t.trim() !== '');

  const submit = (e: FormEvent) => {
    e.preventDefault();
    if (!complete) return;
    onComplete(`${firstName.trim()} ${surname.trim()}`, jobTitle.trim());
  };

  return (
    <ScreenFrame
      heading={
        <>
          Witaj w <span>Ostrev</span>
        </>
      }
      text="Skonfiguruj swój profil przed rozpoczęciem pracy."
    >
      <form onSubmit={submit} className="space-y-4">
        <div className="grid grid-cols-2 gap-3">
          <label>
            <span className={labelClass}>Imię</span>
            <span className="relative block">
              <CircleUser
                size={16}
                className="pointer-events-none absolute left-3 top-1/2 -translate-y-1/2 text-muted"
              />
              <input
                required
                value={firstName}
                onChange={(e) => setFirstName(e.target.value)}
                placeholder="Anna"
                className="w-full rounded-btn py-2.5 pl-9 pr-3 text-sm"
              />
            </span>
          </label>
          <label>
            <span className={labelClass}>Nazwisko</span>
            <input
              required
              value={surname}
              onChange={(e) => setSurname(e.target.value)}
              placeholder="Nowak"
              className="w-full rounded-btn px-3 py-2.5 text-sm"
            />
          </label>
        </div>
        <label className="block">
          <span className={labelClass}>Stanowisko</span>
          <span className="relative block">
            <Briefcase
              size={16}
              className="pointer-events-none absolute left-3 top-1/2 -translate-y-1/2 text-muted"
            />
            <input
              required
              value={jobTitle}
              onChange={(e) => setJobTitle(e.target.value)}
              placeholder="np. Senior Designer"
              className="w-full rounded-btn py-2.5 pl-9 pr-3 text-sm"
            />
          </span>
        </label>
        <button type="submit" disabled={!complete} className={`group ${submitClass}`}>
          Zapisz profil
          <ArrowRight size={16} className="transition-transform group-hover:translate-x-1" />
        </button>
      </form>
    </ScreenFrame>
  );
}
