import './theme/fonts.css';
import './theme/index.css';
// First of the page's own modules: creating the store reads its stored
// document before the first-start step below may clear local storage.
import './store/app-store';
import { createRoot } from 'react-dom/client';
import { App } from './shell/App';
import { bootstrap } from './shell/bootstrap';
import { alignIdleAnimations } from './theme/align-animations';
import { loadOutsideFonts } from './theme/outside-fonts';
import { pauseWhenInactive } from './theme/pause-when-inactive';

bootstrap();
loadOutsideFonts();
alignIdleAnimations();
pauseWhenInactive();
const root = document.getElementById('root');
if (root) createRoot(root).render(<App />);
