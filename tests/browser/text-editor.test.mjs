// A text written in the text panel, built, shown in Chromium as the editor showed it. The
// wizard test TextEditorSampleTest (run by ctest before these tests) leaves in OUT the project
// text-editor.vgx and text-editor.json: each run of text as the editor's document holds it
// (font family, size in points, bold, italic, underline, colour, superscript or subscript,
// the alignment of its paragraph, the file of the page its link leads to) and each picture's
// size. Here the project is built and every run is found on the page by its text and
// measured.
import assert from 'node:assert/strict';
import { access, readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchChromium, watchErrors } from './lib/browser.mjs';
import { OUT } from './lib/config.mjs';
import { serveFolder } from './lib/server.mjs';
import { buildSite, removeFolder, tempFolder } from './lib/site.mjs';

const PROJECT = path.join(OUT, 'text-editor.vgx');
const SHOWN = path.join(OUT, 'text-editor.json');
const PX_PER_PT = 96 / 72;
const SIZE_TOLERANCE = 0.5; // px

let folder;
let server;
let browser;
let page;
let errors;
let shown;

before(async () => {
  for (const file of [PROJECT, SHOWN]) {
    await access(file).catch(() => {
      throw new Error(`${file} is missing: the wizard test TextEditorSampleTest writes it; run ctest (or that test) first`);
    });
  }
  shown = JSON.parse(await readFile(SHOWN, 'utf8'));
  folder = await tempFolder('text-editor');
  const site = await buildSite(PROJECT, path.join(folder, 'site'));
  server = await serveFolder(site);
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
  errors = watchErrors(page);
  await page.goto(server.url(shown.page));
  await page.evaluate(() => document.fonts.ready);
  await page.screenshot({ path: path.join(OUT, 'text-editor-page.png'), fullPage: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
  await removeFolder(folder);
});

// What Chromium shows of the text nodes that hold `text` (which must occur once on the page):
// for each, the computed style of its element, whether it or an element around it inside its
// block is underlined or a link, and the alignment of its block.
function measure(text) {
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const nodes = [];
  let all = '';
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    nodes.push({ node, start: all.length });
    all += node.data;
  }
  const at = all.indexOf(text);
  if (at < 0 || all.indexOf(text, at + 1) >= 0) return { found: at < 0 ? 0 : 2 };
  const end = at + text.length;
  const pieces = nodes
    .filter(({ node, start }) => start < end && start + node.data.length > at && node.data.trim() !== '')
    .map(({ node }) => {
      const element = node.parentElement;
      const style = getComputedStyle(element);
      let underline = false;
      let href = null;
      let offset = 'baseline';
      let block = element;
      for (let e = element; e && e !== document.body; e = e.parentElement) {
        const own = getComputedStyle(e);
        if (own.display === 'block' && block === element && e !== element) block = e;
        if (own.textDecorationLine.includes('underline')) underline = true;
        if (e.tagName === 'A' && href === null) href = e.getAttribute('href');
        // Raised or lowered by the alignment or, as the page scripts draw it, by its position.
        if (offset === 'baseline' && ['super', 'sub'].includes(own.verticalAlign)) offset = own.verticalAlign;
        const shift = own.position === 'relative' ? parseFloat(own.top) : 0;
        if (offset === 'baseline' && e.tagName === 'SUP' && shift < 0) offset = 'super';
        if (offset === 'baseline' && e.tagName === 'SUB' && shift > 0) offset = 'sub';
      }
      if (style.display === 'block') block = element;
      // A superscript or subscript is drawn smaller in both; its size is that of its parent.
      const sized = offset === 'baseline' ? style : getComputedStyle(element.closest('sup, sub').parentElement);
      return {
        family: style.fontFamily.split(',')[0].trim().replace(/^["']|["']$/g, ''),
        px: parseFloat(sized.fontSize),
        weight: Number(style.fontWeight),
        italic: style.fontStyle === 'italic',
        underline,
        color: style.color,
        offset,
        align: getComputedStyle(block).textAlign,
        href
      };
    });
  return { found: 1, pieces };
}

const ALIGN = { left: ['left', 'start'], center: ['center'], right: ['right'], justify: ['justify'] };

test('every run of the text shows as the editor showed it', async () => {
  assert.ok(shown.runs.length > 0, `${SHOWN} lists no runs`);
  const linkColour = await page.evaluate(() => {
    const link = document.body.appendChild(document.createElement('a'));
    link.href = 'no-such-page.html';
    const { color } = getComputedStyle(link);
    link.remove();
    return color;
  });
  const differences = [];
  for (const run of shown.runs) {
    const { found, pieces } = await page.evaluate(measure, run.text);
    if (found !== 1) {
      differences.push(`"${run.text}": found ${found === 0 ? 'nowhere' : 'more than once'} on the page`);
      continue;
    }
    for (const got of pieces) {
      const differ = (what, value, wanted) => differences.push(`"${run.text}": ${what} ${JSON.stringify(value)}, the editor shows ${JSON.stringify(wanted)}`);
      if (got.family.toLowerCase() !== run.family.toLowerCase()) differ('font family', got.family, run.family);
      if (Math.abs(got.px - run.points * PX_PER_PT) > SIZE_TOLERANCE) differ('font size (px)', got.px, run.points * PX_PER_PT);
      if ((got.weight >= 600) !== run.bold) differ('font weight', got.weight, run.bold ? 'bold' : 'normal');
      if (got.italic !== run.italic) differ('italic', got.italic, run.italic);
      // A link is shown underlined in the editor as on the page (with the editor's own dashes).
      if (got.underline !== (run.underline || Boolean(run.href))) differ('underline', got.underline, run.underline);
      // A link takes the colour the site's style sheet gives links, whatever its run's colour.
      const colour = run.href ? linkColour : run.color;
      if (got.color !== colour) differ('colour', got.color, colour);
      if (got.offset !== run.offset) differ('vertical alignment', got.offset, run.offset);
      if (!ALIGN[run.align].includes(got.align)) differ('paragraph alignment', got.align, run.align);
      if (got.href !== (run.href ?? null)) differ('link', got.href, run.href ?? null);
    }
  }
  assert.deepEqual(differences, []);
});

// The lines of the text's cell, each as the text of its characters with blanks squeezed: a
// character begins a line when it stands left of the one before or wholly below it.
function linesOfTextCell(firstWords) {
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  let cell = null;
  for (let node = walker.nextNode(); node && !cell; node = walker.nextNode()) {
    if (node.data.includes(firstWords)) cell = node.parentElement.closest('td');
  }
  if (!cell) return { lines: [], cut: [] };
  const lines = [];
  let previous = null;
  const range = document.createRange();
  const inCell = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
  for (let node = inCell.nextNode(); node; node = inCell.nextNode()) {
    for (let i = 0; i < node.data.length; ++i) {
      if (/\s/.test(node.data[i])) {
        if (lines.length) lines[lines.length - 1] += ' ';
        continue;
      }
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const box = range.getBoundingClientRect();
      if (!previous || box.left < previous.left - 0.5 || box.top >= previous.bottom - 0.5) lines.push('');
      lines[lines.length - 1] += node.data[i];
      previous = box;
    }
  }
  // What of the text lies outside the cell's box, which hides it.
  const box = cell.closest('table').parentElement.getBoundingClientRect();
  const cut = [...cell.querySelectorAll('span, img')]
    .map((el) => el.getBoundingClientRect())
    .filter((r) => r.height > 0 && (r.top < box.top - 0.5 || r.bottom > box.bottom + 0.5))
    .map((r) => `${r.top}..${r.bottom} outside ${box.top}..${box.bottom}`);
  return { lines: lines.map((line) => line.replace(/\s+/g, ' ').trim()), cut };
}

test('the lines break where the editor broke them and none is cut off', async () => {
  const { lines, cut } = await page.evaluate(linesOfTextCell, shown.lines[0].split(' ').slice(0, 2).join(' '));
  assert.deepEqual(lines, shown.lines);
  assert.deepEqual(cut, []);
});

test('the pictures show at the size the editor shows them', async () => {
  const pictures = await page.evaluate(() => [...document.images]
    .filter((image) => image.src.includes('/images/index_'))
    .map((image) => ({ width: image.width, height: image.height, loaded: image.complete && image.naturalWidth > 0 })));
  assert.deepEqual(pictures, shown.pictures.map(({ width, height }) => ({ width, height, loaded: true })));
});

test('the page shows without script errors or missing files', () => {
  assert.deepEqual(errors, { script: [], missing: [] });
});
