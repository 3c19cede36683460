import { DeepWorkDialog } from '../../focus/DeepWorkDialog';
import { AmbientPlayer } from '../../focus/sounds/AmbientPlayer';
import { SoundDialog } from '../../focus/sounds/SoundDialog';
import { AfkDialog } from '../../tracking/AfkDialog';
import { SessionRecoveryDialog } from '../../tracking/SessionRecoveryDialog';
import { MailFailureDialog } from '../../views/timeline/MailFailureDialog';
import { HeaderBar } from '../header/HeaderBar';
import { Sidebar } from '../sidebar/Sidebar';
import type { ViewId } from '../views';
import { MobileNavBar } from './MobileNavBar';
import { ViewSwitch } from './ViewSwitch';
import { BLURRED, useGlobalModalOpen } from './global-modal';

interface Props {
  currentView: ViewId;
  onViewChange: (view: ViewId) => void;
  showOnlyBillable: boolean;
  onToggleBillableFilter: () => void;
}

export function MainLayout({
  currentView,
  onViewChange,
  showOnlyBillable,
  onToggleBillableFilter,
}: Props) {
  const isGlobalModalOpen = useGlobalModalOpen();

  // On paper the page runs to its whole length instead of one scrolled screen.
  return (
    <div className="flex h-screen overflow-hidden font-sans print:h-auto print:overflow-visible transition-colors duration-500 selection:bg-purple-500/30">
      <Sidebar
        currentView={currentView}
        onViewChange={onViewChange}
        isGlobalModalOpen={isGlobalModalOpen}
      />
      <SessionRecoveryDialog />
      <AfkDialog />
      <DeepWorkDialog />
      <SoundDialog />
      <AmbientPlayer />
      <MailFailureDialog />
      <main
        data-testid="main-area"
        className={`flex min-w-0 flex-1 flex-col transition-all duration-300 ${
          isGlobalModalOpen ? BLURRED : ''
        }`}
      >
        <HeaderBar
          showOnlyBillable={showOnlyBillable}
          onToggleBillableFilter={onToggleBillableFilter}
        />
        <div className="custom-scrollbar relative flex-1 overflow-y-auto pb-16 lg:pb-0 print:overflow-visible">
          <ViewSwitch currentView={currentView} showOnlyBillable={showOnlyBillable} />
        </div>
        <MobileNavBar currentView={currentView} onViewChange={onViewChange} />
      </main>
    </div>
  );
}
