import type { LucideIcon } from 'lucide-react';
import {
  Brain,
  Briefcase,
  Calendar,
  Clock,
  FileText,
  LayoutDashboard,
  LayoutTemplate,
  Shield,
  TrendingUp,
  Users,
} from 'lucide-react';

export interface HelpCard {
  icon: LucideIcon;
  /** Utility classes colouring the icon. */
  color: string;
  title: string;
  description: string;
}

export const helpCards: HelpCard[] = [
  {
    icon: Clock,
    color: 'text-zinc-900 dark:text-zinc-100',
    title: 'Dzienna Oś Czasu (Timeline)',
    description:
      'Główny widok rejestrowania czasu. Aplikacja automatycznie zbiera informacje o aktywnym oknie co kilkanaście sekund. Wyświetla klastry pracy w ujęciu chronologicznym. Pozwala na przypisywanie bloków czasu do projektów oraz oznaczanie ich jako Billable (płatne).',
  },
  {
    icon: Calendar,
    color: 'text-blue-500',
    title: 'Kalendarz (Calendar)',
    description:
      'Graficzna wizualizacja Twojego dnia z podziałem na godziny. Umożliwia szybki rzut oka na to, w jakich porach byłeś najbardziej aktywny oraz czy występowały długie przerwy lub zmiany kontekstu w ciągu dnia.',
  },
  {
    icon: TrendingUp,
    color: 'text-green-500',
    title: 'Podsumowanie Tygodnia (Weekly)',
    description:
      'Zbiorcze zestawienie wypracowanych godzin w bieżącym tygodniu z podziałem na poszczególne dni. Pomaga ocenić realizację tygodniowego budżetu godzinowego i sprawdzić trendy produktywności.',
  },
  {
    icon: Briefcase,
    color: 'text-amber-500',
    title: 'Projekty i tagowanie (Projects)',
    description:
      'Zarządzanie strukturą projektów. Tutaj definiujesz nad czym obecnie pracujesz, ustalasz stawki godzinowe, typy rozliczeń (np. ryczałt vs godziny) oraz śledzisz budżet czasowy przydzielony na dany projekt.',
  },
  {
    icon: Users,
    color: 'text-purple-500',
    title: 'Baza Klientów (Clients)',
    description:
      'Katalog klientów i kontrahentów. Pozwala na przechowywanie danych firmowych (NIP, adres), przypisywanie domyślnych stawek oraz wiązanie poszczególnych projektów i faktur z konkretnymi osobami lub firmami.',
  },
  {
    icon: FileText,
    color: 'text-emerald-500',
    title: 'Faktury (Invoices)',
    description:
      'Moduł finansowy służący do generowania i zarządzania fakturami na podstawie oznaczonych godzin "Billable". Zawiera narzędzia do podliczania projektów, śledzenia statusu płatności i przygotowywania eksportów (w przyszłości integracja z KSeF).',
  },
  {
    icon: LayoutDashboard,
    color: 'text-indigo-500',
    title: 'Statystyki ogólne (Analytics)',
    description:
      'Wykresy i zaawansowana analityka. Pozwala m.in. zidentyfikować najpopularniejsze aplikacje pożerające Twój czas, przeanalizować stosunek czasu płatnego do bezpłatnego i ocenić ogólną rentowność.',
  },
  {
    icon: Shield,
    color: 'text-red-500',
    title: 'Prywatność i Reguły (Privacy)',
    description:
      'Centrum sterowania bezpieczeństwem i prywatnością. Tutaj ustawisz reguły określające, które aplikacje (np. przeglądarki, komunikatory prywatne) mają być całkowicie ignorowane lub śledzone w bezpiecznym trybie ukrywania tytułów okien.',
  },
  {
    icon: Brain,
    color: 'text-fuchsia-500',
    title: 'Analiza AI (AI Memory)',
    description:
      'Eksperymentalny asystent oparty o sztuczną inteligencję. Potrafi analizować kontekst Twojej pracy, sugerować tagowanie zapomnianych bloków czasu, wykrywać wzorce produktywności i samodzielnie proponować rozwiązania przy długich przerwach (Smart Idle).',
  },
  {
    icon: LayoutTemplate,
    color: 'text-slate-500',
    title: 'Architektura Systemu (Blueprint)',
    description:
      'Widok inżynieryjno-diagnostyczny pokazujący diagramy przepływu danych, informacje o stanie lokalnej bazy danych i strukturę techniczną aplikacji. Zwykle używany do celów debugowania lub zrozumienia procesów ukrytych "pod spodem".',
  },
];
