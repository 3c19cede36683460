import { Moon, Sun } from 'lucide-react';
import { appStore, useAppStore } from '../../store/app-store';

export function ThemeButton() {
  const isDarkMode = useAppStore((s) => s.isDarkMode);
  return (
    <button
      type="button"
      data-testid="theme-toggle"
      onClick={() => appStore.getState().setIsDarkMode(!isDarkMode)}
      className="btn-sidebar justify-center"
    >
      {isDarkMode ? <Sun size={14} /> : <Moon size={14} />}
      {isDarkMode ? 'Jasny Motyw' : 'Ciemny Motyw'}
    </button>
  );
}
