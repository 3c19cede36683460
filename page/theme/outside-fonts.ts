// The web-font style sheets of the outside font services. They are added from
// script with a media query that matches nothing, which the engine never waits
// for before painting, and switched on once they have arrived: a slow or silent
// network then delays only the web fonts, never the first paint. Until they
// arrive the bundled Inter shows.
export const OUTSIDE_FONT_SHEETS = [
  'https://fonts.googleapis.com/css2?family=Inter:wght@400;500;600;700&display=swap',
  'https://api.fontshare.com/v2/css?f[]=satoshi@900,700,500,300,400&display=swap',
];

export function loadOutsideFonts(doc: Document = document): void {
  for (const href of OUTSIDE_FONT_SHEETS) {
    if (doc.querySelector(`link[rel="stylesheet"][href="${CSS.escape(href)}"]`)) continue;
    const link = doc.createElement('link');
    link.rel = 'stylesheet';
    link.href = href;
    link.media = 'print';
    link.addEventListener('load', () => (link.media = 'all'), { once: true });
    doc.head.appendChild(link);
  }
}
