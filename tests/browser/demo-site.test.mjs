// The demo project built with pagestead-cli and shown in headless Chromium: every page loads
// without a script error, the menu opens by mouse, touch and keyboard and leads to its
// pages, tool-tips and pop-up windows work, videos and sounds play.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium, watchErrors } from './lib/browser.mjs';
import { DEMO, OUT } from './lib/config.mjs';
import { childrenOf, firstLevel, firstLevelLevels } from './lib/menu.mjs';
import { serveFolder } from './lib/server.mjs';
import { buildSite, demoDocument, pagesOf, removeFolder, tempFolder } from './lib/site.mjs';

const SHOWN = { state: 'visible', timeout: 5000 };
const GONE = { state: 'hidden', timeout: 5000 };

describe('the demo site in Chromium', () => {
  let folder;
  let siteFolder;
  let site;
  let server;
  let browser;

  before(async () => {
    folder = await tempFolder('demo');
    siteFolder = await buildSite(DEMO, path.join(folder, 'site'));
    site = (await demoDocument(folder)).site;
    server = await serveFolder(siteFolder);
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await removeFolder(folder);
  });

  // A fresh page in its own context; errors of every page of the context are collected.
  async function open(pageName = 'index.html', options = {}) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 750 }, ...options });
    const errors = watchErrors(context);
    const page = await context.newPage();
    await page.goto(server.url(pageName));
    return { context, page, errors };
  }

  // The level of the first level whose list holds a level of its own: the demo must have one.
  function levelWithSubLevel() {
    for (const level of firstLevelLevels(site)) {
      const children = childrenOf(site, level.key);
      const sub = children.find((child) => child.isLevel && childrenOf(site, child.key).length > 0);
      if (sub) return { level, children, sub, subChildren: childrenOf(site, sub.key) };
    }
    assert.fail('the demo has no menu level holding a level');
  }

  test('every generated page loads without a script error and finds its files', async () => {
    const pages = await pagesOf(siteFolder);
    assert.ok(pages.includes('index.html'), `pages written: ${pages.join(', ')}`);
    const { context, page, errors } = await open();
    for (const name of pages) {
      await page.goto(server.url(name), { waitUntil: 'load' });
      // The Page-Enter transition of the page has run to its end.
      await page.waitForFunction(() => !document.documentElement.style.clipPath && !document.documentElement.style.opacity);
    }
    await context.close();
    assert.deepEqual(errors.script, []);
    assert.deepEqual(errors.missing, []);
  });

  test('the home page shows every first-level entry', async () => {
    const { context, page, errors } = await open();
    for (const entry of firstLevel(site)) {
      const element = page.locator(`#${entry.id}`);
      await element.waitFor(SHOWN);
      assert.equal((await element.innerText()).trim(), entry.title, entry.id);
    }
    await page.waitForFunction(() => !document.documentElement.style.clipPath && !document.documentElement.style.opacity);
    await mkdir(OUT, { recursive: true });
    await page.screenshot({ path: path.join(OUT, 'home.png') });
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('hovering a level opens its list, and hovering a level in it opens that one', async () => {
    const { level, children, sub, subChildren } = levelWithSubLevel();
    const { context, page, errors } = await open();
    const arrayName = `ar${level.name.slice(2)}`;
    await page.hover(`#ID_${level.name}`);
    const list = page.locator(`#list_${arrayName}`);
    await list.waitFor(SHOWN);
    assert.deepEqual(await list.locator('.cMenuItem').allInnerTexts(), children.map((c) => c.title));

    await list.locator('.cMenuItem', { hasText: sub.title }).hover();
    const subList = page.locator(`#list_${arrayName}_${sub.ordinal}`);
    await subList.waitFor(SHOWN);
    assert.deepEqual(await subList.locator('.cMenuItem').allInnerTexts(), subChildren.map((c) => c.title));

    // Both close a moment after the pointer has left them.
    await page.mouse.move(5, 740);
    await list.waitFor(GONE);
    await subList.waitFor(GONE);
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('a tap on a level opens its list and a second tap closes it', async () => {
    const { level, children } = levelWithSubLevel();
    const { context, page, errors } = await open('index.html', { hasTouch: true, isMobile: true });
    const list = page.locator(`#list_ar${level.name.slice(2)}`);
    await page.locator(`#ID_${level.name}`).tap();
    await list.waitFor(SHOWN);
    assert.equal(await list.locator('.cMenuItem').count(), children.length);
    await page.locator(`#ID_${level.name}`).tap();
    await list.waitFor(GONE);
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('the keyboard opens the lists, moves in them and follows a page entry', async () => {
    const { level, children, sub, subChildren } = levelWithSubLevel();
    const { context, page, errors } = await open();
    const arrayName = `ar${level.name.slice(2)}`;
    const focused = () => page.evaluate(() => document.activeElement.textContent.trim());

    await page.focus(`#ID_${level.name}`);
    await page.keyboard.press('Enter');
    await page.locator(`#list_${arrayName}`).waitFor(SHOWN);
    assert.equal(await focused(), children[0].title);
    await page.keyboard.press('Escape');
    await page.locator(`#list_${arrayName}`).waitFor(GONE);
    assert.equal(await page.evaluate(() => document.activeElement.id), `ID_${level.name}`);

    await page.keyboard.press('ArrowDown');
    for (let i = 0; i < sub.ordinal - 1; i++) await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), sub.title);
    await page.keyboard.press('Enter');
    await page.locator(`#list_${arrayName}_${sub.ordinal}`).waitFor(SHOWN);
    assert.equal(await focused(), subChildren[0].title);
    await Promise.all([page.waitForURL(`**/${subChildren[0].key}.html`), page.keyboard.press('Enter')]);
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('page entries lead to their pages, in the first level and in a list', async () => {
    const entries = firstLevel(site);
    const lastPage = entries.filter((e) => !e.isLevel).at(-1);
    const { level, children } = levelWithSubLevel();
    const pageInList = children.find((c) => !c.isLevel);
    assert.ok(pageInList, 'the demo has a page in a list');
    const { context, page, errors } = await open();

    await Promise.all([page.waitForURL(`**/${lastPage.key}.html`), page.click(`#${lastPage.id}`)]);
    await page.hover(`#ID_${level.name}`);
    const item = page.locator(`#list_ar${level.name.slice(2)} .cMenuItem`, { hasText: pageInList.title });
    await item.waitFor(SHOWN);
    await Promise.all([page.waitForURL(`**/${pageInList.key}.html`), item.click()]);
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('a link with a tool-tip shows it under the pointer and hides it after', async () => {
    const { context, page, errors } = await open();
    const link = page.locator('a[onmouseover*="ViewTip"]').first();
    assert.ok(await link.count(), 'the home page has a link with a tool-tip');
    const call = await link.getAttribute('onmouseover');
    const text = /ViewTip\('((?:[^'\\]|\\.)*)'/.exec(call)[1].replace(/\\'/g, "'");
    const tip = page.locator('#vaToolTip');

    await link.hover();
    await tip.waitFor(SHOWN);
    assert.equal((await tip.innerText()).trim(), text.replace(/<BR>/gi, '\n'));
    const [linkBox, tipBox] = [await link.boundingBox(), await tip.boundingBox()];
    assert.ok(Math.abs(tipBox.y - (linkBox.y + linkBox.height)) < 60, `tool-tip at ${tipBox.y}, link at ${linkBox.y}`);
    await page.mouse.move(5, 740);
    await tip.waitFor(GONE);
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('a pop-up link opens its address in a new window', async () => {
    const { context, page, errors } = await open();
    const link = page.locator('a[href^="javascript:popUpWin"]').first();
    assert.ok(await link.count(), 'the home page has a pop-up link');
    const address = /popUpWin\('([^']*)'/.exec(await link.getAttribute('href'))[1];
    const [popup] = await Promise.all([page.waitForEvent('popup'), link.click()]);
    assert.equal(new URL(popup.url()).pathname, `/${address}`);
    // The page that opened it is still there.
    assert.equal(new URL(page.url()).pathname, '/index.html');
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('a video and a sound play in the elements of today, at their size, with their controls', async () => {
    const { context, page, errors } = await open();
    const players = {};
    for (const name of ['classes.html', 'fair.html']) {
      await page.goto(server.url(name));
      await page.waitForFunction(() => [...document.querySelectorAll('video, audio')].every((m) => m.readyState >= 1));
      players[name] = await page.evaluate(() => ({
        embeds: document.querySelectorAll('embed:not([type="application/x-shockwave-flash"])').length,
        media: [...document.querySelectorAll('video, audio')].map((m) => ({
          kind: m.tagName.toLowerCase(),
          file: new URL(m.currentSrc).pathname,
          width: m.getBoundingClientRect().width,
          height: m.getBoundingClientRect().height,
          loop: m.loop,
          controls: m.controls,
          playable: m.duration > 0
        }))
      }));
    }
    await context.close();
    assert.deepEqual(players, {
      'classes.html': {
        embeds: 0,
        media: [{ kind: 'video', file: '/images/kneading.mp4', width: 480, height: 270, loop: false, controls: true, playable: true }]
      },
      'fair.html': {
        embeds: 0,
        media: [{ kind: 'audio', file: '/images/fair-music.mp3', width: 300, height: 45, loop: false, controls: true, playable: true }]
      }
    });
    assert.deepEqual(errors.script, []);
  });
});
