// While another program's window is the active one, the endless animations
// (the tracking dot's ping, the live card's pulse) stand still. A tracker stays
// on screen all day beside the work it records, and on a machine without a
// graphics card every frame of theirs is composited by the processor. They
// start again, on the shared clock, when the window is activated.

/** On the root element while the window is not the active one. */
export const INACTIVE_CLASS = 'window-inactive';

/** Keeps INACTIVE_CLASS in step with the window's focus; returns the function that stops. */
export function pauseWhenInactive(doc: Document = document): () => void {
  const win = doc.defaultView;
  if (!win) return () => {};
  // Focus that moves into a frame of the page still counts as active.
  const update = () => doc.documentElement.classList.toggle(INACTIVE_CLASS, !doc.hasFocus());
  update();
  win.addEventListener('focus', update);
  win.addEventListener('blur', update);
  return () => {
    win.removeEventListener('focus', update);
    win.removeEventListener('blur', update);
    doc.documentElement.classList.remove(INACTIVE_CLASS);
  };
}
