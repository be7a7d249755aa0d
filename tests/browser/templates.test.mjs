// The delivered templates: the catalogue, what every template folder holds, and the demo
// project built with each template and shown in headless Chromium.
import assert from 'node:assert/strict';
import { access, readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium, watchErrors } from './lib/browser.mjs';
import { PROGRAM_FOLDER } from './lib/config.mjs';
import { firstLevel, firstLevelLevels } from './lib/menu.mjs';
import { serveFolder } from './lib/server.mjs';
import { buildSite, demoDocument, deriveFromDemo, removeFolder, tempFolder } from './lib/site.mjs';
import { CUSTOM, MENU_TYPES, deliveredTemplates, describeTemplate, readCatalogue } from './lib/templates.mjs';

const PAGE_PLACEHOLDERS = ['VA_MENU', 'VA_SITE_TITLE', 'VA_EMAIL', 'VA_NOTE', 'VA_TITLE', 'VA_CONTENT'];
// The custom template's own placeholders; all but VA_TOP_CONTENT begin with a space and
// stand among the attributes of a tag.
const CUSTOM_ATTRIBUTES = [
  ' VA_BODY_IMAGE', ' VA_BODY_COLOR', ' VA_BODY_SHADOW', ' VA_TOP_IMAGE', ' VA_TOP_COLOR', ' VA_TOP_HEIGHT',
  ' VA_MENU_IMAGE', ' VA_MENU_COLOR', ' VA_MAIN_IMAGE', ' VA_MAIN_COLOR', ' VA_MAIN_FONT', ' VA_BOTTOM_IMAGE',
  ' VA_BOTTOM_COLOR', ' VA_BOTTOM_HEIGHT', ' VA_BOTTOM_FONT'
];
// The lines of a menu settings file, in their order.
const SETTINGS_LINES = [
  'menuType', 'menuWidth', 'childOverTop', 'childOverLeft', 'secondsVisible', 'borWid', 'borCol', 'fntCol',
  'fntOverCol', 'backCol', 'overCol', 'fntSiz', 'fntSty', 'fntWeight', 'fntFam', 'opacity', 'imgSrc'
];

// A setting as the program reads it: from its first occurrence up to the next ";", without
// "=" and quotes, trimmed; undefined when the name or the ";" is missing.
function readSetting(text, name) {
  const at = text.indexOf(name);
  const end = at < 0 ? -1 : text.indexOf(';', at + name.length);
  return end < 0 ? undefined : text.slice(at + name.length, end).replace(/[="]/g, '').trim();
}

const COLOUR = /^#[0-9A-F]{6}$/; // the program reads upper-case digits only
const NUMBER = /^\d+(pt)?$/;
const SETTING_RULES = {
  borWid: (v) => NUMBER.test(v) && Number(v) <= 5,
  borCol: (v) => COLOUR.test(v),
  backCol: (v) => v === '' || COLOUR.test(v),
  overCol: (v) => COLOUR.test(v),
  fntCol: (v) => COLOUR.test(v),
  fntOverCol: (v) => COLOUR.test(v),
  fntFam: (v) => v.length > 0,
  fntSiz: (v) => NUMBER.test(v) && parseInt(v, 10) > 0,
  fntSty: (v) => v === 'normal' || v === 'italic',
  fntWeight: (v) => v === 'normal' || v === 'bold',
  imgSrc: (v) => v === 'images/ar_menu.gif',
  opacity: (v) => NUMBER.test(v) && Number(v) >= 1 && Number(v) <= 100,
  menuWidth: (v) => NUMBER.test(v) && Number(v) >= 30 && Number(v) <= 148
};

async function exists(file) {
  return access(file).then(() => true, () => false);
}

// Width and height of a JPEG file, from its first frame header.
function jpegSize(bytes) {
  assert.equal(bytes.readUInt16BE(0), 0xFFD8, 'a JPEG file');
  for (let at = 2; at + 9 < bytes.length;) {
    const marker = bytes.readUInt16BE(at);
    if (marker >= 0xFFC0 && marker <= 0xFFC3) return { width: bytes.readUInt16BE(at + 7), height: bytes.readUInt16BE(at + 5) };
    at += 2 + bytes.readUInt16BE(at + 2);
  }
  throw new Error('no frame header');
}

describe('the template catalogue and folders', () => {
  test('Models.ini lists at least two templates per menu type, first folder first', async () => {
    const raw = await readFile(path.join(PROGRAM_FOLDER, 'Models.ini'), 'latin1');
    assert.ok(!/[^\r]\n/.test(raw) && raw.endsWith('\r\n'), 'every line ends with CR LF');
    const trees = await readCatalogue();
    for (const type of MENU_TYPES) {
      const folders = trees.get(type.folder);
      assert.ok(folders.length > 0 && folders[0].templates.length > 0,
        `${type.section}: the third node of the tree (the default) is a template`);
      assert.ok(folders.flatMap((f) => f.templates).length >= 2, `${type.section}: two templates or more`);
      assert.ok(!folders.some((f) => f.name === CUSTOM), `${type.section}: the custom entry is not listed`);
    }
  });

  test('every template folder holds its page, menu settings, arrow and preview', async () => {
    for (const template of await deliveredTemplates()) {
      const where = describeTemplate(template);
      const pageBytes = await readFile(path.join(template.folder, 'index.html'));
      assert.ok(pageBytes.every((byte) => byte < 0x80), `${where}: index.html is plain ASCII (it declares windows-1252)`);
      const page = pageBytes.toString('latin1');
      assert.match(page, /<meta charset="windows-1252">/i, `${where}: character set`);
      assert.match(page, /<\/head>/i, `${where}: end of head`);
      for (const placeholder of PAGE_PLACEHOLDERS) assert.ok(page.includes(placeholder), `${where}: ${placeholder}`);
      if (template.custom) {
        for (const placeholder of [...CUSTOM_ATTRIBUTES, 'VA_TOP_CONTENT']) {
          assert.ok(page.includes(placeholder), `${where}: "${placeholder}"`);
        }
        for (const placeholder of CUSTOM_ATTRIBUTES) {
          const before = page.slice(0, page.indexOf(placeholder));
          assert.ok(before.lastIndexOf('<') > before.lastIndexOf('>'), `${where}: "${placeholder}" inside a tag`);
        }
        assert.match(page, /style="[^"]* VA_BODY_SHADOW"/, `${where}: the shadow is a style declaration`);
      }

      const settings = await readFile(path.join(template.folder, 'settings.js'), 'latin1');
      assert.deepEqual(settings.split('\r\n').filter(Boolean).map((line) => line.split(' =')[0]), SETTINGS_LINES,
        `${where}: settings.js lines`);
      assert.equal(readSetting(settings, 'menuType'), String(template.type.structure), `${where}: menuType`);
      for (const [name, valid] of Object.entries(SETTING_RULES)) {
        const value = readSetting(settings, name);
        assert.ok(value !== undefined && valid(value), `${where}: ${name} = ${JSON.stringify(value)}`);
        assert.ok(settings.startsWith(`${name} =`) || settings.indexOf(name) === settings.indexOf(`\n${name} =`) + 1,
          `${where}: the first "${name}" in settings.js is its own line`);
      }

      const arrow = await readFile(path.join(template.folder, 'images', 'ar_menu.gif'));
      assert.equal(arrow.toString('latin1', 0, 4), 'GIF8', `${where}: ar_menu.gif is a GIF picture`);
      const preview = jpegSize(await readFile(path.join(template.folder, 'VaPreview.jpg')));
      assert.ok(preview.width <= 320 && preview.height <= 240 && preview.width * 3 === preview.height * 4,
        `${where}: VaPreview.jpg is ${preview.width}x${preview.height}`);
    }
  });
});

describe('the demo built with every template', () => {
  let folder;
  let browser;
  let templates;
  let site;

  before(async () => {
    folder = await tempFolder('templates');
    templates = await deliveredTemplates();
    site = (await demoDocument(folder)).site;
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    await removeFolder(folder);
  });

  test('each shows its menu beside or above the content, opens the lists and logs no error', async () => {
    for (const [i, template] of templates.entries()) {
      const where = describeTemplate(template);
      const project = await deriveFromDemo(folder, `t${i}`, (s) => {
        s.StructureType = template.type.structure;
        s.ModelPath = template.modelPath;
        s.Menu.Custom = false; // the template's own menu settings
      });
      const siteFolder = await buildSite(project, path.join(folder, `t${i}`));
      assert.ok(await exists(path.join(siteFolder, 'images', 'ar_menu.gif')), `${where}: the arrow is copied`);
      const server = await serveFolder(siteFolder);
      const context = await browser.newContext({ viewport: { width: 1000, height: 750 } });
      const errors = watchErrors(context);
      const page = await context.newPage();
      await page.goto(server.url('index.html'));
      await page.waitForFunction(() => !document.documentElement.style.clipPath && !document.documentElement.style.opacity);

      const layout = await page.evaluate((width) => {
        const box = (el) => { const r = el.getBoundingClientRect(); return { left: r.left, right: r.right, top: r.top, bottom: r.bottom }; };
        const content = [...document.querySelectorAll('div')].find((d) => d.style.position === 'relative' && d.style.width === `${width}px`);
        const entries = [...document.querySelectorAll('.cMenu')].map((entry) => ({ entry: box(entry), cell: box(entry.closest('td')) }));
        return { content: content && box(content), menu: box(document.querySelector('.cMenu').closest('table')), entries, page: document.documentElement.clientWidth };
      }, template.type.pageWidth);
      assert.ok(layout.content, `${where}: the content box is ${template.type.pageWidth} pixels wide`);
      assert.ok(layout.content.left >= 0 && layout.content.right <= layout.page, `${where}: the content fits the window`);
      const apart = template.type.structure === 0 ? layout.menu.right <= layout.content.left : layout.menu.bottom <= layout.content.top;
      assert.ok(apart, `${where}: menu ${JSON.stringify(layout.menu)}, content ${JSON.stringify(layout.content)}`);
      for (const { entry, cell } of layout.entries) {
        assert.ok(entry.left >= cell.left - 0.5 && entry.right <= cell.right + 0.5, `${where}: a menu entry overflows its cell`);
      }
      assert.equal(layout.entries.length, firstLevel(site).length, `${where}: first-level entries`);

      const level = firstLevelLevels(site)[0];
      await page.hover(`#ID_${level.name}`);
      await page.locator(`#list_ar${level.name.slice(2)}`).waitFor({ state: 'visible', timeout: 5000 });

      await context.close();
      await server.close();
      assert.deepEqual(errors.script, [], where);
      assert.deepEqual(errors.missing, [], where);
    }
  });
});
