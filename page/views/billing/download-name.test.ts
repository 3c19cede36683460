import { buildClient, buildInvoice } from '../../testing/builders';
import { cleanDownloadName } from './download-name';
import { invoiceFileName } from './invoice-model';
import { timesheetFileName } from './timesheet-model';

describe('cleanDownloadName', () => {
  it.each([
    'Timesheet_Nowa_Firma_Sp._z_o.o._2025-03.pdf',
    'Faktura_FV 1-05-26.pdf',
    'Timesheet_Żółw_Łódź_2025-03.csv',
    'Timesheet_Ćma-ęś_2025-12.pdf',
    'Timesheet_Müller_&_Söhne_Außenhandel_GmbH_2026-11.csv',
    'Timesheet_Kancelaria_Śliwińska,_Ćwik_i_Wspólnicy_sp.k._2026-11.pdf',
    "Faktura_FV 7-11-2026 (korekta #2, 50% 'zaliczka').pdf",
    'Faktura_請求書_№5.pdf',
  ])('keeps the ordinary name %s exactly', (name) => {
    expect(cleanDownloadName(name)).toBe(name);
  });

  it.each<[string, string, string]>([
    ['a slash', 'Faktura_../../etc/passwd.pdf', 'Faktura_.._.._etc_passwd.pdf'],
    [
      'a backslash and a drive colon',
      'Timesheet_C:\\Windows\\x_2025-03.pdf',
      'Timesheet_C__Windows_x_2025-03.pdf',
    ],
    ['control characters', 'Faktura_a\u0000b\u001bc\nd.pdf', 'Faktura_a_b_c_d.pdf'],
    ['leading dots', '..hidden.csv', 'hidden.csv'],
    ['only dots', '....pdf', '_.pdf'],
    ['trailing dots and blanks before the extension', 'Faktura_FV 1. .pdf', 'Faktura_FV 1.pdf'],
    ['reserved punctuation', 'Faktura_<a>|"b"?*.pdf', 'Faktura__a___b___.pdf'],
    [
      'a right-to-left override cannot disguise the extension',
      'Faktura_x\u202Efdp.exe.pdf',
      'Faktura_x_fdp.exe.pdf',
    ],
    ['decomposed letters come out composed', 'Z\u0307o\u0301\u0142w.pdf', 'Żółw.pdf'],
    [
      'every character Windows reserves, and nothing else',
      'Timesheet_a/b\\c:d*e?f"g<h>i|j&k,l„m”n_2026-11.csv',
      'Timesheet_a_b_c_d_e_f_g_h_i_j&k,l„m”n_2026-11.csv',
    ],
    ['a tab and a delete character', 'Faktura_FV\t1\u007f.pdf', 'Faktura_FV_1_.pdf'],
    ['a leading blank and dot', ' .Faktura_FV 1.pdf', 'Faktura_FV 1.pdf'],
    ['a name without an extension', 'Faktura_FV 1. ', 'Faktura_FV 1'],
  ])('%s', (_name, input, expected) => {
    expect(cleanDownloadName(input)).toBe(expected);
  });

  // From what the user typed to the name the file is saved under.
  it.each<[string, string]>([
    ['Müller & Söhne Außenhandel GmbH', 'Timesheet_Müller_&_Söhne_Außenhandel_GmbH_2026-11.csv'],
    [
      'Przędzalnia Łódź-Bałuty „Żółw” Sp. z o.o.',
      'Timesheet_Przędzalnia_Łódź-Bałuty_„Żółw”_Sp._z_o.o._2026-11.csv',
    ],
    [
      'Kancelaria Śliwińska, Ćwik i Wspólnicy sp.k.',
      'Timesheet_Kancelaria_Śliwińska,_Ćwik_i_Wspólnicy_sp.k._2026-11.csv',
    ],
    ['  Nowa \u00a0Firma\n', 'Timesheet__Nowa_Firma__2026-11.csv'],
    ['../../.ssh/id: "x" <y>', 'Timesheet_.._.._.ssh_id___x___y__2026-11.csv'],
  ])('the timesheet of %j', (name, file) => {
    expect(cleanDownloadName(timesheetFileName(buildClient({ name }), '2026-11', 'csv'))).toBe(
      file,
    );
  });

  it.each<[string, string]>([
    ['FV 1/12/2026', 'Faktura_FV 1-12-2026.pdf'],
    ['FV 1\\12:2026', 'Faktura_FV 1_12_2026.pdf'],
    ['FV „Müller & Söhne” 3', 'Faktura_FV „Müller & Söhne” 3.pdf'],
    ['..', 'Faktura_.pdf'],
  ])('the invoice numbered %j', (number, file) => {
    expect(cleanDownloadName(invoiceFileName(buildInvoice({ number })))).toBe(file);
  });

  it('keeps a long name within what file systems take, extension included', () => {
    const name = cleanDownloadName('Timesheet_' + 'ż'.repeat(400) + '_2025-03.pdf');
    expect(name.endsWith('.pdf')).toBe(true);
    expect(name.length).toBeLessThanOrEqual(184);
    expect(new TextEncoder().encode(name).length).toBeLessThan(255 * 2);
  });

  it.each<[string, string]>([
    ['two-byte letters', 'ż'],
    ['three-byte letters', '請'],
    ['four-byte emoji', '😀'],
  ])(
    'cuts a long name of %s to at most 240 bytes between letters, extension kept',
    (_name, letter) => {
      const name = cleanDownloadName('Timesheet_' + letter.repeat(300) + '_2025-03.pdf');
      expect(name.startsWith('Timesheet_' + letter)).toBe(true);
      expect(name.endsWith(letter + '.pdf')).toBe(true);
      expect(new TextEncoder().encode(name).length).toBeLessThanOrEqual(240);
      expect(new TextEncoder().encode(name).length).toBeGreaterThan(240 - 4);
    },
  );
});
