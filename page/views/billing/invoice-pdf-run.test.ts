import { buildInvoice } from '../../testing/builders';
import { runInvoicePdf, type PdfRunDeps } from './invoice-pdf-run';

function deps(render: PdfRunDeps['render']) {
  const calls: string[] = [];
  const d: PdfRunDeps = {
    element: () => document.createElement('div'),
    render,
    save: (_b, name) => calls.push('save ' + name),
    markSubmitted: (id) => calls.push('submitted ' + id),
    alert: (m) => calls.push('alert ' + m),
  };
  return { d, calls };
}

describe('runInvoicePdf', () => {
  it('saves the file and only then marks the invoice submitted', async () => {
    const { d, calls } = deps(async () => new Blob(['%PDF']));
    const ok = await runInvoicePdf(buildInvoice({ id: 'inv1', number: 'FV 1/05/26' }), d);
    expect(ok).toBe(true);
    expect(calls).toEqual(['save Faktura_FV 1-05-26.pdf', 'submitted inv1']);
  });

  it('tells the user of a failed capture and leaves the status', async () => {
    const spy = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { d, calls } = deps(async () => {
      throw new Error('capture failed');
    });
    expect(await runInvoicePdf(buildInvoice({ id: 'inv1' }), d)).toBe(false);
    expect(calls).toHaveLength(1);
    expect(calls[0]).toMatch(/^alert Nie udało się wygenerować PDF faktury.*capture failed/);
    expect(spy).toHaveBeenCalledWith('Error generating PDF', expect.any(Error));
    spy.mockRestore();
  });
});
