// The tables of generated sites in headless Chromium, measured against their models (the JSON
// form of the project): every master cell is a box at the place and of the size its edges
// give, merged cells cover the rows and columns they span, the columns that do not fit the
// page cell are left out, each cell's text is broken into lines where its stored text has
// soft (CR CR LF) and hard (CR LF) breaks and nowhere else, and the cells have their colours,
// fonts and alignment. The demo is checked as delivered and with its table replaced by
// richer grids: cells merged over rows and over rows and columns, texts of several lines
// with empty ones, every alignment, a column just too wide for its page cell, thick borders
// and no borders, and a merged cell that reaches further right than the last cell written;
// and so is a table made in the wizard's table panel.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';
import { launchChromium, watchErrors } from './lib/browser.mjs';
import { CLI, DEMO, OUT } from './lib/config.mjs';
import { serveFolder } from './lib/server.mjs';
import { buildSite, deriveFromDemo, removeFolder, tempFolder } from './lib/site.mjs';

const TABLE = 4; // ObjType of a table
const TWIPS_PER_PIXEL = 15;
// A measured position may be off by a pixel; Chromium lays out in 1/64 pixel.
const TOLERANCE = 1 + 1 / 64;
const PAGE_WIDTHS = { 0: 606, 1: 762 }; // by the site's StructureType

const px = (twips) => twips / TWIPS_PER_PIXEL;
const near = (actual, expected) => Math.abs(actual - expected) <= TOLERANCE;
const show = (value) => (typeof value === 'number' ? value.toFixed(2) : JSON.stringify(value));

// Rounding half to even, as the program rounds pixels.
function roundHalfEven(value) {
  const floor = Math.floor(value);
  const diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  return floor % 2 === 0 ? floor : floor + 1;
}

// A stored colour 0x00BBGGRR as the browser computes it.
function rgb(colour) {
  return `rgb(${[0, 8, 16].map((shift) => (colour >> shift) & 255).join(', ')})`;
}

// The text of a cell as a visitor reads it: one piece per line, split at soft and hard breaks.
// The generator writes the right single quotation mark as an apostrophe.
function piecesOf(text) {
  return text.replace(/\u2019/g, "'").split(/\r\r\n|\r\n/);
}

// ---------------------------------------------------------------------------------------------
// The model: what the editor lays out.

function masterOf(cells, r, c) {
  const cell = cells[r][c];
  return cell.SizeHor > 0 && cell.SizeVer > 0 ? [r, c] : [r + cell.SizeVer, c + cell.SizeHor];
}

// The width in pixels the page gives the object: its share of the page grid's columns less
// the frame of its page cell.
function objectWidth(site, page, object) {
  const pageWidth = PAGE_WIDTHS[site.StructureType];
  const cols = page.Cols;
  const frame = object.Aspect.BorderWidth === 0 && !object.Aspect.BackColorEnabled ? 0 : 14;
  return roundHalfEven(10 * (object.Hor - 1) + (object.Hor * (pageWidth - 10 * cols - 10)) / cols) - frame;
}

// The cells a visitor should see, in pixels relative to the table's box, and the editor's
// text area of each: its left and right end, and the top of its first line.
function layoutOf(table, width) {
  const { ColEdges: colEdges, RowEdges: rowEdges, Cells: cells, BorderWidth: border, Margin: margin } = table;
  const rows = rowEdges.length - 1;
  const cols = colEdges.length - 1;
  // Columns from the first one holding a cell that ends past the page cell are left out.
  let shownCols = cols;
  for (let c = 0; c < cols && shownCols === cols; c++) {
    for (let r = 0; r < rows; r++) {
      const cell = cells[r][c];
      if (cell.SizeHor > 0 && cell.SizeVer > 0 && colEdges[c + cell.SizeHor] + 15 > 15 * width) {
        shownCols = c;
        break;
      }
    }
  }
  const masters = [];
  for (let c = 0; c < shownCols; c++) {
    for (let r = 0; r < rows; r++) {
      const cell = cells[r][c];
      if (!(cell.SizeHor > 0 && cell.SizeVer > 0)) continue;
      const top = rowEdges[r];
      const bottom = rowEdges[r + cell.SizeVer];
      const left = colEdges[c];
      const right = colEdges[c + cell.SizeHor];
      const textHeight = cell.LineHeight * cell.LineCount;
      const firstLine = [top + margin + 15, top + 15 + (bottom - top - textHeight - 15) / 2, bottom - textHeight - margin];
      masters.push({
        at: [r, c], name: `cell (${r}, ${c})`, cell,
        box: { left: px(left), top: px(top), width: px(right + border - left), height: px(bottom + border - top) },
        text: { left: px(left + margin + 15), right: px(right - margin), top: px(firstLine[cell.AlignVertical]) }
      });
    }
  }
  const right = Math.max(0, ...masters.map(({ cell, at }) => colEdges[at[1] + cell.SizeHor] + border));
  // The centre of every plain cell shown, with the master cell whose box must be there.
  const points = [];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < shownCols; c++) {
      const [mr, mc] = masterOf(cells, r, c);
      points.push({
        at: [r, c], master: masters.findIndex((m) => m.at[0] === mr && m.at[1] === mc),
        x: px((colEdges[c] + colEdges[c + 1]) / 2), y: px((rowEdges[r] + rowEdges[r + 1]) / 2)
      });
    }
  }
  return {
    shownCols, cols, masters, points,
    width: px(right), height: roundHalfEven(px(rowEdges[rows] + border))
  };
}

// Every table of a site with the page that shows it.
function tablesOf(site) {
  return [site.HomePage, ...site.Pages].flatMap((page) => (page.Objects || [])
    .filter((object) => object.ObjType === TABLE && object.Filled)
    .map((object) => ({
      page, object, file: page === site.HomePage ? 'index.html' : `${page.Key}.html`,
      layout: layoutOf(object, objectWidth(site, page, object))
    })));
}

// ---------------------------------------------------------------------------------------------
// Richer grids put in place of the demo's table.

const PLAIN = {
  Text: '', LineHeight: 240, LineCount: 1,
  Font: { Name: 'Tahoma', Size: 10, Bold: false, Italic: false, Underline: false },
  ForeColor: 0x1A2A3B, BackColor: 0xF8FDFF, AlignVertical: 0, AlignHorizontal: 0, SizeHor: 1, SizeVer: 1, LinkID: 0
};
const HEADING = { Name: 'Georgia', Size: 12, Bold: true, Italic: true, Underline: false };

// Cells given as [row, col, fields], the fields over PLAIN; spans mark the cells they cover,
// and LineCount follows the text.
function cellGrid(rows, cols, masters) {
  const cells = Array.from({ length: rows }, () => Array.from({ length: cols }, () => null));
  for (const [r, c, fields] of masters) {
    const cell = { ...PLAIN, ...fields, LineCount: piecesOf(fields.Text ?? '').length };
    for (let rr = r; rr < r + cell.SizeVer; rr++) {
      for (let cc = c; cc < c + cell.SizeHor; cc++) {
        assert.equal(cells[rr][cc], null, `cell (${rr}, ${cc}) is given twice`);
        cells[rr][cc] = rr === r && cc === c ? cell : { ...cell, Text: '', LinkID: 0, SizeHor: c - cc, SizeVer: r - rr };
      }
    }
  }
  cells.forEach((row, r) => row.forEach((cell, c) => assert.ok(cell, `cell (${r}, ${c}) is missing`)));
  return cells;
}

// Five columns, the last one ending past the page cell (586 pixels: 8790 twips) so that it is
// left out, the one before ending exactly where it still fits; a column edge that is no whole
// pixel; a text of four lines with a soft break, a hard break and an empty line.
function richGrid(tableWide) {
  const colEdges = [0, 2100, 3907, 6300, 8775, 10200];
  const rowEdges = [0, 540, 1800, 2235, 2670, 3300];
  const cells = cellGrid(5, 5, [
    [0, 0, { Text: 'Opening hours & <prices>', Font: HEADING, LineHeight: 285, SizeHor: 4, AlignVertical: 1,
      AlignHorizontal: 1, ForeColor: 0xFFFFFF, BackColor: 0x2B5A8B }],
    [0, 4, { Text: 'Beyond the page', BackColor: 0xC0C0FF }],
    [1, 0, { Text: 'Weekdays\r\nMon \u2013 Fri', SizeVer: 2, AlignVertical: 2, BackColor: 0xE6F5FF }],
    [1, 1, { Text: '7:00 \u2013 \r\r\n18:00\r\n\r\nlast 17:30', AlignHorizontal: 2, ForeColor: 0x00008B }],
    [1, 2, { Text: 'Order by e-mail \r\r\nor by phone', SizeHor: 2, SizeVer: 2, AlignVertical: 1, AlignHorizontal: 1,
      LinkID: 1, ForeColor: 0x003A8B, BackColor: 0xD0F0D0 }],
    [1, 4, { Text: 'Far\r\naway', SizeVer: 4 }],
    [2, 1, { Text: '', BackColor: 0xA0A0A0 }],
    [3, 0, { Text: 'Sunday', BackColor: 0xE6F5FF }],
    [3, 1, { Text: 'closed', Font: { ...PLAIN.Font, Italic: true }, AlignHorizontal: 1 }],
    [3, 2, { Text: 'Baker\u2019s tip', LinkID: 4, AlignHorizontal: 2 }],
    [3, 3, { Text: '\u00e0 la carte: \u00e9, \u00e7, \u00a330\u00b0', AlignHorizontal: 1, BackColor: 0xFFE0E0 }],
    [4, 0, { Text: 'Bank holidays 8:00 \u2013 12:00', SizeHor: 2, AlignVertical: 1, Font: { ...PLAIN.Font, Bold: true } }],
    [4, 2, { Text: 'Print this list', LinkID: 2, AlignVertical: 2 }],
    [4, 3, { Text: 'Bookmark us', LinkID: 3, AlignVertical: 2, AlignHorizontal: 2, BackColor: 0xE0FFE0 }]
  ]);
  return { ColEdges: colEdges, RowEdges: rowEdges, Cells: cells, ...tableWide };
}

// The last column ends past the page cell, and so do the merged cells of column 2; the merged
// cell of row 0 in column 1 ends at the edge of column 2, which fits, further right than the
// last cell written (row 2's of column 1).
function overhangGrid() {
  const cells = cellGrid(3, 4, [
    [0, 0, { Text: 'Bread' }], [0, 1, { Text: 'Rye loaf, whole or sliced', SizeHor: 2, BackColor: 0xD0F0D0 }],
    [0, 3, { Text: 'Too far' }],
    [1, 0, { Text: 'Cake' }], [1, 1, { Text: 'Honey' }], [1, 2, { Text: 'Too far too', SizeHor: 2 }],
    [2, 0, { Text: 'Buns' }], [2, 1, { Text: 'Seeded' }], [2, 2, { Text: 'Too', SizeHor: 2 }]
  ]);
  return {
    ColEdges: [0, 3000, 6000, 8000, 9500], RowEdges: [0, 405, 810, 1215], Cells: cells,
    BorderWidth: 15, BorderVisible: true, BorderColor: 0x2B5A8B, Margin: 75
  };
}

function replaceShopTable(grid) {
  return (site) => {
    const table = site.Pages.find((p) => p.Key === 'shop').Objects.find((o) => o.ObjType === TABLE);
    Object.assign(table, grid);
  };
}

const CASES = [
  { name: 'demo', about: 'the demo as delivered' },
  {
    name: 'spans', about: 'merged rows and columns, several lines, a column left out, 2-pixel borders',
    change: replaceShopTable(richGrid({ BorderWidth: 30, BorderVisible: true, BorderColor: 0x3050A0, Margin: 90 })), cuts: true
  },
  {
    name: 'borderless', about: 'the same grid without borders and with the smallest margin',
    change: replaceShopTable(richGrid({ BorderWidth: 15, BorderVisible: false, BorderColor: 0, Margin: 15 })), cuts: true
  },
  {
    name: 'overhang', about: 'a merged cell reaching further right than the last cell written',
    change: replaceShopTable(overhangGrid()), cuts: true
  },
  {
    // Left by the wizard test TableEditorSampleTest, which ctest runs before these tests.
    name: 'editor', about: 'a price list made in the table panel with the mouse and the keys',
    project: path.join(OUT, 'table-editor.vgx')
  }
];

// ---------------------------------------------------------------------------------------------
// What Chromium shows: run in the page.

function measureTable({ key, points }) {
  const holder = document.getElementById(key);
  const box = holder && Array.from(holder.querySelectorAll('div')).find((d) => getComputedStyle(d).position === 'relative');
  if (!box) return null;
  box.scrollIntoView({ block: 'start' });
  const origin = box.getBoundingClientRect();
  const relative = (r) => ({ left: r.left - origin.left, top: r.top - origin.top, right: r.right - origin.left,
    bottom: r.bottom - origin.top, width: r.width, height: r.height });
  const isCell = (n) => n.nodeType === 1 && n.tagName === 'DIV' && getComputedStyle(n).position === 'absolute';
  const children = Array.from(box.childNodes).filter((n) => !(n.nodeType === 3 && !n.data.trim()));
  const elements = children.filter(isCell);

  const cells = elements.map((element) => {
    const style = getComputedStyle(element);
    // The text between line breaks: the text nodes of each piece.
    const pieces = [[]];
    let breaks = 0;
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.nodeType === 3) pieces.at(-1).push(node);
      else if (node.tagName === 'BR') {
        breaks++;
        pieces.push([]);
      }
    }
    const lines = pieces.map((nodes) => {
      const text = nodes.map((n) => n.data).join('');
      if (!text.trim()) return { text, rects: [] };
      const range = document.createRange();
      range.setStart(nodes[0], 0);
      range.setEnd(nodes.at(-1), nodes.at(-1).length);
      const font = getComputedStyle(nodes[0].parentElement);
      return {
        text, rects: Array.from(range.getClientRects()).filter((r) => r.width > 0).map(relative),
        weight: Number(font.fontWeight), italic: font.fontStyle === 'italic', color: font.color,
        linked: nodes.every((n) => { const a = n.parentElement.closest('a'); return Boolean(a && element.contains(a)); })
      };
    });
    // The height of a line in the font of the cell's text.
    const probe = document.createElement('div');
    const font = getComputedStyle(pieces.flat()[0]?.parentElement ?? element);
    probe.style.cssText = `position: absolute; visibility: hidden; font: ${font.font}; line-height: ${font.lineHeight}`;
    probe.innerHTML = 'X<BR>X<BR>X<BR>X';
    document.body.appendChild(probe);
    const pitch = probe.getBoundingClientRect().height / 4;
    probe.remove();
    return {
      box: relative(element.getBoundingClientRect()), breaks, lines, pitch,
      style: {
        background: style.backgroundColor, color: style.color, textAlign: style.textAlign, fontSize: parseFloat(style.fontSize),
        fontFamily: style.fontFamily.split(',')[0].replace(/["']/g, '').trim(),
        borders: ['Top', 'Right', 'Bottom', 'Left'].map((side) => ({
          width: parseFloat(style[`border${side}Width`]), style: style[`border${side}Style`], color: style[`border${side}Color`]
        }))
      }
    };
  });

  // The cell each point of the table shows, by its index among the cells.
  const hits = points.map(({ x, y }) => {
    const hit = document.elementFromPoint(origin.left + x, origin.top + y);
    return hit ? elements.findIndex((e) => e.contains(hit)) : -1;
  });
  const outer = box.parentElement.getBoundingClientRect();
  return {
    size: { width: origin.width, height: origin.height },
    inHolder: { left: origin.left - outer.left, top: origin.top - outer.top, width: outer.width,
      free: outer.width - origin.width, freeHeight: outer.height - origin.height },
    strays: children.filter((n) => !isCell(n)).map((n) => (n.nodeType === 1 ? n.outerHTML.slice(0, 80) : n.data)),
    cells, hits
  };
}

// The rendered cell at the model cell's place, by the index of the rendered cells.
function matchCells(layout, shown) {
  return layout.masters.map((m) => shown.cells.findIndex((c) => near(c.box.left, m.box.left) && near(c.box.top, m.box.top)));
}

// ---------------------------------------------------------------------------------------------
// The checks: each gives the faults it finds, one line each.

function placementFaults({ object, layout }, shown) {
  const faults = [];
  const matched = matchCells(layout, shown);
  if (!near(shown.size.width, layout.width) || !near(shown.size.height, layout.height)) {
    faults.push(`table: ${show(shown.size.width)} x ${show(shown.size.height)} pixels, `
      + `expected ${show(layout.width)} x ${layout.height}`);
  }
  // Placed in its page cell as the object is aligned.
  const expectedLeft = [0, shown.inHolder.free / 2, shown.inHolder.free][object.AlignHorizontal];
  const expectedTop = [0, shown.inHolder.freeHeight / 2, shown.inHolder.freeHeight][object.AlignVertical];
  if (!near(shown.inHolder.left, expectedLeft) || !near(shown.inHolder.top, expectedTop)) {
    faults.push(`table: at ${show(shown.inHolder.left)}, ${show(shown.inHolder.top)} in its page cell, `
      + `expected ${show(expectedLeft)}, ${show(expectedTop)}`);
  }
  if (shown.strays.length) faults.push(`table: holds more than cells: ${show(shown.strays)}`);
  if (shown.cells.length !== layout.masters.length) {
    faults.push(`table: ${shown.cells.length} cells shown, expected ${layout.masters.length} `
      + `(the master cells of columns 0 to ${layout.shownCols - 1})`);
  }
  layout.masters.forEach((m, i) => {
    if (matched[i] < 0) {
      faults.push(`${m.name}: no cell at left ${show(m.box.left)}, top ${show(m.box.top)}`);
      return;
    }
    const { box } = shown.cells[matched[i]];
    if (!near(box.width, m.box.width) || !near(box.height, m.box.height)) {
      faults.push(`${m.name}: ${show(box.width)} x ${show(box.height)} pixels, `
        + `expected ${show(m.box.width)} x ${show(m.box.height)}`);
    }
  });
  shown.cells.forEach((c, i) => {
    if (!matched.includes(i)) {
      faults.push(`a cell at left ${show(c.box.left)}, top ${show(c.box.top)} that the model does not place there`);
    }
  });
  return faults;
}

function coverageFaults({ layout }, shown) {
  const matched = matchCells(layout, shown);
  return layout.points.flatMap((point, i) => {
    const expected = matched[point.master];
    if (shown.hits[i] === expected) return [];
    const hit = shown.cells[shown.hits[i]];
    const shownName = hit ? `the cell at ${show(hit.box.left)}, ${show(hit.box.top)}` : 'no cell';
    return [`plain cell (${point.at.join(', ')}): shows ${shownName}, expected ${layout.masters[point.master].name}`];
  });
}

// Every piece of text on one line, the pieces one under the other with a line for each empty
// piece, and the first line where the editor puts it.
function lineFaults({ layout }, shown) {
  const faults = [];
  const matched = matchCells(layout, shown);
  layout.masters.forEach((m, i) => {
    if (matched[i] < 0) return;
    const cell = shown.cells[matched[i]];
    const expected = piecesOf(m.cell.Text);
    if (cell.breaks !== expected.length - 1) faults.push(`${m.name}: ${cell.breaks} line breaks, expected ${expected.length - 1}`);
    const texts = cell.lines.map((line) => line.text);
    if (show(texts) !== show(expected)) {
      faults.push(`${m.name}: pieces ${show(texts)}, expected ${show(expected)}`);
      return;
    }
    const lineHeight = cell.pitch;
    let previous = null; // the top of the last piece with text, and its index
    cell.lines.forEach((line, k) => {
      if (!line.rects.length) return;
      const top = Math.min(...line.rects.map((r) => r.top));
      if (line.rects.some((r) => r.top - top > lineHeight / 2)) {
        faults.push(`${m.name}: "${line.text}" is wrapped over several lines`);
      }
      if (previous && !near(top - previous.top, (k - previous.k) * lineHeight)) {
        faults.push(`${m.name}: "${line.text}" is ${show(top - previous.top)} pixels under the line `
          + `${k - previous.k} before it, expected ${show((k - previous.k) * lineHeight)}`);
      } else if (!previous && !near(top - k * lineHeight, m.text.top)) {
        faults.push(`${m.name}: first line at ${show(top - k * lineHeight)}, the editor puts it at ${show(m.text.top)}`);
      }
      previous = { top, k };
      const bottom = Math.max(...line.rects.map((r) => r.bottom));
      const right = Math.max(...line.rects.map((r) => r.right));
      if (bottom > m.box.top + m.box.height + TOLERANCE || right > m.box.left + m.box.width + TOLERANCE) {
        faults.push(`${m.name}: "${line.text}" reaches out of its cell`);
      }
    });
  });
  return faults;
}

const ALIGN = ['left', 'center', 'right'];

function formatFaults({ object, layout }, shown) {
  const faults = [];
  const matched = matchCells(layout, shown);
  layout.masters.forEach((m, i) => {
    if (matched[i] < 0) return;
    const { style, lines } = shown.cells[matched[i]];
    const { cell } = m;
    const want = {
      background: rgb(cell.BackColor), color: rgb(cell.ForeColor), textAlign: ALIGN[cell.AlignHorizontal],
      fontSize: (roundHalfEven(cell.Font.Size) * 4) / 3, fontFamily: cell.Font.Name
    };
    for (const [name, value] of Object.entries(want)) {
      const actual = style[name];
      if (typeof value === 'number' ? Math.abs(actual - value) > 0.01 : actual !== value) {
        faults.push(`${m.name}: ${name} ${show(actual)}, expected ${show(value)}`);
      }
    }
    style.borders.forEach((b, side) => {
      const fine = object.BorderVisible
        ? b.style === 'solid' && Math.abs(b.width - px(object.BorderWidth)) < 0.01 && b.color === rgb(object.BorderColor)
        : b.style === 'none' || b.width === 0;
      if (!fine) faults.push(`${m.name}: ${['top', 'right', 'bottom', 'left'][side]} border ${show(b)}`);
    });
    const middle = (m.text.left + m.text.right) / 2;
    for (const line of lines.filter((l) => l.rects.length)) {
      if ((line.weight >= 700) !== cell.Font.Bold) faults.push(`${m.name}: "${line.text}" of weight ${line.weight}`);
      if (line.italic !== cell.Font.Italic) faults.push(`${m.name}: "${line.text}" ${line.italic ? '' : 'not '}italic`);
      if (line.linked !== cell.LinkID > 0) faults.push(`${m.name}: "${line.text}" ${line.linked ? 'in' : 'not in'} a link`);
      // A link is drawn in the site's link colours; other text in the cell's.
      if (!line.linked && line.color !== want.color) {
        faults.push(`${m.name}: "${line.text}" in ${line.color}, expected ${want.color}`);
      }
      const left = Math.min(...line.rects.map((r) => r.left));
      const right = Math.max(...line.rects.map((r) => r.right));
      const [actual, expected] = [[left, m.text.left], [(left + right) / 2, middle], [right, m.text.right]][cell.AlignHorizontal];
      if (!near(actual, expected)) {
        faults.push(`${m.name}: "${line.text}" ${ALIGN[cell.AlignHorizontal]}-aligned at ${show(actual)}, `
          + `the text area's is at ${show(expected)}`);
      }
    }
  });
  return faults;
}

// ---------------------------------------------------------------------------------------------

describe('the tables of generated sites in Chromium', () => {
  let folder;
  let server;
  let browser;
  const sites = new Map(); // case name: the site's JSON form

  before(async () => {
    folder = await tempFolder('table');
    for (const { name, change, project: made } of CASES) {
      const project = made ?? (change ? await deriveFromDemo(folder, name, change) : DEMO);
      await buildSite(project, path.join(folder, 'site', name));
      // The model as the program holds it: the built project exported.
      const json = path.join(folder, `${name}-built.json`);
      await promisify(execFile)(CLI, ['export', project, json]);
      sites.set(name, JSON.parse(await readFile(json, 'utf8')).site);
    }
    server = await serveFolder(path.join(folder, 'site'));
    browser = await launchChromium();
    await mkdir(OUT, { recursive: true });
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await removeFolder(folder);
  });

  for (const testCase of CASES) {
    describe(`${testCase.name}: ${testCase.about}`, () => {
      let tables;
      const shown = [];
      const errors = [];

      before(async () => {
        tables = tablesOf(sites.get(testCase.name));
        assert.ok(tables.length > 0, 'the site has a table');
        for (const table of tables) {
          const context = await browser.newContext({ viewport: { width: 1000, height: 1000 } });
          const watched = watchErrors(context);
          const page = await context.newPage();
          await page.goto(server.url(`${testCase.name}/${table.file}`), { waitUntil: 'load' });
          // The Page-Enter transition of the page has run to its end.
          await page.waitForFunction(() => !document.documentElement.style.clipPath && !document.documentElement.style.opacity);
          await page.evaluate(() => document.fonts.ready);
          shown.push(await page.evaluate(measureTable, { key: table.object.Key, points: table.layout.points }));
          await page.screenshot({ path: path.join(OUT, `table-${testCase.name}-${table.page.Key}.png`), fullPage: true });
          await context.close();
          errors.push(watched);
        }
      });

      // Runs a check on every table; a table not found on its page is a fault of its own.
      function faultsOf(check) {
        return tables.flatMap((table, i) => (shown[i]
          ? check(table, shown[i]).map((fault) => `${table.file} ${table.object.Key}: ${fault}`)
          : [`${table.file}: no table box in the element ${table.object.Key}`]));
      }

      test('every master cell is at the place and of the size its edges give', () => {
        assert.deepEqual(faultsOf(placementFaults), []);
      });

      test('the columns that do not fit the page cell are left out, and every cell shown lies inside it', () => {
        if (testCase.cuts) {
          assert.ok(tables.some((t) => t.layout.shownCols < t.layout.cols), 'a column is too wide for its page cell');
        }
        assert.deepEqual(faultsOf((table, seen) => seen.cells.flatMap((c) => {
          const right = seen.inHolder.left + c.box.right;
          return right > seen.inHolder.width + TOLERANCE || c.box.right > table.layout.width + TOLERANCE
            ? [`the cell at ${show(c.box.left)}, ${show(c.box.top)} ends at ${show(right)} `
              + `in its page cell of ${show(seen.inHolder.width)} pixels`]
            : [];
        })), []);
      });

      test('merged cells cover every row and column they span', () => {
        assert.deepEqual(faultsOf(coverageFaults), []);
      });

      test('each text is broken into lines where its stored text has breaks, and nowhere else', () => {
        assert.deepEqual(faultsOf(lineFaults), []);
      });

      test('the cells have their colours, borders, fonts and alignment', () => {
        assert.deepEqual(faultsOf(formatFaults), []);
      });

      test('the pages load without a script error and find their files', () => {
        assert.deepEqual(errors.flatMap((e) => e.script), []);
        assert.deepEqual(errors.flatMap((e) => e.missing), []);
      });
    });
  }
});
