// The demo's pictures and media in headless Chromium: the gallery's thumbnails and the pop-up
// page of each tile, the image drawn with a shadow, and the video and sound objects.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium, watchErrors } from './lib/browser.mjs';
import { DEMO } from './lib/config.mjs';
import { serveFolder } from './lib/server.mjs';
import { buildSite, demoDocument, removeFolder, tempFolder } from './lib/site.mjs';

const GALLERY = 5;
const IMAGE = 1;
const VIDEO = 3;

// Every object of a kind, with the key of its page.
function objectsOf(site, kind) {
  return [site.HomePage, ...site.Pages].flatMap((page) =>
    (page.Objects || []).filter((o) => o.ObjType === kind).map((object) => ({ page: page.Key, object })));
}

describe('the pictures and media of the demo site', () => {
  let folder;
  let site;
  let server;
  let browser;

  before(async () => {
    folder = await tempFolder('gallery');
    site = (await demoDocument(folder)).site;
    server = await serveFolder(await buildSite(DEMO, path.join(folder, 'site')));
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await removeFolder(folder);
  });

  async function open(page) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 750 } });
    const errors = watchErrors(context);
    const tab = await context.newPage();
    await tab.goto(server.url(page), { waitUntil: 'load' });
    return { context, tab, errors };
  }

  function theGallery() {
    const galleries = objectsOf(site, GALLERY);
    assert.equal(galleries.length, 1, 'the demo has one gallery');
    return galleries[0];
  }

  // The tiles of a gallery page: the title, the address the tile opens and its thumbnail.
  function tilesOf(tab) {
    return tab.evaluate(() => Array.from(document.querySelectorAll('div[onclick*="popUpWin"]'), (tile) => {
      const thumbnail = tile.querySelector('img');
      return {
        title: tile.innerText.trim(),
        address: /popUpWin\('([^']*)'/.exec(tile.getAttribute('onclick'))[1],
        thumbnail: thumbnail && {
          loaded: thumbnail.complete, width: thumbnail.naturalWidth, height: thumbnail.naturalHeight,
          shown: thumbnail.getBoundingClientRect().width
        }
      };
    }));
  }

  test('the gallery shows a loaded thumbnail and the title of each of its pictures', async () => {
    const { page, object } = theGallery();
    const { context, tab, errors } = await open(`${page}.html`);
    const tiles = await tilesOf(tab);
    assert.deepEqual(tiles.map((t) => t.title), object.ListItem.map((item) => item.Title));
    for (const tile of tiles) {
      assert.ok(tile.thumbnail && tile.thumbnail.loaded && tile.thumbnail.width > 0 && tile.thumbnail.shown > 0,
        `${tile.title}: ${JSON.stringify(tile.thumbnail)}`);
    }
    await context.close();
    assert.deepEqual(errors.script, []);
    assert.deepEqual(errors.missing, []);
  });

  test('a tile opens its pop-up page with the picture enlarged and its description', async () => {
    const { page, object } = theGallery();
    const { context, tab, errors } = await open(`${page}.html`);
    const tiles = await tilesOf(tab);
    for (const [i, tile] of tiles.entries()) {
      const [popup] = await Promise.all([
        tab.waitForEvent('popup'),
        tab.locator('div[onclick*="popUpWin"]').nth(i).click()
      ]);
      await popup.waitForLoadState('load');
      assert.equal(new URL(popup.url()).pathname, `/${tile.address}`);
      const shown = await popup.evaluate(() => {
        const picture = document.querySelector('img');
        return {
          loaded: picture.complete && picture.naturalWidth > 0, width: picture.naturalWidth,
          text: document.body.innerText.trim()
        };
      });
      assert.ok(shown.loaded, tile.title);
      assert.ok(shown.width > tile.thumbnail.width, `${tile.title}: ${shown.width} wide, thumbnail ${tile.thumbnail.width}`);
      assert.equal(shown.text, object.ListItem[i].Description);
      await popup.close();
    }
    assert.equal(new URL(tab.url()).pathname, `/${page}.html`, 'the gallery page stays');
    await context.close();
    assert.deepEqual(errors.script, []);
    assert.deepEqual(errors.missing, []);
  });

  test('an image with a shadow is drawn with it, in its colour', async () => {
    const shadowed = objectsOf(site, IMAGE).filter(({ object }) => object.Shadow);
    assert.ok(shadowed.length > 0, 'the demo has an image with a shadow');
    for (const { page, object } of shadowed) {
      const { context, tab, errors } = await open(page === site.HomePage.Key ? 'index.html' : `${page}.html`);
      const name = path.basename(object.FileName).toLowerCase();
      const picture = await tab.evaluate((file) => {
        const img = Array.from(document.images).find((i) => new URL(i.src).pathname === `/images/${file}`);
        return img && { shadow: getComputedStyle(img).boxShadow, loaded: img.complete && img.naturalWidth > 0 };
      }, name);
      // The colour is stored as 0xBBGGRR.
      const colour = `rgb(${[0, 8, 16].map((shift) => (object.ShadowColor >> shift) & 255).join(', ')})`;
      assert.ok(picture && picture.loaded, `${page}: images/${name} is shown`);
      assert.ok(picture.shadow.startsWith(`${colour} `), `${page}: shadow ${picture.shadow}, expected in ${colour}`);
      await context.close();
      assert.deepEqual(errors.script, []);
    }
  });

  test('the video and the sound are on their pages with their files', async () => {
    const media = objectsOf(site, VIDEO);
    const kinds = media.map(({ object }) => path.extname(object.FileName).toLowerCase());
    assert.ok(kinds.includes('.mp4') && kinds.includes('.mp3'), `the demo has a video and a sound: ${kinds}`);
    for (const { page, object } of media) {
      const { context, tab, errors } = await open(page === site.HomePage.Key ? 'index.html' : `${page}.html`);
      const name = path.basename(object.FileName).toLowerCase();
      const players = await tab.evaluate(() => Array.from(document.querySelectorAll('embed, video, audio'),
        (el) => ({ src: new URL(el.src, location.href).pathname, width: Math.round(el.getBoundingClientRect().width),
          hidden: el.hidden })));
      const player = players.find((p) => p.src === `/images/${name}`);
      assert.ok(player, `${page}: a player of images/${name} among ${JSON.stringify(players)}`);
      assert.equal(player.width, object.Width, name);
      assert.equal(player.hidden, false, `${name}: the player is shown, not hidden`);
      const file = await tab.evaluate(async (address) => {
        const response = await fetch(address);
        return { status: response.status, size: (await response.arrayBuffer()).byteLength };
      }, player.src);
      assert.equal(file.status, 200, name);
      assert.ok(file.size > 0, name);
      await context.close();
      assert.deepEqual(errors.script, []);
    }
  });
});
