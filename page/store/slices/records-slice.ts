// Add, update and delete for projects, clients and invoices. Deleting cascades
// nowhere: entries, projects and invoices keep the ids they carried.
import { clientId, invoiceId, projectId } from '../record-ids';
import { appendRecord, removeRecord, updateRecord } from '../record-ops';
import type { RecordActions, SliceCreator } from '../store-types';

export const createRecordsSlice: SliceCreator<RecordActions> = (set) => ({
  addProject: (p) => set((s) => ({ projects: appendRecord(s.projects, p, projectId()) })),
  updateProject: (id, changes) => set((s) => ({ projects: updateRecord(s.projects, id, changes) })),
  deleteProject: (id) => set((s) => ({ projects: removeRecord(s.projects, id) })),
  addClient: (c) => set((s) => ({ clients: appendRecord(s.clients, c, clientId()) })),
  updateClient: (id, changes) => set((s) => ({ clients: updateRecord(s.clients, id, changes) })),
  deleteClient: (id) => set((s) => ({ clients: removeRecord(s.clients, id) })),
  addInvoice: (i) => set((s) => ({ invoices: appendRecord(s.invoices, i, invoiceId()) })),
  updateInvoice: (id, changes) => set((s) => ({ invoices: updateRecord(s.invoices, id, changes) })),
  deleteInvoice: (id) => set((s) => ({ invoices: removeRecord(s.invoices, id) })),
});
