import type { LucideIcon } from 'lucide-react';
import {
  Brain,
  Briefcase,
  Calendar,
  Check,
  Clock,
  FileText,
  LayoutTemplate,
  Shield,
  TrendingUp,
  Users,
} from 'lucide-react';
import type { ViewId } from '../views';

export interface NavigationItem {
  id: ViewId;
  label: string;
  icon: LucideIcon;
  hidden: boolean;
}

export interface NavigationGroup {
  label: string;
  items: NavigationItem[];
}

const item = (id: ViewId, label: string, icon: LucideIcon, hidden = false): NavigationItem => ({
  id,
  label,
  icon,
  hidden,
});

// There is deliberately no item for "help"; "memory" is built but hidden.
export const navigationGroups: NavigationGroup[] = [
  {
    label: 'Główne',
    items: [
      item('timeline', 'Śledzenie Czasu', Clock),
      item('timesheet', 'Karta Pracy', LayoutTemplate),
      item('calendar', 'Kalendarz', Calendar),
    ],
  },
  {
    label: 'Zarządzanie',
    items: [
      item('projects', 'Projekty', Briefcase),
      item('clients', 'Klienci', Users),
      item('invoices', 'Faktury', FileText),
    ],
  },
  {
    label: 'Statystyki i Raporty',
    items: [
      item('analytics', 'Analityka', TrendingUp),
      item('weekly', 'Podsumowanie', Check),
      item('memory', 'Pamięć AI', Brain, true),
    ],
  },
  {
    label: 'Konfiguracja',
    items: [item('privacy', 'Ustawienia', Shield)],
  },
];
