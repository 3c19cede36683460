import { cleanDownloadName } from './download-name';

describe('cleanDownloadName', () => {
  it.each([
    'Timesheet_Nowa_Firma_Sp._z_o.o._2025-03.pdf',
    'Faktura_FV 1-05-26.pdf',
    'Timesheet_Żółw_Łódź_2025-03.csv',
    'Timesheet_Ćma-ęś_2025-12.pdf',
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
  ])('%s', (_name, input, expected) => {
    expect(cleanDownloadName(input)).toBe(expected);
  });

  it('keeps a long name within what file systems take, extension included', () => {
    const name = cleanDownloadName('Timesheet_' + 'ż'.repeat(400) + '_2025-03.pdf');
    expect(name.endsWith('.pdf')).toBe(true);
    expect(name.length).toBeLessThanOrEqual(184);
    expect(new TextEncoder().encode(name).length).toBeLessThan(255 * 2);
  });
});
