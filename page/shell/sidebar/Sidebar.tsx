import { Headphones } from 'lucide-react';
import { appStore } from '../../store/app-store';
import { BLURRED } from '../layout/global-modal';
import type { ViewId } from '../views';
import { BackupFolderButton } from './BackupFolderButton';
import { EndDayButton } from './EndDayButton';
import { navigationGroups } from './navigation';
import { SidebarProfile } from './SidebarProfile';
import { ThemeButton } from './ThemeButton';

interface Props {
  currentView: ViewId;
  onViewChange: (view: ViewId) => void;
  isGlobalModalOpen: boolean;
}

export function Sidebar({ currentView, onViewChange, isGlobalModalOpen }: Props) {
  return (
    <aside
      data-testid="sidebar"
      className={`glass-panel support-drag m-4 hidden h-[calc(100vh-2rem)] w-64 shrink-0 flex-col overflow-hidden rounded-panel backdrop-blur-lg transition-all duration-300 print:hidden lg:flex ${
        isGlobalModalOpen ? BLURRED : ''
      }`}
    >
      <div className="flex items-center justify-between px-5 pb-4 pt-6 [@media(max-height:900px)]:pb-2 [@media(max-height:900px)]:pt-4">
        <span className="neon-text text-2xl font-bold">Ostrev</span>
        <button
          type="button"
          title="Dźwięki Skupienia"
          onClick={() => appStore.getState().setIsSoundModalOpen(true)}
          className="btn-secondary flex h-9 w-9 items-center justify-center"
        >
          <Headphones size={16} />
        </button>
      </div>
      <nav className="custom-scrollbar flex-1 space-y-5 overflow-y-auto px-4 pb-4 [@media(max-height:900px)]:space-y-3 [@media(max-height:900px)]:pb-2">
        {navigationGroups.map((group) => (
          <div key={group.label} className="space-y-1.5 [@media(max-height:900px)]:space-y-1">
            <p className="px-1 text-[10px] font-bold uppercase tracking-widest text-muted">
              {group.label}
            </p>
            {group.items.map((item) => {
              const active = item.id === currentView;
              return (
                <button
                  key={item.id}
                  type="button"
                  data-view={item.id}
                  onClick={() => onViewChange(item.id)}
                  className={`btn-sidebar justify-start [@media(max-height:900px)]:py-1.5 ${active ? 'is-active' : ''} ${
                    item.hidden ? 'hidden' : ''
                  }`}
                >
                  <item.icon size={18} className={active ? 'text-blue-400' : 'text-muted'} />
                  {item.label}
                </button>
              );
            })}
          </div>
        ))}
      </nav>
      <div className="space-y-2 border-t border-white/5 bg-surface/20 p-4 [@media(max-height:900px)]:space-y-1.5 [@media(max-height:900px)]:p-3 [@media(max-height:900px)]:[&>button]:py-1.5">
        <SidebarProfile />
        <EndDayButton />
        <BackupFolderButton />
        <ThemeButton />
      </div>
    </aside>
  );
}
