import { CircleAlert, HardDrive } from 'lucide-react';
import { appStore, useAppStore } from '../../store/app-store';
import { backupFailed, backupStatus } from '../backup-status';
import { pickFolder } from '../host';

const EXPLANATION =
  'Twój system automatycznie tworzy już kopie w folderze Dokumenty. Wybierz tę opcję, jeśli chcesz ustawić DODATKOWE miejsce na zrzut danych (np. zewnętrzny dysk, pendrive).';

async function chooseFolder(): Promise<void> {
  alert(EXPLANATION);
  try {
    const path = await pickFolder();
    if (typeof path === 'string' && path !== '') {
      appStore.getState().setBackupDirectory(path);
      // The last run's answer was about the old folder.
      backupStatus.setState({ last: null });
      alert('Zapasowy folder na kopie ustawiony!');
    }
  } catch (error) {
    console.error('Blad wyboru folderu', error);
  }
}

export function BackupFolderButton() {
  const backupDirectory = useAppStore((s) => s.backupDirectory);
  const failed = backupStatus((s) => backupFailed(s.last));
  const secured = Boolean(backupDirectory);
  return (
    <button
      type="button"
      data-testid="backup-folder"
      data-state={failed ? 'failed' : secured ? 'secured' : 'unset'}
      title={backupDirectory ?? undefined}
      onClick={() => void chooseFolder()}
      className={`btn-sidebar justify-center ${failed ? 'btn-danger' : secured ? 'is-active' : ''}`}
    >
      {failed ? (
        <CircleAlert size={14} className="shrink-0" />
      ) : (
        <HardDrive size={14} className="shrink-0" />
      )}
      <span className="truncate">
        {failed ? 'Błąd kopii zapasowej' : secured ? 'Kopie Zabezpieczone' : 'Folder na kopie'}
      </span>
    </button>
  );
}
