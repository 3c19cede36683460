// Printing under a name: the document's title names the printout, as browsers
// name a saved page, so the desktop host offers "<name>.pdf" in the print
// dialog. The title is the page's own again once the print has been asked for.
export function printUnderName(name: string, win: Window = window): void {
  const before = win.document.title;
  win.document.title = name;
  try {
    win.print();
  } finally {
    win.document.title = before;
  }
}
