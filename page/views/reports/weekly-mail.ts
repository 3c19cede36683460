// The weekly review's prepared mail: no recipient and a fixed text. Kept on its
// own so that the mail failure notice can tell it from the day's report
// without loading the review.

export const WEEKLY_MAIL_SUBJECT = 'Weekly Review';
export const WEEKLY_MAIL_BODY = 'Wysylam raport z tego tygodnia.';

export function weeklyMailHref(): string {
  return (
    'mailto:?subject=' +
    encodeURIComponent(WEEKLY_MAIL_SUBJECT) +
    '&body=' +
    encodeURIComponent(WEEKLY_MAIL_BODY)
  );
}
