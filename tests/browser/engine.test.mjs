// The page scripts (Res/engine.js as the program delivers it) on small pages written here:
// pop-up windows, tool-tips, Page-Enter transitions, the upgrade of older markup (players
// included) and the slide show.
import assert from 'node:assert/strict';
import { copyFile, mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { launchChromium, watchErrors } from './lib/browser.mjs';
import { CHROMIUM, CHROMIUM_FLAGS, PROGRAM_FOLDER } from './lib/config.mjs';
import { serveFolder } from './lib/server.mjs';
import { removeFolder, tempFolder } from './lib/site.mjs';

const SETTINGS = 'menuType = 0;\nmenuWidth = 148;\nopacity = 85;\nimgSrc = "images/ar_menu.gif";\n';

function page(head, body) {
  return `<!DOCTYPE html>
<html><head><meta charset="windows-1252">
${head}
<script src="res/settings.js"></script>
<script src="res/engine.js"></script>
<STYLE>
.cMenu {position: relative; cursor: hand; }
</STYLE>
</head><body>
<DIV style="height:300px; width:606px; position: relative">
<DIV ID="vaToolTip" STYLE="position:absolute; visibility:hide; z-index:200"></DIV>
${body}
</DIV>
</body></html>`;
}

function picture(colour, width, height) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}"><rect width="100%" height="100%" fill="${colour}"/></svg>`;
}

// The slide show as the generator writes it: the visible picture in "div_Main", the hidden
// pictures after it and the buttons.
const SLIDE_SHOW = `<DIV ID="div_Main" style="width:200px; height:150px; filter: progid:DXImageTransform.Microsoft.Iris(irisstyle=CIRCLE,motion=out)"><TABLE BORDER="0" CELLPADDING="0" CELLSPACING="0" WIDTH="100%" HEIGHT="100%"><TR><TD WIDTH="100%"><CENTER><IMG SRC="show/a.svg" WIDTH="200" HEIGHT="150" BORDER="0"></CENTER></TD></TR></TABLE></DIV>
<IMG onclick="doTrans(-1,3,0)" ALT="Back" SRC="images/ss_prev.gif" style="cursor:hand">
<IMG onclick="doTrans(1,3,0)" ALT="Next" SRC="images/ss_next.gif" style="cursor:hand">
<IMG NAME="cmd_Auto" ALT="Play" onclick="PlayStop(3,2,0)" SRC="images/ss_play.gif" style="cursor:hand">
<IMG ID="img_1" SRC="show/a.svg" WIDTH="200" HEIGHT="150" style="visibility: hidden; position: absolute">
<IMG ID="img_2" SRC="show/b.svg" WIDTH="120" HEIGHT="150" style="visibility: hidden; position: absolute">
<IMG ID="img_3" SRC="show/c.svg" WIDTH="200" HEIGHT="100" style="visibility: hidden; position: absolute">`;

const OLD_MARKUP = `<IMG ID="photo" SRC="show/a.svg" WIDTH="80" HEIGHT="60" style = "FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=135,color=#336699,strength=5);">
<SPAN ID="words" style="FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=225,color=#000000,strength=4)">Shadowed words</SPAN>
<DIV ID="hand" style="cursor:hand">Pointer</DIV>
<DIV ID="ID_elPage1" class="cMenu">Home</DIV>`;

// Players as the generator writes them: a looping video without its control bar, a sound
// without it (hidden), a sound with it, and a Flash animation, which stays as it is.
const MEDIA = `<EMBED WIDTH="160" HEIGHT="90" SRC="media\\clip.mp4" loop=true ShowControls=false autostart=true hidden=false ShowPositionControls=false>
<EMBED WIDTH="300" HEIGHT="45" SRC="media\\tune.mp3" loop=false ShowControls=false autostart=true hidden=true ShowPositionControls=false>
<EMBED WIDTH="240" HEIGHT="45" SRC="media\\tune.mp3" loop=false ShowControls=true autostart=true hidden=false ShowPositionControls=false>
<EMBED src="media\\anim.swf" quality=high Width = "250" Height = "200" TYPE="application/x-shockwave-flash">`;

// A page named only by its menu entry, with a picture titled but without a text for those
// who cannot see it, one with such a text, and one with neither.
const NAMED = `<DIV ID="ID_elPage1" class="cMenu" onClick="javascript:window.location='index.html';">Welcome</DIV>
<DIV ID="ID_elPage2" class="cMenu" onClick="javascript:window.location='named.html';">Our breads</DIV>
<IMG ID="titled" SRC="show/a.svg" WIDTH="20" HEIGHT="15" TITLE="Country loaf">
<IMG ID="described" SRC="show/b.svg" WIDTH="20" HEIGHT="15" ALT="Brioche" TITLE="Fresh at seven">
<IMG ID="bare" SRC="show/c.svg" WIDTH="20" HEIGHT="15">`;

const TRANSITIONS = [
  { name: 'blend', content: 'blendTrans(Duration=0.5)', shows: 'opacity' },
  ...Array.from({ length: 24 }, (_, t) => ({
    name: `reveal ${t}`, content: `revealTrans(Duration=0.5,Transition=${t})`, shows: 'clipPath'
  }))
];

describe('the page scripts', () => {
  let folder;
  let server;
  let browser;

  before(async () => {
    folder = await tempFolder('engine');
    await mkdir(path.join(folder, 'res'));
    await mkdir(path.join(folder, 'show'));
    await copyFile(path.join(PROGRAM_FOLDER, 'Res', 'engine.js'), path.join(folder, 'res', 'engine.js'));
    await writeFile(path.join(folder, 'res', 'settings.js'), SETTINGS);
    await writeFile(path.join(folder, 'show', 'a.svg'), picture('#C0392B', 200, 150));
    await writeFile(path.join(folder, 'show', 'b.svg'), picture('#27AE60', 120, 150));
    await writeFile(path.join(folder, 'show', 'c.svg'), picture('#2980B9', 200, 100));
    await writeFile(path.join(folder, 'plain.html'), page('', OLD_MARKUP));
    await writeFile(path.join(folder, 'show.html'), page('', SLIDE_SHOW));
    await mkdir(path.join(folder, 'media'));
    const demoMedia = path.join(PROGRAM_FOLDER, 'Examples', 'media');
    await copyFile(path.join(demoMedia, 'kneading.mp4'), path.join(folder, 'media', 'clip.mp4'));
    await copyFile(path.join(demoMedia, 'fair-music.mp3'), path.join(folder, 'media', 'tune.mp3'));
    await writeFile(path.join(folder, 'media.html'), page('', MEDIA));
    await writeFile(path.join(folder, 'named.html'), page('<title>Rye &amp; Honey</title>', NAMED));
    await writeFile(path.join(folder, 'headed.html'),
      page('<title>Rye &amp; Honey</title>', `<h1 class="page-title">Opening hours</h1>${NAMED}`));
    for (const [i, transition] of TRANSITIONS.entries()) {
      await writeFile(path.join(folder, `enter${i}.html`),
        page(`<META http-equiv="Page-Enter" content="${transition.content}">`, '<P>Entering</P>'));
    }
    server = await serveFolder(folder);
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await removeFolder(folder);
  });

  async function open(name) {
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    const errors = watchErrors(context);
    const tab = await context.newPage();
    await tab.goto(server.url(name));
    return { context, tab, errors };
  }

  test('popUpWin opens the window asked for, the whole screen for -1', async () => {
    const { context, tab, errors } = await open('plain.html');
    const cases = [
      { args: ['full.html', -1, -1], features: { width: 'screen', height: 'screen', scrollbars: 'yes' } },
      { args: ['small.html', 500, 400, 'no'], features: { width: '500', height: '400', scrollbars: 'no' } },
      { args: ['page.html', 300, 200, 'yes'], features: { width: '300', height: '200', scrollbars: 'yes' } },
      { args: ['bare.html', 300, 200], features: { width: '300', height: '200', scrollbars: 'yes' } }
    ];
    for (const { args, features } of cases) {
      const opened = await tab.evaluate((callArgs) => {
        let seen = null;
        window.open = (address, target, list) => { seen = { address, target, list }; return null; };
        const result = window.popUpWin(...callArgs);
        const asked = Object.fromEntries(seen.list.split(',').map((f) => f.split('=')));
        return { address: seen.address, result, asked, screen: [String(screen.availWidth), String(screen.availHeight)] };
      }, args);
      assert.equal(opened.address, args[0]);
      assert.equal(opened.result, undefined, 'nothing is returned, so a javascript: link keeps its page');
      const expected = {
        width: features.width === 'screen' ? opened.screen[0] : features.width,
        height: features.height === 'screen' ? opened.screen[1] : features.height,
        scrollbars: features.scrollbars
      };
      assert.deepEqual({ width: opened.asked.width, height: opened.asked.height, scrollbars: opened.asked.scrollbars },
        expected, args.join(', '));
    }
    await tab.reload(); // the real window.open again
    const [popup] = await Promise.all([tab.waitForEvent('popup'), tab.evaluate(() => {
      window.popUpWin('plain.html?popup', 320, 240, 'no');
    })]);
    assert.match(popup.url(), /plain\.html\?popup$/);
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('ViewTip shows the text in its colours and size, HideTip hides it', async () => {
    const { context, tab, errors } = await open('plain.html');
    const cases = [
      { size: 0, fade: 0, fontSize: 'x-small' },
      { size: 1, fade: 1, fontSize: 'small' },
      { size: 2, fade: 0, fontSize: 'medium' },
      { size: 6, fade: 0, fontSize: 'xxx-large' },
      { size: 9, fade: 0, fontSize: 'xxx-large' }
    ];
    for (const { size, fade, fontSize } of cases) {
      const shown = await tab.evaluate(([s, f]) => {
        window.ViewTip('First line<BR>second', '#FFFFE1', '#102030', '#405060', s, f);
        const tip = document.getElementById('vaToolTip');
        return {
          html: tip.innerHTML, visibility: tip.style.visibility, fontSize: tip.style.fontSize,
          background: getComputedStyle(tip).backgroundColor, colour: getComputedStyle(tip).color,
          border: getComputedStyle(tip).borderTopColor
        };
      }, [size, fade]);
      assert.deepEqual(shown, {
        html: 'First line<br>second', visibility: 'visible', fontSize,
        background: 'rgb(255, 255, 225)', colour: 'rgb(16, 32, 48)', border: 'rgb(64, 80, 96)'
      }, `size ${size}`);
    }
    await tab.evaluate(() => window.HideTip());
    await tab.locator('#vaToolTip').waitFor({ state: 'hidden' });
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('every Page-Enter transition plays on the page and leaves it whole', async () => {
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    // Every value the root element's style takes while the page enters.
    await context.addInitScript(() => {
      window.__frames = [];
      new MutationObserver((changes) => {
        if (!changes.some((change) => change.target === document.documentElement)) return;
        const style = document.documentElement.style;
        window.__frames.push({ clipPath: style.clipPath, opacity: style.opacity });
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['style'] });
    });
    const errors = watchErrors(context);
    const tab = await context.newPage();
    for (const [i, transition] of TRANSITIONS.entries()) {
      await tab.goto(server.url(`enter${i}.html`));
      await tab.waitForFunction(() => {
        const style = document.documentElement.style;
        return window.__frames.length > 2 && !style.clipPath && !style.opacity;
      }, null, { timeout: 5000 });
      const frames = await tab.evaluate(() => window.__frames);
      const drawn = frames.filter((f) => f[transition.shows] && (transition.shows === 'opacity' || f.clipPath.startsWith('path(')));
      assert.ok(drawn.length > 0, `${transition.name}: ${JSON.stringify(frames.slice(0, 3))}`);
    }
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('older markup is upgraded: shadow filters, the hand cursor, clickable pictures', async () => {
    const { context, tab, errors } = await open('plain.html');
    const styles = await tab.evaluate(() => {
      const css = (id) => getComputedStyle(document.getElementById(id));
      return {
        photo: css('photo').boxShadow,
        words: css('words').filter,
        hand: css('hand').cursor,
        entry: css('ID_elPage1').cursor,
        tip: css('vaToolTip').visibility
      };
    });
    assert.equal(styles.photo, 'rgb(51, 102, 153) 5px 5px 5px 0px');
    assert.equal(styles.words, 'drop-shadow(rgb(0, 0, 0) -4px 4px 2px)');
    assert.equal(styles.hand, 'pointer');
    assert.equal(styles.entry, 'pointer');
    assert.equal(styles.tip, 'hidden');
    await context.close();
    assert.deepEqual(errors.script, []);
  });

  test('videos and sounds play in the elements of today, and can start where the browser will not start sound', async () => {
    // A browser that starts nothing with sound before the visitor has clicked or typed.
    const strict = await chromium.launch({
      executablePath: CHROMIUM,
      headless: true,
      args: [...CHROMIUM_FLAGS, '--autoplay-policy=document-user-activation-required']
    });
    try {
      const context = await strict.newContext({ viewport: { width: 800, height: 600 } });
      const errors = watchErrors(context);
      const tab = await context.newPage();
      await tab.goto(server.url('media.html'));
      const players = () => tab.evaluate(() => [...document.querySelectorAll('video, audio, embed')].map((m) => ({
        kind: m.tagName.toLowerCase(),
        file: new URL(m.src, location.href).pathname,
        size: m.tagName === 'EMBED' ? null : `${m.style.width} x ${m.style.height}`,
        loop: m.loop,
        controls: m.controls,
        hidden: m.hidden,
        muted: m.muted,
        playing: m.paused === false
      })));
      await tab.waitForFunction(() => {
        const [video, hidden, shown] = document.querySelectorAll('video, audio');
        return video && !video.paused && shown.controls && hidden.readyState >= 1;
      });
      const player = (kind, file, size, loop, controls, hidden, muted, playing) =>
        ({ kind, file, size, loop, controls, hidden, muted, playing });
      const flash = { kind: 'embed', file: '/media/anim.swf', size: null, loop: undefined, controls: undefined,
        hidden: false, muted: undefined, playing: false };
      assert.deepEqual(await players(), [
        player('video', '/media/clip.mp4', '160px x 90px', true, false, false, true, true),
        player('audio', '/media/tune.mp3', '300px x 45px', false, false, true, false, false),
        player('audio', '/media/tune.mp3', '240px x 45px', false, true, false, false, false),
        flash
      ]);
      // The first click starts the sound in the background.
      await tab.mouse.click(700, 500);
      await tab.waitForFunction(() => !document.querySelectorAll('audio')[0].paused);
      await context.close();
      assert.deepEqual(errors.script, []);
    } finally {
      await strict.close();
    }
  });

  test('each page is titled with its own name and the name of the site, and a titled picture gets its text', async () => {
    const seen = {};
    for (const name of ['named.html', 'headed.html']) {
      const { context, tab, errors } = await open(name);
      seen[name] = await tab.evaluate(() => ({
        title: document.title,
        alt: Object.fromEntries([...document.images].map((image) => [image.id, image.getAttribute('alt')]))
      }));
      await context.close();
      assert.deepEqual(errors.script, []);
    }
    const alt = { titled: 'Country loaf', described: 'Brioche', bare: null };
    assert.deepEqual(seen, {
      'named.html': { title: 'Our breads \u2013 Rye & Honey', alt },
      'headed.html': { title: 'Opening hours \u2013 Rye & Honey', alt }
    });
  });

  test('the slide show steps both ways round its pictures and plays and stops', async () => {
    const { context, tab, errors } = await open('show.html');
    const shown = () => tab.evaluate(() => {
      const visible = document.querySelector('#div_Main img:not([style*="absolute"])');
      return `${new URL(visible.src).pathname} ${visible.width}x${visible.height}`;
    });
    const steps = [
      { step: 1, expect: '/show/b.svg 120x150' },
      { step: 1, expect: '/show/c.svg 200x100' },
      { step: 1, expect: '/show/a.svg 200x150' },
      { step: -1, expect: '/show/c.svg 200x100' },
      { step: -1, expect: '/show/b.svg 120x150' }
    ];
    for (const { step, expect } of steps) {
      await tab.evaluate((s) => window.doTrans(s, 3, 0), step);
      assert.equal(await shown(), expect, `after ${step}`);
    }
    // Only the picture that is shown is left in the area once the change is over.
    await tab.waitForFunction(() => document.querySelectorAll('#div_Main img').length === 1);

    const button = () => tab.evaluate(() => new URL(document.images.namedItem('cmd_Auto').src).pathname);
    await tab.click('img[name="cmd_Auto"]');
    assert.equal(await button(), '/images/ss_pause.gif');
    // The first picture's load event asks to play again while playing: it keeps playing.
    await tab.evaluate(() => window.PlayStop(3, 2, 1));
    assert.equal(await button(), '/images/ss_pause.gif');
    await tab.click('img[name="cmd_Auto"]');
    assert.equal(await button(), '/images/ss_play.gif');

    // The buttons answer the keyboard too.
    await tab.focus('img[alt="Next"]');
    await tab.keyboard.press('Enter');
    assert.equal(await shown(), '/show/c.svg 200x100');
    await context.close();
    assert.deepEqual(errors.script, []);
  });
});
