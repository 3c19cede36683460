import { CircleAlert, Clock, Coffee } from 'lucide-react';
import { motion } from 'motion/react';
import { appStore, useAppStore } from '../../store/app-store';
import { formatCountdown } from './countdown';

const looks = {
  idle: 'pomodoro-btn',
  work: 'bg-[#ff4757]/90 text-main backdrop-blur-sm shadow-[0_0_10px_-2px_rgba(255,71,87,0.4)]',
  break: 'badge-success',
} as const;

export function FocusPill() {
  const state = useAppStore((s) => s.pomodoroState);
  const timeLeft = useAppStore((s) => s.pomodoroTimeLeft);
  return (
    <div className="pomodoro-indicator p-1">
      <motion.button
        type="button"
        data-testid="focus-pill"
        data-state={state}
        title="Technika Pomodoro"
        whileHover={{ scale: 1.05 }}
        whileTap={{ scale: 0.95 }}
        onClick={() => appStore.getState().togglePomodoro()}
        className={`flex items-center gap-1.5 px-2.5 py-1.5 text-[10px] font-bold sm:text-xs ${looks[state]}`}
      >
        {state === 'idle' && (
          <>
            <Clock size={12} />
            <span className="hidden sm:inline">Tryb Pomodoro</span>
          </>
        )}
        {state === 'work' && (
          <>
            <CircleAlert size={12} />
            <span className="ticking">Praca: {formatCountdown(timeLeft)}</span>
          </>
        )}
        {state === 'break' && (
          <>
            <Coffee size={12} />
            <span className="ticking">Przerwa: {formatCountdown(timeLeft)}</span>
          </>
        )}
      </motion.button>
    </div>
  );
}
