// Script of the two static catalogue pages: the program's own stylesheet and
// the theme button, nothing fetched from elsewhere.
import './fonts.css';
import './index.css';

const root = document.documentElement;

function setTheme(dark: boolean): void {
  root.classList.toggle('dark', dark);
  root.classList.toggle('light', !dark);
}

setTheme(true);
document.querySelectorAll<HTMLElement>('[data-theme-toggle]').forEach((button) => {
  button.addEventListener('click', () => setTheme(!root.classList.contains('dark')));
});
