// Where the programs, the demo project and the browser are, from the environment or from
// the build folder of the repository.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const fromRepo = (value, fallback) => path.resolve(REPO, value || fallback);

export const CLI = fromRepo(process.env.PAGESTEAD_CLI, 'build/Pagestead/pagestead-cli');
export const DEMO = fromRepo(process.env.PAGESTEAD_DEMO, 'build/Pagestead/Examples/demo.vgx');
// The program folder: Models.ini and Models/ as the program reads them.
export const PROGRAM_FOLDER = path.dirname(CLI);
// What the tests keep for people to look at (the screenshot of the home page).
export const OUT = fromRepo(process.env.PAGESTEAD_BROWSER_OUT, 'build/browser');
export const CHROMIUM = process.env.PAGESTEAD_CHROMIUM || '/usr/bin/chromium';
export const CHROMIUM_FLAGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'
];
