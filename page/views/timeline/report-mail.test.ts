import {
  buildReportMail,
  encodeRecipient,
  mailCurrencySymbol,
  reportBody,
  reportMailLink,
  reportSubject,
} from './report-mail';

const figures = { totalSeconds: 7200, hourlyRate: 100, currency: 'PLN' };

describe('report mail texts', () => {
  it('has the exact subject and eight body lines', () => {
    expect(reportSubject('7.03.2025')).toBe('Raport czasu pracy - 7.03.2025');
    expect(reportBody(figures, '7.03.2025').split('\n')).toEqual([
      'Cześć,',
      '',
      'Przesyłam raport czasu pracy z dzisiaj (7.03.2025).',
      '',
      'Całkowity czas: 02:00:00',
      'Szacowane koszty: 200.00 zł',
      '',
      'Pozdrawiam!',
    ]);
  });

  it.each([
    ['PLN', 'Szacowane koszty: 200.00 zł'],
    ['USD', 'Szacowane koszty: 200.00 $'],
    ['EUR', 'Szacowane koszty: 200.00 €'],
    ['GBP', 'Szacowane koszty: 200.00 £'],
    ['CHF', 'Szacowane koszty: 200.00 CHF'],
    ['', 'Szacowane koszty: 200.00 '],
  ])('currency %j gives line 6 %j', (currency, line) => {
    expect(reportBody({ ...figures, currency }, 'd').split('\n')[5]).toBe(line);
    expect(mailCurrencySymbol(currency)).toBe(line.slice('Szacowane koszty: 200.00 '.length));
  });

  it('reports odd totals and rates exactly', () => {
    const lines = reportBody({ totalSeconds: 90061, hourlyRate: 33.33, currency: 'EUR' }, 'd');
    expect(lines.split('\n').slice(4, 6)).toEqual([
      'Całkowity czas: 25:01:01',
      'Szacowane koszty: 833.81 €',
    ]);
  });
});

describe('report mail link', () => {
  it('is the exact link for the fixture day', () => {
    const mail = buildReportMail('szef@firma.pl', figures, '7.03.2025');
    expect(mail.href).toBe(
      'mailto:szef@firma.pl' +
        '?subject=Raport%20czasu%20pracy%20-%207.03.2025' +
        '&body=Cze%C5%9B%C4%87%2C%0A%0APrzesy%C5%82am%20raport%20czasu%20pracy%20z%20dzisiaj%20(7.03.2025).' +
        '%0A%0ACa%C5%82kowity%20czas%3A%2002%3A00%3A00%0ASzacowane%20koszty%3A%20200.00%20z%C5%82%0A%0APozdrawiam!',
    );
  });

  it('reads back to exactly the recipient, subject and body', () => {
    const mail = buildReportMail('szef@firma.pl', figures, '7.03.2025');
    const url = new URL(mail.href);
    expect(url.protocol).toBe('mailto:');
    expect(decodeURIComponent(url.pathname)).toBe('szef@firma.pl');
    expect([...url.searchParams.keys()]).toEqual(['subject', 'body']);
    expect(url.searchParams.get('subject')).toBe(mail.subject);
    expect(url.searchParams.get('body')).toBe(mail.body);
  });

  it.each([
    ['boss@firma.pl?cc=x@y', 'boss@firma.pl%3Fcc%3Dx@y'],
    ['a@b.pl&bcc=x@y', 'a@b.pl%26bcc%3Dx@y'],
    ['a@b.pl#frag', 'a@b.pl%23frag'],
    ['a@b.pl,x@y', 'a@b.pl%2Cx@y'],
    ['a@b.pl%0Abcc:x@y', 'a@b.pl%250Abcc%3Ax@y'],
    [' szef@firma.pl ', '%20szef@firma.pl%20'],
    ['łukasz@firma.pl', '%C5%82ukasz@firma.pl'],
  ])('a recipient typed as %j stays one recipient and adds no header', (address, encoded) => {
    expect(encodeRecipient(address)).toBe(encoded);
    const url = new URL(reportMailLink(address, 'S', 'B'));
    expect(decodeURIComponent(url.pathname)).toBe(address);
    expect([...url.searchParams.entries()]).toEqual([
      ['subject', 'S'],
      ['body', 'B'],
    ]);
    expect(url.hash).toBe('');
  });
});
