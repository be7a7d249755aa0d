// Headless Chromium through playwright-core, and the script errors of the pages it shows.
import { chromium } from 'playwright-core';
import { CHROMIUM, CHROMIUM_FLAGS } from './config.mjs';

export function launchChromium() {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: CHROMIUM_FLAGS });
}

// Collects, from a page or from every page of a context, the script errors (uncaught
// exceptions and console errors) and the files asked for but not found, each with the
// address of the page it came from. A missing file also logs a console error, which is
// counted once, as a missing file.
export function watchErrors(target) {
  const errors = { script: [], missing: [] };
  const watch = (page) => {
    page.on('pageerror', (error) => errors.script.push(`${page.url()}: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
        errors.script.push(`${page.url()}: console: ${message.text()}`);
      }
    });
    page.on('response', (response) => {
      if (response.status() >= 400) errors.missing.push(`${page.url()}: ${response.status()} ${response.url()}`);
    });
  };
  if (typeof target.pages === 'function') {
    target.pages().forEach(watch);
    target.on('page', watch);
  } else {
    watch(target);
  }
  return errors;
}
