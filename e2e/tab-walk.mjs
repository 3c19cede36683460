// Walks the keyboard focus through the page with Tab and reads, for every stop,
// the role and name Chromium's own accessibility tree gives it: what a screen
// reader announces when the focus lands there.

async function focusedNodeOf(cdp) {
  const { result } = await cdp.send('Runtime.evaluate', { expression: 'document.activeElement' });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', {
    objectId: result.objectId,
    fetchRelatives: false,
  });
  const node = nodes[0] ?? {};
  return {
    role: node.role?.value ?? '',
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
  };
}

/** Role, name and description of the focused element. */
export async function focusedNode(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    return await focusedNodeOf(cdp);
  } finally {
    await cdp.detach();
  }
}

/**
 * Presses Tab from the top of the page until the focus comes round to a stop
 * it has visited (or leaves the page), and returns the stops in order, each
 * with its role, its accessible name, whether it lies inside `within` (a CSS
 * selector) and a short description of the element for failure messages.
 */
export async function tabStops(page, within, limit = 400) {
  const cdp = await page.context().newCDPSession(page);
  try {
    await page.evaluate(() => {
      document
        .querySelectorAll('[data-tab-walk]')
        .forEach((el) => el.removeAttribute('data-tab-walk'));
      if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
    });
    const stops = [];
    for (let i = 0; i < limit; i++) {
      await page.keyboard.press('Tab');
      const seen = await page.evaluate(
        ([n, sel]) => {
          const el = document.activeElement;
          if (!el || el === document.body || el.hasAttribute('data-tab-walk')) return null;
          el.setAttribute('data-tab-walk', String(n));
          const id = el.getAttribute('data-testid');
          return {
            inside: el.closest(sel) !== null,
            element: el.tagName.toLowerCase() + (id ? `[data-testid=${id}]` : ''),
          };
        },
        [i, within],
      );
      if (seen === null) break;
      const { role, name } = await focusedNodeOf(cdp);
      stops.push({ ...seen, role, name });
    }
    return stops;
  } finally {
    await cdp.detach();
  }
}
