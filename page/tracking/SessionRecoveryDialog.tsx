// Offers to turn an untracked gap (the page was closed, or the machine was off
// or asleep) into a time entry. A click outside does not end it: only its two
// buttons do, Escape standing for "Odrzuć ten czas" and Enter for "Odzyskaj i dodaj".
import { useEffect, useState } from 'react';
import { History } from 'lucide-react';
import { DialogFrame } from '../shell/layout/DialogFrame';
import { appStore, useAppStore } from '../store/app-store';
import { clockTime, gapText, recoverAnswer } from './recovery-model';

const labelClass = 'mb-1.5 block text-xs font-bold text-muted';
const fieldClass = 'w-full px-3 py-2.5 text-sm';

const discard = () => appStore.getState().resolveRecovery(null);

export function SessionRecoveryDialog() {
  const gap = useAppStore((s) => s.sessionRecoveryData);
  const projects = useAppStore((s) => s.projects);
  const [reason, setReason] = useState('');
  const [projectChoice, setProjectChoice] = useState('');

  // Each offer starts with empty fields.
  useEffect(() => {
    if (gap) return;
    setReason('');
    setProjectChoice('');
  }, [gap]);

  const recover = () => {
    const answer = recoverAnswer(reason, projectChoice);
    appStore.getState().resolveRecovery(answer.title, answer.projectId);
  };

  return (
    <DialogFrame
      open={gap !== null}
      onClose={discard}
      onSubmit={recover}
      labelledBy="recovery-title"
      testId="session-recovery"
    >
      {gap && (
        <>
          <div className="mb-6 flex flex-col items-center text-center">
            <div className="icon-container mb-4 flex h-14 w-14 items-center justify-center">
              <History size={26} />
            </div>
            <h2 id="recovery-title" className="neon-text mb-2 text-2xl font-black">
              Odzyskiwanie Sesji
            </h2>
            <p className="text-sm text-muted">
              System został zablokowany, uśpiony lub zrestartowany.
            </p>
          </div>

          <div className="mb-6 rounded-box border border-white/10 bg-white/5 p-4 text-center">
            <p className="mb-1 text-xs font-bold text-muted">Wykryta dziura w czasie</p>
            <p className="neon-text text-3xl font-black" data-testid="recovery-gap">
              {gapText(gap.gapSeconds)}
            </p>
            <p className="mt-1 text-xs text-muted" data-testid="recovery-span">
              {clockTime(gap.startTime)} → {clockTime(gap.endTime)}
            </p>
          </div>

          <label className={labelClass} htmlFor="recovery-reason">
            Nad czym pracowałeś?
          </label>
          <input
            id="recovery-reason"
            type="text"
            className={`${fieldClass} mb-4`}
            placeholder="np. Call z klientem, Szkicowanie w notatniku"
            value={reason}
            onChange={(e) => setReason(e.target.value)}
          />

          <label className={labelClass} htmlFor="recovery-project">
            Projekt
          </label>
          <select
            id="recovery-project"
            className={`${fieldClass} mb-6`}
            value={projectChoice}
            onChange={(e) => setProjectChoice(e.target.value)}
          >
            <option value="">Brak (Ogólne)</option>
            {projects.map((p) => (
              <option key={p.id} value={p.id}>
                {p.name}
              </option>
            ))}
          </select>

          <div className="flex gap-3">
            <button type="button" className="btn-danger flex-1 py-3 text-sm" onClick={discard}>
              Odrzuć ten czas
            </button>
            <button type="button" className="btn-primary flex-1 py-3 text-sm" onClick={recover}>
              Odzyskaj i dodaj
            </button>
          </div>
        </>
      )}
    </DialogFrame>
  );
}
