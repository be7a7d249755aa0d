// The slide show in headless Chromium: the demo's show built with its buttons and as the demo
// has it (starting by itself), its full-screen page, and every transition filter the
// generator writes, played on a page of our own.
import assert from 'node:assert/strict';
import { copyFile, mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium, watchErrors } from './lib/browser.mjs';
import { DEMO, OUT, PROGRAM_FOLDER } from './lib/config.mjs';
import { serveFolder } from './lib/server.mjs';
import { buildSite, demoDocument, deriveFromDemo, removeFolder, tempFolder } from './lib/site.mjs';

// The 49 transitions: the filter the generator writes after
// "filter: progid:DXImageTransform.Microsoft.", how the change is drawn, and points of the
// 240 x 180 area of the test page that show the new picture (or the area it stands on) and
// points that still show the old one when 0.38 to 0.4 of the change is done. Moves are eased:
// they are then 0.29 to 0.32 of the way.
const TRANSITIONS = [
  { filter: 'Barn(motion=out,orientation=vertical);', how: 'clip', new: [[120, 90], [120, 15]], old: [[20, 90], [220, 90]] },
  { filter: 'Barn(motion=out,orientation=horizontal)', how: 'clip', new: [[120, 90], [20, 90]], old: [[120, 15], [120, 165]] },
  { filter: 'Barn(motion=in,orientation=vertical);', how: 'clip', new: [[20, 90], [220, 90]], old: [[120, 90]] },
  { filter: 'Barn(motion=in,orientation=horizontal)', how: 'clip', new: [[120, 15], [120, 165]], old: [[120, 90]] },
  // Bands 12 high: the 8th spans 84 to 96; 16 wide: the 8th spans 112 to 128.
  { filter: 'Blinds(Bands=15,direction=up)', how: 'clip', new: [[120, 94]], old: [[120, 86]] },
  { filter: 'Blinds(Bands=15,direction=down)', how: 'clip', new: [[120, 86]], old: [[120, 94]] },
  { filter: 'Blinds(Bands=15,direction=left)', how: 'clip', new: [[126, 90]], old: [[114, 90]] },
  { filter: 'Blinds(Bands=15,direction=right)', how: 'clip', new: [[114, 90]], old: [[126, 90]] },
  // Squares 60 x 45, every other line a square further.
  { filter: 'Checkerboard(Direction=up,SquaresX=4,SquaresY=4)', how: 'clip', new: [[20, 160]], old: [[20, 20], [80, 160]] },
  { filter: 'Checkerboard(Direction=down,SquaresX=4,SquaresY=4)', how: 'clip', new: [[20, 20], [80, 60]], old: [[80, 20]] },
  { filter: 'Checkerboard(Direction=left,SquaresX=4,SquaresY=4)', how: 'clip', new: [[220, 20], [20, 65]], old: [[20, 20]] },
  { filter: 'Checkerboard(Direction=right,SquaresX=4,SquaresY=4)', how: 'clip', new: [[20, 20], [70, 65]], old: [[20, 65]] },
  { filter: 'Fade(Overlap=1.00)', how: 'fade', new: [], old: [], mixed: [[120, 90], [20, 90]] },
  { filter: 'GradientWipe(GradientSize=0.75,wipestyle=0,motion=forward)', how: 'mask', new: [[6, 90]], old: [[216, 90]] },
  { filter: 'GradientWipe(GradientSize=0.75,wipestyle=0,motion=reverse)', how: 'mask', new: [[234, 90]], old: [[24, 90]] },
  { filter: 'GradientWipe(GradientSize=0.75,wipestyle=1,motion=forward)', how: 'mask', new: [[120, 4]], old: [[120, 162]] },
  { filter: 'GradientWipe(GradientSize=0.75,wipestyle=1,motion=reverse)', how: 'mask', new: [[120, 176]], old: [[120, 18]] },
  { filter: 'Inset()', how: 'clip', new: [[20, 20]], old: [[120, 90], [220, 160]] },
  { filter: 'Iris(irisstyle=PLUS,motion=out)', how: 'clip', new: [[120, 90], [120, 30], [40, 90]], old: [[40, 30], [10, 10]] },
  { filter: 'Iris(irisstyle=PLUS,motion=in)', how: 'clip', new: [[20, 15], [220, 165]], old: [[120, 90], [120, 15]] },
  { filter: 'Iris(irisstyle=DIAMOND,motion=out)', how: 'clip', new: [[120, 90], [120, 30], [40, 90]], old: [[60, 40], [10, 10]] },
  { filter: 'Iris(irisstyle=DIAMOND,motion=in)', how: 'clip', new: [[10, 10], [230, 170]], old: [[120, 90]] },
  { filter: 'Iris(irisstyle=CIRCLE,motion=out)', how: 'clip', new: [[120, 90], [120, 40]], old: [[10, 10], [40, 90]] },
  { filter: 'Iris(irisstyle=CIRCLE,motion=in)', how: 'clip', new: [[10, 10]], old: [[120, 90], [120, 10]] },
  { filter: 'Iris(irisstyle=CROSS,motion=out)', how: 'clip', new: [[120, 90], [84, 63]], old: [[120, 30], [10, 10]] },
  { filter: 'Iris(irisstyle=CROSS,motion=in)', how: 'clip', new: [[120, 15], [10, 10]], old: [[120, 90]] },
  { filter: 'Iris(irisstyle=SQUARE,motion=out)', how: 'clip', new: [[120, 90]], old: [[120, 30], [10, 10]] },
  { filter: 'Iris(irisstyle=SQUARE,motion=in)', how: 'clip', new: [[10, 10], [120, 20]], old: [[120, 90]] },
  { filter: 'Iris(irisstyle=STAR,motion=out)', how: 'clip', new: [[120, 90], [120, 10]], old: [[120, 170], [10, 10]] },
  { filter: 'Iris(irisstyle=STAR,motion=in)', how: 'clip', new: [[225, 124]], old: [[120, 90]] },
  { filter: 'RadialWipe(wipestyle=CLOCK)', how: 'clip', new: [[200, 40], [200, 150]], old: [[40, 40], [120, 170]] },
  { filter: 'RadialWipe(wipestyle=WEDGE)', how: 'clip', new: [[120, 20], [200, 40], [40, 40]], old: [[200, 150], [120, 170]] },
  { filter: 'RadialWipe(wipestyle=RADIAL)', how: 'clip', new: [[200, 20]], old: [[20, 160], [200, 160]] },
  { filter: 'Wheel(spokes=6)', how: 'clip', new: [[132, 31]], old: [[159, 44]] },
  { filter: 'RandomBars(orientation=horizontal)', how: 'erase', new: [], old: [] },
  { filter: 'RandomBars(orientation=vertical)', how: 'erase', new: [], old: [] },
  { filter: 'RandomDissolve(duration=1)', how: 'erase', new: [], old: [] },
  { filter: 'Slide(slidestyle=HIDE,Bands=1)', how: 'move', new: [[220, 90]], old: [[20, 90]] },
  { filter: 'Slide(slidestyle=SWAP,Bands=1)', how: 'move', new: [[220, 90]], old: [[20, 90], [120, 90]] },
  { filter: 'Slide(slidestyle=PUSH,Bands=1)', how: 'move', new: [[220, 90]], old: [[20, 90]] },
  // Cells 30 x 22.5, 24 of them shown: round the edges and up the left side to the 6th row.
  { filter: 'Spiral(GridSizeX=8,GridSizeY=8)', how: 'clip', new: [[15, 11], [225, 170], [15, 170], [15, 120]], old: [[15, 60], [120, 90]] },
  // Cells 40 x 30, 13 of them shown: two rows and the first cell of the third.
  { filter: 'Zigzag(GridSizeX=6,GridSizeY=6)', how: 'clip', new: [[20, 15], [220, 45], [20, 75]], old: [[140, 75], [20, 150]] },
  { filter: 'Stretch(stretchstyle=HIDE)', how: 'move', new: [[20, 90]], old: [[200, 90]] },
  { filter: 'Stretch(stretchstyle=PUSH)', how: 'move', new: [[20, 90]], old: [[200, 90]] },
  { filter: 'Stretch(stretchstyle=SPIN)', how: 'move', new: [[20, 90]], old: [[120, 90]] },
  // Steps 15 pixels high, the front 10.6 steps from its corner.
  { filter: 'Strips(motion=rightdown)', how: 'clip', new: [[20, 10], [20, 85]], old: [[220, 10], [100, 170]] },
  { filter: 'Strips(motion=leftdown)', how: 'clip', new: [[220, 10], [220, 85]], old: [[20, 10], [140, 170]] },
  { filter: 'Strips(motion=rightup)', how: 'clip', new: [[20, 170], [20, 95]], old: [[220, 170], [100, 10]] },
  { filter: 'Strips(motion=leftup)', how: 'clip', new: [[220, 170], [220, 95]], old: [[20, 170], [140, 10]] }
];

// Every transition of the filters lasts a second.
const TRANSITION_MS = 1000;

// The picture shown in the area, the one the visitor sees once a change is over.
function visiblePicture() {
  const picture = document.querySelector('#div_Main img');
  return picture && { src: new URL(picture.src).pathname, loaded: picture.complete && picture.naturalWidth > 0 };
}

// What is laid over the area while a change is played, and how the change is drawn on its two
// layers: "before" erased from a canvas, "after" clipped, masked or faded in, or either
// moved or stretched.
function changeState() {
  const howDrawn = (before, after) => {
    const [b, a] = [getComputedStyle(before), getComputedStyle(after)];
    if (before.tagName === 'CANVAS') return 'erase';
    if (a.clipPath.startsWith('path(')) return 'clip';
    if (/gradient/.test(a.maskImage || a.webkitMaskImage)) return 'mask';
    if (a.transform !== 'none' || b.transform !== 'none') return 'move';
    return Number(a.opacity) < 1 ? 'fade' : 'none';
  };
  const area = document.getElementById('div_Main');
  const after = area.querySelector('[data-layer="after"]');
  return {
    stages: area.querySelectorAll('[data-layer="stage"]').length,
    pictures: area.querySelectorAll('img').length,
    opacity: after ? Number(getComputedStyle(after).opacity) : null,
    how: after ? howDrawn(area.querySelector('[data-layer="before"]'), after) : null
  };
}

function hiddenPictures() {
  return Array.from(document.querySelectorAll('img[id^="img_"]'), (img) => new URL(img.src).pathname);
}

// A change is over: nothing is laid over the area and it holds its one picture, loaded.
async function changeIsOver(tab) {
  await tab.waitForFunction(() => {
    const area = document.getElementById('div_Main');
    const picture = area.querySelector('img');
    return !area.querySelector('[data-layer]') && area.querySelectorAll('img').length === 1 &&
      picture.complete && picture.naturalWidth > 0;
  }, null, { timeout: 5000 });
}

// Moves the page's clock on by ms, a tenth of a second at a time; a change that has begun
// first waits for its picture to be ready, as it does in real time.
async function runClock(tab, ms) {
  for (let left = ms; left > 0; left -= 100) {
    await tab.evaluate(() => document.querySelector('#div_Main [data-layer="after"] img')?.decode().catch(() => {}));
    await tab.clock.runFor(Math.min(100, left));
  }
}

// A page whose clock stands still until the test moves it.
async function openStill(context, address) {
  const tab = await context.newPage();
  await tab.clock.install({ time: 0 });
  await tab.clock.pauseAt(1000);
  await tab.goto(address, { waitUntil: 'load' });
  return tab;
}

describe('the slide show of the demo site', () => {
  let folder;
  let server;
  let browser;
  let show; // the demo's slide show, from its JSON form

  before(async () => {
    folder = await tempFolder('slideshow');
    const document = await demoDocument(folder);
    const fair = document.site.Pages.find((p) => p.Key === 'fair');
    show = fair && fair.Objects.find((o) => o.ObjType === 6);
    assert.ok(show, 'the demo has a slide show on the page "fair"');
    assert.ok(show.AutoStart, 'the demo\'s slide show starts by itself');
    // The same show with its buttons and the full-screen button.
    const withButtons = await deriveFromDemo(folder, 'buttons', (site) => {
      const copy = site.Pages.find((p) => p.Key === 'fair').Objects.find((o) => o.ObjType === 6);
      copy.AutoStart = false;
      copy.EnableFullScreen = true;
    });
    await buildSite(withButtons, path.join(folder, 'site', 'buttons'));
    await buildSite(DEMO, path.join(folder, 'site', 'auto'));
    server = await serveFolder(path.join(folder, 'site'));
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await removeFolder(folder);
  });

  async function open(address, { clock = false } = {}) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 750 } });
    const errors = watchErrors(context);
    const tab = clock ? await openStill(context, server.url(address)) : await context.newPage();
    if (!clock) await tab.goto(server.url(address), { waitUntil: 'load' });
    return { context, tab, errors };
  }

  // The demo's pictures in the order of the show, by their names.
  function pictureNames() {
    return show.Images.map((file) => path.basename(file).toLowerCase());
  }

  test('the hidden pictures are the demo\'s, in order, and the first is shown', async () => {
    const { context, tab, errors } = await open('buttons/fair.html');
    const hidden = await tab.evaluate(hiddenPictures);
    assert.deepEqual(hidden.map((p) => path.basename(p)), pictureNames());
    assert.deepEqual(await tab.evaluate(visiblePicture), { src: hidden[0], loaded: true });
    await context.close();
    assert.deepEqual(errors.script, []);
    assert.deepEqual(errors.missing, []);
  });

  test('Next and Back change the picture with a transition and go round the ends', async () => {
    const { context, tab, errors } = await open('buttons/fair.html');
    const hidden = await tab.evaluate(hiddenPictures);
    const steps = [
      { button: 'Next', shows: 2 },
      { button: 'Next', shows: 3 },
      { button: 'Next', shows: 1 },
      { button: 'Back', shows: 3 },
      { button: 'Back', shows: 2 }
    ];
    for (const { button, shows } of steps) {
      await tab.click(`img[alt="${button}"]`);
      // Half-way: the new picture is laid over the old one, partly transparent (a fade).
      await tab.waitForFunction(() => {
        const after = document.querySelector('#div_Main [data-layer="after"]');
        const opacity = after && Number(getComputedStyle(after).opacity);
        return opacity > 0 && opacity < 1;
      }, null, { timeout: 5000 });
      const during = await tab.evaluate(changeState);
      assert.equal(during.stages, 1, `${button} to ${shows}: one change on the area`);
      await changeIsOver(tab);
      assert.deepEqual(await tab.evaluate(visiblePicture), { src: hidden[shows - 1], loaded: true },
        `${button} to picture ${shows}`);
    }
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('Play advances every delay seconds and shows the pause picture until pressed again', async () => {
    const { context, tab, errors } = await open('buttons/fair.html', { clock: true });
    const hidden = await tab.evaluate(hiddenPictures);
    const button = () => tab.evaluate(() => new URL(document.images.namedItem('cmd_Auto').src).pathname);
    const delay = show.AutoDelay * 1000;
    assert.equal(await button(), '/buttons/images/ss_play.gif');

    await tab.click('img[name="cmd_Auto"]');
    assert.equal(await button(), '/buttons/images/ss_pause.gif');
    await runClock(tab, delay - 100);
    assert.equal((await tab.evaluate(changeState)).stages, 0, 'nothing changes before the delay');
    assert.equal((await tab.evaluate(visiblePicture)).src, hidden[0]);
    for (const shows of [2, 3, 1]) {
      await runClock(tab, 200);
      assert.equal((await tab.evaluate(changeState)).stages, 1, `the change to picture ${shows} has begun`);
      await runClock(tab, delay - 200);
      await changeIsOver(tab);
      assert.equal((await tab.evaluate(visiblePicture)).src, hidden[shows - 1]);
    }
    // A picture the visitor chooses while it plays stays the whole delay too.
    await tab.click('img[alt="Next"]');
    await runClock(tab, delay - 100);
    await changeIsOver(tab);
    assert.equal((await tab.evaluate(visiblePicture)).src, hidden[1]);
    await runClock(tab, 200);
    assert.equal((await tab.evaluate(changeState)).stages, 1, 'the change to picture 3 has begun');

    await tab.click('img[name="cmd_Auto"]');
    assert.equal(await button(), '/buttons/images/ss_play.gif');
    await runClock(tab, 3 * delay);
    assert.equal((await tab.evaluate(changeState)).stages, 0, 'stopped: nothing changes');
    assert.equal((await tab.evaluate(visiblePicture)).src, hidden[2]);
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('the show that starts by itself plays from its first picture, without buttons', async () => {
    const { context, tab, errors } = await open('auto/fair.html', { clock: true });
    const hidden = await tab.evaluate(hiddenPictures);
    assert.equal(await tab.locator('img[name="cmd_Auto"]').count(), 0);
    // It started when its first picture had loaded.
    await runClock(tab, show.AutoDelay * 1000 - 100);
    assert.equal((await tab.evaluate(visiblePicture)).src, hidden[0]);
    await runClock(tab, TRANSITION_MS + 200);
    await changeIsOver(tab);
    assert.equal((await tab.evaluate(visiblePicture)).src, hidden[1]);
    // The first picture's load event, which fires again at every change, keeps it playing.
    await runClock(tab, show.AutoDelay * 1000);
    await changeIsOver(tab);
    assert.equal((await tab.evaluate(visiblePicture)).src, hidden[2]);
    await context.close();
    assert.deepEqual(errors.script, []);
    assert.deepEqual(errors.missing, []);
  });

  test('the full-screen button opens the full-screen page, whose show works too', async () => {
    const { context, tab, errors } = await open('buttons/fair.html');
    const inPage = await tab.evaluate(() => document.querySelector('#div_Main img').naturalWidth);
    const [popup] = await Promise.all([
      tab.waitForEvent('popup'),
      tab.click('img[src="images/ss_fullscreen.gif"]')
    ]);
    await popup.waitForLoadState('load');
    assert.equal(new URL(popup.url()).pathname, '/buttons/ss_fair.html');
    const hidden = await popup.evaluate(hiddenPictures);
    assert.deepEqual(hidden.map((p) => path.dirname(p)), pictureNames().map(() => '/buttons/ss_fair'));
    const shown = await popup.evaluate(() => document.querySelector('#div_Main img').naturalWidth);
    assert.ok(shown > inPage, `full-screen picture ${shown} wide, in-page ${inPage}`);
    assert.equal(await popup.locator('img[src="images/ss_close.gif"]').count(), 1);

    await popup.click('img[alt="Next"]');
    await changeIsOver(popup);
    assert.deepEqual(await popup.evaluate(visiblePicture), { src: hidden[1], loaded: true });
    await context.close();
    assert.deepEqual(errors.script, []);
    assert.deepEqual(errors.missing, []);
  });
});

// ---------------------------------------------------------------------------------------------
// Every transition on a page of our own, the slide show written as the generator writes it,
// with two pictures of different sizes on a coloured area.

function picture(width, height, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">${body}</svg>`;
}

// Plain colours, so that each point of the area tells which picture it shows.
const OLD_COLOUR = [230, 126, 34];
const NEW_COLOURS = [[31, 97, 141], [39, 174, 96]]; // the new picture, the area around it
const PICTURE_A = picture(240, 180, '<rect width="240" height="180" fill="rgb(230,126,34)"/>');
const PICTURE_B = picture(160, 180, '<rect width="160" height="180" fill="rgb(31,97,141)"/>');

function showPage(filter, first = 'a') {
  const size = first === 'a' ? 'WIDTH="240" HEIGHT="180"' : 'WIDTH="160" HEIGHT="180"';
  return `<HTML><HEAD>
\t<SCRIPT LANGUAGE="JavaScript" SRC="res/settings.js"></SCRIPT>
\t<SCRIPT LANGUAGE="JavaScript" SRC="res/engine.js"></SCRIPT>
</HEAD><BODY BGCOLOR="#FFFFFF">
<TABLE ALIGN="CENTER" BORDER="0" CELLPADDING="0" CELLSPACING="0" BGCOLOR="#8B3A2B" style="border: 1px outset">
<TR><TD COLSPAN="3" HEIGHT="5"></TD></TR>
<TR><TD WIDTH="5"></TD>
<TD BGCOLOR="#27AE60" style="border: 1px inset">
<DIV ID="div_Main" style="width:240px; height:180px; filter: progid:DXImageTransform.Microsoft.${filter}"><TABLE BORDER="0" CELLPADDING="0" CELLSPACING="0" WIDTH="100%" HEIGHT="100%"><TR><TD WIDTH="100%"><CENTER><IMG SRC="show/${first}.svg" ${size} BORDER="0"></CENTER></TD></TR></TABLE></DIV></TD><TD WIDTH="5"></TD></TR>
<TR><TD COLSPAN="3" HEIGHT="5"></TD>
</TR></TABLE>

<IMG ID="img_1" SRC="show/a.svg" WIDTH="240" HEIGHT="180" style="visibility: hidden; position: absolute">
<IMG ID="img_2" SRC="show/b.svg" WIDTH="160" HEIGHT="180" style="visibility: hidden; position: absolute">
<IMG ID="img_3" SRC="show/a.svg" WIDTH="240" HEIGHT="180" style="visibility: hidden; position: absolute">
</BODY></HTML>`;
}

// Reads screenshots of the area (PNG files of the same size) on a canvas of a page of its
// own: the share of the pixels of `middle` that differ from `start` and from `end`, the share
// of `end` that differs from `second`, and what each point of `middle` shows: the old
// picture, the new one (or the area around it), or a mix of them.
async function examine(comparer, { start, middle, end, second }, points) {
  return comparer.evaluate(async ({ shots, points, oldColour, newColours }) => {
    const pixels = async (data) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const canvas = document.createElement('canvas');
      canvas.width = img.width;
      canvas.height = img.height;
      const context = canvas.getContext('2d');
      context.drawImage(img, 0, 0);
      return context.getImageData(0, 0, img.width, img.height);
    };
    const [a, m, e, s] = await Promise.all([shots.start, shots.middle, shots.end, shots.second].map(pixels));
    const distance = (data, i, colour) =>
      Math.hypot(data[i] - colour[0], data[i + 1] - colour[1], data[i + 2] - colour[2]);
    const share = (x, y) => {
      if (x.width !== y.width || x.height !== y.height) return 1;
      let differing = 0;
      for (let i = 0; i < x.data.length; i += 4) if (distance(x.data, i, y.data.slice(i, i + 3)) > 30) differing++;
      return differing / (x.width * x.height);
    };
    const shows = ([px, py]) => {
      const i = (py * m.width + px) * 4;
      const fromOld = distance(m.data, i, oldColour);
      const fromNew = Math.min(...newColours.map((colour) => distance(m.data, i, colour)));
      return fromNew * 3 < fromOld ? 'new' : fromOld * 3 < fromNew ? 'old' : 'mixed';
    };
    return { fromStart: share(m, a), fromEnd: share(m, e), endFromSecond: share(e, s), points: points.map(shows) };
  }, {
    shots: Object.fromEntries(Object.entries({ start, middle, end, second }).map(([k, v]) => [k, v.toString('base64')])),
    points, oldColour: OLD_COLOUR, newColours: NEW_COLOURS
  });
}

describe('the transitions of the slide show', () => {
  let folder;
  let server;
  let browser;
  let comparer;

  before(async () => {
    folder = await tempFolder('transitions');
    await mkdir(path.join(folder, 'res'));
    await mkdir(path.join(folder, 'show'));
    await copyFile(path.join(PROGRAM_FOLDER, 'Res', 'engine.js'), path.join(folder, 'res', 'engine.js'));
    await writeFile(path.join(folder, 'res', 'settings.js'), 'menuType = 0;\n');
    await writeFile(path.join(folder, 'show', 'a.svg'), PICTURE_A);
    await writeFile(path.join(folder, 'show', 'b.svg'), PICTURE_B);
    for (const [i, { filter }] of TRANSITIONS.entries()) {
      await writeFile(path.join(folder, `effect${i}.html`), showPage(filter));
    }
    await writeFile(path.join(folder, 'second.html'), showPage('Fade(Overlap=1.00)', 'b'));
    await writeFile(path.join(folder, 'none.html'), showPage(''));
    server = await serveFolder(folder);
    browser = await launchChromium();
    comparer = await (await browser.newContext()).newPage();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await removeFolder(folder);
  });

  async function open(name) {
    const context = await browser.newContext({ viewport: { width: 400, height: 300 } });
    const errors = watchErrors(context);
    const tab = await openStill(context, server.url(name));
    return { context, tab, errors };
  }

  // Asks for the next picture and waits until its copy over the area can be drawn, so that
  // the clock then moves the change on.
  async function next(tab) {
    await tab.evaluate(async () => {
      window.doTrans(1, 3, 0);
      const copy = document.querySelector('#div_Main [data-layer="after"] img');
      if (copy) await copy.decode().catch(() => {});
    });
  }

  test('each of the 49 filters plays its change part by part and ends on the next picture', async () => {
    const shots = path.join(OUT, 'transitions');
    await mkdir(shots, { recursive: true });
    // One page for every case, its clock moved by the test only.
    const { context, tab, errors } = await open('second.html');
    const clip = await tab.locator('#div_Main').boundingBox();
    const area = () => tab.screenshot({ clip });
    const second = await area();

    const failures = [];
    for (const [i, transition] of TRANSITIONS.entries()) {
      const errorsBefore = errors.script.length;
      await tab.goto(server.url(`effect${i}.html`), { waitUntil: 'load' });
      const start = await area();
      await next(tab);
      await tab.clock.runFor(0.4 * TRANSITION_MS);
      const during = await tab.evaluate(changeState);
      const middle = await area();
      const name = `${String(i + 1).padStart(2, '0')}-${transition.filter.replace(/\W+/g, '-').replace(/-$/, '')}.png`;
      await writeFile(path.join(shots, name), middle);
      await tab.clock.runFor(TRANSITION_MS);
      const over = await tab.evaluate(changeState);
      const shown = await tab.evaluate(visiblePicture);
      const end = await area();

      const mixed = transition.mixed || [];
      const points = [...transition.new, ...transition.old, ...mixed];
      const seen = await examine(comparer, { start, middle, end, second }, points);
      const found = {
        during: { stages: during.stages, how: during.how },
        middle: { fromStart: seen.fromStart > 0.05, fromEnd: seen.fromEnd > 0.05 },
        points: seen.points,
        over: { stages: over.stages, pictures: over.pictures, src: shown.src, asSecond: seen.endFromSecond < 0.002 },
        errors: errors.script.slice(errorsBefore)
      };
      const expected = {
        during: { stages: 1, how: transition.how },
        middle: { fromStart: true, fromEnd: true },
        points: [...transition.new.map(() => 'new'), ...transition.old.map(() => 'old'), ...mixed.map(() => 'mixed')],
        over: { stages: 0, pictures: 1, src: '/show/b.svg', asSecond: true },
        errors: []
      };
      try {
        assert.deepEqual(found, expected);
      } catch {
        failures.push(`${i + 1} ${transition.filter}: ${JSON.stringify(found)} at ${JSON.stringify(points)}`);
      }
    }
    await context.close();
    assert.deepEqual(failures, []);
  });

  test('a change asked for during another cuts it: one change at a time, no picture left over', async () => {
    const { context, tab, errors } = await open('effect22.html'); // circle out
    await next(tab);
    await tab.clock.runFor(0.3 * TRANSITION_MS);
    await next(tab);
    assert.deepEqual({ stages: (await tab.evaluate(changeState)).stages, shown: (await tab.evaluate(visiblePicture)).src },
      { stages: 1, shown: '/show/a.svg' });
    await tab.clock.runFor(0.3 * TRANSITION_MS);
    await tab.evaluate(() => window.doTrans(-1, 3, 0));
    await tab.clock.runFor(2 * TRANSITION_MS);
    await changeIsOver(tab);
    assert.equal((await tab.evaluate(visiblePicture)).src, '/show/b.svg');
    assert.equal((await tab.evaluate(changeState)).pictures, 1);
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('an area without a filter it knows still changes its picture, by a fade', async () => {
    const { context, tab, errors } = await open('none.html');
    await next(tab);
    await tab.clock.runFor(0.5 * TRANSITION_MS);
    const during = await tab.evaluate(changeState);
    assert.ok(during.opacity > 0 && during.opacity < 1, `opacity half-way: ${during.opacity}`);
    await tab.clock.runFor(TRANSITION_MS);
    await changeIsOver(tab);
    assert.equal((await tab.evaluate(visiblePicture)).src, '/show/b.svg');
    await context.close();
    assert.deepEqual(errors.script, []);
  });
});
