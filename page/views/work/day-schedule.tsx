// The 24-hour scale of the day drawer, with its quarter-hour lines and labels.
import { DAY_HEIGHT, PX_PER_MINUTE } from './drawer-model';

const two = (n: number) => String(n).padStart(2, '0');
const LINES = Array.from({ length: 96 }, (_, i) => ({
  hour: Math.floor(i / 4),
  minute: (i % 4) * 15,
}));

export function DayScale() {
  return (
    <>
      {LINES.map(({ hour, minute }) => {
        const full = minute === 0;
        return (
          <div
            key={hour * 60 + minute}
            className="pointer-events-none absolute left-0 right-0"
            style={{ top: (hour * 60 + minute) * PX_PER_MINUTE }}
          >
            <span
              className={`absolute left-0 w-16 -translate-y-[10px] pr-2 text-right text-[10px] ${full ? 'font-bold text-main/80' : 'text-muted/85'}`}
            >
              {two(hour)}:{two(minute)}
            </span>
            <div
              className={`ml-16 border-t ${full ? 'border-solid border-zinc-300 dark:border-white/10' : 'border-dashed border-zinc-200 dark:border-white/5'}`}
            />
          </div>
        );
      })}
    </>
  );
}

export const SCHEDULE_HEIGHT = DAY_HEIGHT;
