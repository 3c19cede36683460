import type { ViewId } from '../views';

const items: { emoji: string; label: string; view: ViewId }[] = [
  { emoji: '⏱️', label: 'Czasomierz', view: 'timeline' },
  { emoji: '💼', label: 'Projekty', view: 'projects' },
  { emoji: '📊', label: 'Raport', view: 'weekly' },
];

interface Props {
  currentView: ViewId;
  onViewChange: (view: ViewId) => void;
}

/** The navigation of narrow windows; from 1024 px the sidebar takes its place. */
export function MobileNavBar({ currentView, onViewChange }: Props) {
  return (
    <nav
      data-testid="mobile-nav"
      className="fixed inset-x-0 bottom-0 z-40 flex h-16 border-t border-zinc-200 bg-white dark:border-slate-700 dark:bg-[#0d0b18] lg:hidden"
    >
      {items.map((item) => (
        <button
          key={item.view}
          type="button"
          onClick={() => onViewChange(item.view)}
          className={`flex flex-1 flex-col items-center justify-center gap-0.5 ${
            currentView === item.view
              ? 'text-zinc-900 dark:text-zinc-50'
              : 'text-slate-500 dark:text-slate-300'
          }`}
        >
          <span className="text-[20px] leading-none">{item.emoji}</span>
          <span className="text-[10px] font-bold">{item.label}</span>
        </button>
      ))}
    </nav>
  );
}
