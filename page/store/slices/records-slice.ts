// Add, update and delete for projects, clients and invoices. Deleting cascades
// nowhere: entries, projects and invoices keep the ids they carried.
import { mergeProject, remapEntryPhases } from '../project-update';
import { clientId, invoiceId, projectId } from '../record-ids';
import { appendRecord, removeRecord, updateRecord } from '../record-ops';
import type { AppState, RecordActions, SliceCreator } from '../store-types';

export const createRecordsSlice: SliceCreator<RecordActions> = (set) => ({
  addProject: (p) => set((s) => ({ projects: appendRecord(s.projects, p, projectId()) })),
  updateProject: (id, changes) =>
    set((s) => {
      const project = s.projects.find((p) => p.id === id);
      if (!project) return {};
      const next: Partial<AppState> = {
        projects: s.projects.map((p) => (p.id === id ? mergeProject(p, changes) : p)),
      };
      if (changes.phases !== undefined && changes.completedPhases === undefined) {
        Object.assign(
          next,
          remapEntryPhases(s.entries, s.syncedReports, id, project.phases ?? [], changes.phases),
        );
      }
      return next;
    }),
  deleteProject: (id) => set((s) => ({ projects: removeRecord(s.projects, id) })),
  addClient: (c) => set((s) => ({ clients: appendRecord(s.clients, c, clientId()) })),
  updateClient: (id, changes) => set((s) => ({ clients: updateRecord(s.clients, id, changes) })),
  deleteClient: (id) => set((s) => ({ clients: removeRecord(s.clients, id) })),
  addInvoice: (i) => set((s) => ({ invoices: appendRecord(s.invoices, i, invoiceId()) })),
  updateInvoice: (id, changes) => set((s) => ({ invoices: updateRecord(s.invoices, id, changes) })),
  deleteInvoice: (id) => set((s) => ({ invoices: removeRecord(s.invoices, id) })),
});
