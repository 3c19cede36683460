// The invoice as it goes on paper: a white 800 px block that the PDF step
// captures as an image. Laid out with inline styles so neither theme nor
// stylesheet changes it; the head row and the item rows are marked for the
// page cuts. Texts that are one line on paper are kept on one line, so an
// image that sets them a hair wider than the window cannot wrap them.
import { useLayoutEffect, useRef, type CSSProperties } from 'react';
import type { Client, Invoice } from '../../store/records';
import { amountText, currencyMark, invoiceCurrency, plainNumberText, shownVat } from './money';
import type { Seller } from './seller';

interface Props {
  invoice: Invoice;
  client: Client | undefined;
  seller: Seller;
}

const partyHeading: CSSProperties = {
  fontSize: 12,
  fontWeight: 'bold',
  color: '#94a3b8',
  textTransform: 'uppercase',
  marginBottom: 10,
};
const line = (size: number, bold = false): CSSProperties => ({
  fontSize: size,
  fontWeight: bold ? 'bold' : 'normal',
  marginBottom: 5,
  minHeight: size,
});
const oneLine: CSSProperties = { whiteSpace: 'nowrap' };
// A whole-pixel line: the capture copies each row's height as the window
// reports it, rounded to whole pixels, and rows of 19.5 px lines would then
// creep half a pixel each down the image, away from the measured page cuts.
const cell: CSSProperties = { padding: '12px 8px', lineHeight: '20px' };
const right: CSSProperties = { ...cell, ...oneLine, textAlign: 'right' };
const headCells: [string, boolean][] = [
  ['Lp.', false],
  ['Nazwa us/towaru', false],
  ['Ilość', true],
  ['Cena Netto', true],
  ['VAT', true],
  ['Wartość Netto', true],
];

export function PrintableInvoice({ invoice, client, seller }: Props) {
  const mark = currencyMark(invoiceCurrency(client));
  const money = (v: number) => `${amountText(v)} ${mark}`;
  const totalsRef = useRef<HTMLDivElement>(null);
  // The light theme squares every corner with !important; the paper keeps its own.
  useLayoutEffect(() => {
    totalsRef.current?.style.setProperty('border-radius', '8px', 'important');
  }, []);
  return (
    <div
      id="printable-invoice"
      style={{
        width: 800,
        boxSizing: 'border-box',
        padding: 60,
        background: '#ffffff',
        color: '#000000',
        fontFamily: 'Arial, Helvetica, sans-serif',
        textAlign: 'left',
      }}
    >
      <div
        style={{
          display: 'flex',
          justifyContent: 'space-between',
          alignItems: 'flex-start',
          borderBottom: '2px solid #e2e8f0',
          paddingBottom: 30,
          marginBottom: 40,
        }}
      >
        <div>
          <div
            style={{
              ...oneLine,
              fontSize: 36,
              fontWeight: 'bold',
              letterSpacing: -1,
              marginBottom: 10,
            }}
          >
            FAKTURA VAT
          </div>
          <div style={{ ...oneLine, fontSize: 18, color: '#64748b' }}>
            Numer: <strong style={{ color: '#000000' }}>{invoice.number}</strong>
          </div>
        </div>
        <div style={{ ...oneLine, textAlign: 'right', fontSize: 14 }}>
          <div style={{ marginBottom: 5 }}>
            Data wystawienia: <strong>{invoice.issueDate}</strong>
          </div>
          <div>
            Termin zapłaty: <strong>{invoice.dueDate}</strong>
          </div>
        </div>
      </div>
      <div style={{ display: 'flex', justifyContent: 'space-between', marginBottom: 50 }}>
        <div style={{ width: '45%' }}>
          <div style={partyHeading}>Sprzedawca</div>
          <div style={line(15, true)}>{seller.name}</div>
          <div style={line(14)}>{seller.street}</div>
          <div style={line(14)}>{seller.city}</div>
          <div style={line(14)}>NIP: {seller.nip}</div>
        </div>
        <div style={{ width: '45%' }}>
          <div style={partyHeading}>Nabywca</div>
          <div style={line(15, true)}>{client ? client.name : 'Nieznany klient'}</div>
          <div style={line(14)}>{client ? client.address : ''}</div>
          <div style={line(14)}>NIP: {client ? client.nip : ''}</div>
        </div>
      </div>
      <table
        style={{ width: '100%', textAlign: 'left', marginBottom: 50, borderCollapse: 'collapse' }}
      >
        <thead>
          <tr
            data-invoice-head=""
            style={{ borderBottom: '2px solid #1e293b', fontSize: 13, fontWeight: 'bold' }}
          >
            {headCells.map(([text, alignRight]) => (
              <th key={text} style={alignRight ? right : { ...cell, ...oneLine }}>
                {text}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {invoice.items.map((it, i) => (
            <tr
              key={it.id}
              data-invoice-row=""
              style={{ borderBottom: '1px solid #e2e8f0', fontSize: 13 }}
            >
              <td style={cell}>{i + 1}</td>
              <td style={{ ...cell, fontWeight: 'bold', wordBreak: 'break-word' }}>
                {it.description}
              </td>
              <td style={right}>{plainNumberText(it.quantity)} szt</td>
              <td style={right}>{money(it.unitPrice)}</td>
              <td style={right}>{invoice.vatRate}%</td>
              <td style={{ ...right, fontWeight: 'bold' }}>{money(it.netAmount)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <div style={{ display: 'flex', justifyContent: 'flex-end' }}>
        <div
          ref={totalsRef}
          style={{
            ...oneLine,
            width: 320,
            background: '#f8fafc',
            padding: 20,
            boxSizing: 'border-box',
          }}
        >
          <div
            style={{
              display: 'flex',
              justifyContent: 'space-between',
              fontSize: 14,
              marginBottom: 10,
            }}
          >
            <span style={{ color: '#64748b' }}>Razem Netto:</span>
            <strong>{money(invoice.netTotal)}</strong>
          </div>
          <div
            style={{
              display: 'flex',
              justifyContent: 'space-between',
              fontSize: 14,
              marginBottom: 15,
            }}
          >
            <span style={{ color: '#64748b' }}>Kwota VAT ({invoice.vatRate}%):</span>
            <strong>{money(shownVat(invoice.netTotal, invoice.grossTotal))}</strong>
          </div>
          <div
            style={{
              display: 'flex',
              justifyContent: 'space-between',
              borderTop: '1px solid #e2e8f0',
              paddingTop: 15,
              fontSize: 18,
              fontWeight: 'bold',
            }}
          >
            <span>Do Zapłaty:</span>
            <span style={{ color: '#0f172a' }}>{money(invoice.grossTotal)}</span>
          </div>
        </div>
      </div>
    </div>
  );
}
