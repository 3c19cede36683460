// Which component draws each view.
import type { ReactElement } from 'react';
import { MemoryView } from '../../assistant/MemoryView';
import { PrivacyView } from '../../tracking/privacy/PrivacyView';
import { ClientsView } from '../../views/billing/ClientsView';
import { InvoicesView } from '../../views/billing/InvoicesView';
import { LazyAnalyticsView } from '../../views/reports/lazy-analytics-view';
import { WeeklyReview } from '../../views/reports/weekly-review-view';
import { TimelineView } from '../../views/timeline/timeline-view';
import { CalendarView } from '../../views/work/calendar-view';
import { ProjectsView } from '../../views/work/projects-view';
import { TimesheetView } from '../../views/work/timesheet-view';
import { HelpGuide } from '../help/HelpGuide';
import type { ViewId } from '../views';

export interface ViewInputs {
  showOnlyBillable: boolean;
}

export const viewRegistry: Record<ViewId, (inputs: ViewInputs) => ReactElement> = {
  timeline: ({ showOnlyBillable }) => <TimelineView showOnlyBillable={showOnlyBillable} />,
  timesheet: () => <TimesheetView />,
  calendar: ({ showOnlyBillable }) => <CalendarView showOnlyBillable={showOnlyBillable} />,
  projects: () => <ProjectsView />,
  clients: () => <ClientsView />,
  invoices: () => <InvoicesView />,
  analytics: ({ showOnlyBillable }) => <LazyAnalyticsView showOnlyBillable={showOnlyBillable} />,
  weekly: () => <WeeklyReview />,
  memory: () => <MemoryView />,
  privacy: () => <PrivacyView />,
  help: () => <HelpGuide />,
};
