// The figures of one invoice as the editor, the list and the printout show them:
// lines typed as 0.35 h × 137.45 must add up to the totals on all three.
import { fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, expect, it } from 'vitest';
import { appStore } from '../../store/app-store';
import type { CurrencyCode } from '../../store/records';
import {
  buildClient,
  buildEntry,
  buildInvoice,
  buildInvoiceItem,
  buildProject,
  buildReport,
} from '../../testing/builders';
import { resetAppStore } from '../../testing/store-reset';
import { InvoicesView } from './InvoicesView';
import { PrintableInvoice } from './PrintableInvoice';
import { emptySeller } from './seller';

beforeEach(() => resetAppStore());

/** The element's texts, one per element and blank-separated, as a reader takes them in. */
function flat(el: Element): string {
  const own = [...el.childNodes]
    .filter((n) => n.nodeType === Node.TEXT_NODE)
    .map((n) => n.textContent)
    .join('');
  const parts = [own, ...[...el.children].map(flat)];
  return parts
    .map((t) => t.replace(/\s+/g, ' ').trim())
    .filter((t) => t !== '')
    .join(' ');
}
const printout = (invoice = appStore.getState().invoices[0]!) => {
  const client = appStore.getState().clients[0];
  const { container, unmount } = render(
    <PrintableInvoice invoice={invoice} client={client} seller={emptySeller()} />,
  );
  const el = container.querySelector<HTMLElement>('#printable-invoice')!;
  const cells = [...el.querySelectorAll('tbody tr')].map((tr) => flat(tr.lastElementChild!));
  const text = flat(el);
  unmount();
  return { cells, text };
};

it.each<[CurrencyCode, string, string]>([
  ['PLN', 'PLN', 'zł'],
  ['EUR', 'EUR', 'EUR'],
])(
  'three lines of 0.35 h × 137.45 in %s: 48.11 each, 144.33 + 33.20 = 177.53 everywhere',
  (currency, editorMark, paperMark) => {
    resetAppStore({
      clients: [buildClient({ id: 'c1', name: 'Żółw', defaultCurrency: currency })],
    });
    render(<InvoicesView />);
    fireEvent.click(screen.getByRole('button', { name: '+ Wystaw Fakturę' }));
    fireEvent.change(screen.getByLabelText('Klient'), { target: { value: 'c1' } });
    for (let i = 0; i < 3; i++) {
      fireEvent.click(screen.getByRole('button', { name: '+ Dodaj pozycje recznie' }));
      const line = screen.getAllByTestId('invoice-item')[i]!;
      fireEvent.change(within(line).getByPlaceholderText('Ilość'), { target: { value: '0.35' } });
      fireEvent.change(within(line).getByPlaceholderText('Cena Netto'), {
        target: { value: '137.45' },
      });
    }
    expect(screen.getAllByTestId('item-net').map(flat)).toEqual(
      Array<string>(3).fill(`48.11 ${editorMark}`),
    );
    expect(flat(screen.getByTestId('invoice-totals'))).toBe(
      `Suma Netto: 144.33 ${editorMark} VAT (23%): 33.20 ${editorMark} Suma Brutto: 177.53 ${editorMark}`,
    );

    fireEvent.click(screen.getByRole('button', { name: 'Zapisz Dokument' }));
    const saved = appStore.getState().invoices[0]!;
    expect([saved.netTotal, saved.grossTotal]).toEqual([144.33, 177.53]);
    expect(saved.items.map((it) => it.netAmount)).toEqual([48.11, 48.11, 48.11]);
    expect(flat(screen.getByTestId('invoice-amounts'))).toBe(
      `177.53 ${paperMark} brutto 144.33 ${paperMark} netto`,
    );

    const paper = printout();
    expect(paper.cells).toEqual(Array<string>(3).fill(`48.11 ${paperMark}`));
    expect(paper.text).toContain(
      `Razem Netto: 144.33 ${paperMark} Kwota VAT (23%): 33.20 ${paperMark} Do Zapłaty: 177.53 ${paperMark}`,
    );
  },
);

it('an invoice stored with unrounded totals keeps them, and its VAT row adds up to them', () => {
  const items = Array.from({ length: 3 }, () =>
    buildInvoiceItem({ quantity: 0.35, unitPrice: 137.45, netAmount: 0.35 * 137.45 }),
  );
  const old = buildInvoice({ clientId: 'c1', items, netTotal: 144.3225, grossTotal: 177.516675 });
  resetAppStore({ clients: [buildClient({ id: 'c1' })], invoices: [old] });
  render(<InvoicesView />);
  expect(flat(screen.getByTestId('invoice-amounts'))).toBe('177.52 zł brutto 144.32 zł netto');
  expect(printout(old).text).toContain(
    'Razem Netto: 144.32 zł Kwota VAT (23%): 33.20 zł Do Zapłaty: 177.52 zł',
  );
  expect(appStore.getState().invoices[0]).toEqual(old);

  // Saved again from the editor, it is figured as printed.
  fireEvent.click(screen.getByRole('button', { name: /Edytuj/ }));
  fireEvent.click(screen.getByRole('button', { name: 'Zapisz Dokument' }));
  const saved = appStore.getState().invoices[0]!;
  expect([saved.netTotal, saved.grossTotal]).toEqual([144.33, 177.53]);
});

it('"Okres rozliczeniowy" picks the month the lines bill, closed days included', () => {
  resetAppStore({
    clients: [buildClient({ id: 'c1', defaultHourlyRate: 100 })],
    projects: [buildProject({ id: 'p1', name: 'Sklep', clientId: 'c1' })],
    // 7 March 2025, a day closed in the evening.
    syncedReports: [
      buildReport({ entries: [buildEntry({ projectId: 'p1', durationMinutes: 90 })] }),
    ],
  });
  render(<InvoicesView />);
  fireEvent.click(screen.getByRole('button', { name: '+ Wystaw Fakturę' }));
  const period = screen.getByLabelText('Okres rozliczeniowy');
  const issued = (screen.getByLabelText('Data Wystawienia') as HTMLInputElement).value;
  expect(period).toHaveValue(issued.slice(0, 7));
  fireEvent.change(screen.getByLabelText('Klient'), { target: { value: 'c1' } });
  expect(screen.queryAllByTestId('invoice-item')).toHaveLength(0);
  fireEvent.change(period, { target: { value: '2025-03' } });
  const descriptions = () =>
    screen.queryAllByPlaceholderText('Opis').map((el) => (el as HTMLInputElement).value);
  expect(descriptions()).toEqual(['Usługi (Time & Material, 1.5h) - Sklep (za marzec 2025)']);
  // A cleared field keeps the month and its lines.
  fireEvent.change(period, { target: { value: '' } });
  expect(period).toHaveValue('2025-03');
  expect(descriptions()).toHaveLength(1);

  fireEvent.click(screen.getByRole('button', { name: 'Zapisz Dokument' }));
  fireEvent.click(screen.getByRole('button', { name: /Edytuj/ }));
  // An edited invoice keeps its lines: there is no month to fill them from.
  expect(screen.queryByLabelText('Okres rozliczeniowy')).toBeNull();
  expect(descriptions()).toHaveLength(1);
});
