import './theme/fonts.css';
import './theme/index.css';

// Placeholder start until the root component lands.
const root = document.getElementById('root');
if (root) root.textContent = 'Ostrev';
