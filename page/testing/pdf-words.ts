// A PDF read back as a client's tools read it: every word with its place on
// its page, from poppler's pdftotext (a Debian package the project installs).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export interface PdfWord {
  text: string;
  /** Left, right, top and bottom in points from the page's top-left corner. */
  xMin: number;
  xMax: number;
  yMin: number;
  yMax: number;
}

export interface PdfPage {
  width: number;
  height: number;
  words: PdfWord[];
}

const ENTITIES: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const unescape = (s: string) =>
  s.replace(/&(amp|lt|gt|quot|apos);/g, (_m, e: string) => ENTITIES[e]!);

export async function pdfWords(pdf: Blob): Promise<PdfPage[]> {
  const dir = mkdtempSync(join(tmpdir(), 'pdf-words-'));
  try {
    const path = join(dir, 'doc.pdf');
    writeFileSync(path, new Uint8Array(await pdf.arrayBuffer()));
    const xhtml = execFileSync('pdftotext', ['-bbox', path, '-'], {
      encoding: 'utf8',
      maxBuffer: 256 * 1024 * 1024,
    });
    return xhtml
      .split('<page ')
      .slice(1)
      .map((page) => {
        const size = /width="([\d.]+)" height="([\d.]+)"/.exec(page)!;
        const words = [
          ...page.matchAll(
            /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g,
          ),
        ].map((m) => ({
          xMin: Number(m[1]),
          yMin: Number(m[2]),
          xMax: Number(m[3]),
          yMax: Number(m[4]),
          text: unescape(m[5]!),
        }));
        return { width: Number(size[1]), height: Number(size[2]), words };
      });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
