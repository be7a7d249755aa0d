// Makes the preview picture "VaPreview.jpg" of every delivered template: the demo project
// built with the template, its home page shot in headless Chromium at 1000 x 750 and
// scaled to 240 x 180. Writes into resources/Models of the repository.
//
//   node tools/make-previews.mjs        (after a build; PAGESTEAD_CLI and PAGESTEAD_DEMO as for the tests)
import { access, mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { launchChromium } from '../lib/browser.mjs';
import { REPO } from '../lib/config.mjs';
import { serveFolder } from '../lib/server.mjs';
import { buildSite, deriveFromDemo, removeFolder, tempFolder } from '../lib/site.mjs';
import { deliveredTemplates, describeTemplate } from '../lib/templates.mjs';

const SHOT = { width: 1000, height: 750 };
const PREVIEW = { width: 240, height: 180, quality: 0.9 };

// Scales a PNG picture down in halves, then to its size, and gives it back as a JPEG file.
async function scaledJpeg(page, png) {
  const dataUrl = await page.evaluate(async ({ source, size }) => {
    const picture = new Image();
    picture.src = source;
    await picture.decode();
    let canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    canvas.getContext('2d').drawImage(picture, 0, 0);
    const step = (width, height) => {
      const next = document.createElement('canvas');
      next.width = width;
      next.height = height;
      const context = next.getContext('2d');
      context.imageSmoothingQuality = 'high';
      context.drawImage(canvas, 0, 0, width, height);
      canvas = next;
    };
    while (canvas.width / 2 >= size.width) step(Math.round(canvas.width / 2), Math.round(canvas.height / 2));
    step(size.width, size.height);
    return canvas.toDataURL('image/jpeg', size.quality);
  }, { source: `data:image/png;base64,${png.toString('base64')}`, size: PREVIEW });
  return Buffer.from(dataUrl.split(',')[1], 'base64');
}

// A stand-in for a picture of the demo that is not there: a soft gradient, so that the
// preview shows a page with its pictures.
async function standInPicture(page, name) {
  const dataUrl = await page.evaluate((seed) => {
    const canvas = document.createElement('canvas');
    canvas.width = 640;
    canvas.height = 480;
    const context = canvas.getContext('2d');
    const hue = [...seed].reduce((sum, c) => sum + c.charCodeAt(0), 0) % 16 + 22;
    const fill = context.createLinearGradient(0, 0, 640, 480);
    fill.addColorStop(0, `hsl(${hue}, 55%, 72%)`);
    fill.addColorStop(1, `hsl(${hue + 12}, 45%, 38%)`);
    context.fillStyle = fill;
    context.fillRect(0, 0, 640, 480);
    context.fillStyle = `hsla(${hue - 10}, 70%, 88%, .55)`;
    context.beginPath();
    context.ellipse(330, 270, 210, 120, -0.2, 0, 2 * Math.PI);
    context.fill();
    return canvas.toDataURL('image/jpeg', 0.85);
  }, name);
  return Buffer.from(dataUrl.split(',')[1], 'base64');
}

// Points the pictures of the project that are missing to stand-ins written into `media`.
async function standInsForMissingPictures(site, media, page) {
  const text = JSON.stringify(site);
  const missing = new Set();
  for (const [file] of text.matchAll(/\/[^"|]+\.(?:jpe?g|gif|png)/gi)) {
    if (!(await access(file).then(() => true, () => false))) missing.add(file);
  }
  let changed = text;
  for (const file of missing) {
    const standIn = path.join(media, path.basename(file).replace(/\.\w+$/, '.jpg'));
    await writeFile(standIn, await standInPicture(page, path.basename(file)));
    changed = changed.split(file).join(standIn);
  }
  Object.assign(site, JSON.parse(changed));
}

const folder = await tempFolder('previews');
const browser = await launchChromium();
try {
  const scaler = await browser.newPage();
  const media = path.join(folder, 'media');
  await mkdir(media);
  for (const [i, template] of (await deliveredTemplates()).entries()) {
    const project = await deriveFromDemo(folder, `p${i}`, async (site) => {
      await standInsForMissingPictures(site, media, scaler);
      site.StructureType = template.type.structure;
      site.ModelPath = template.modelPath;
      // The custom template shows the demo's own colours; the others their menu settings.
      if (!template.custom) site.Menu.Custom = false;
    });
    const server = await serveFolder(await buildSite(project, path.join(folder, `p${i}`)));
    const page = await browser.newPage({ viewport: SHOT });
    await page.goto(server.url('index.html'));
    await page.waitForFunction(() => !document.documentElement.style.clipPath && !document.documentElement.style.opacity);
    await page.evaluate(() => document.fonts.ready);
    const png = await page.screenshot();
    await page.close();
    await server.close();
    const target = path.join(REPO, 'resources', 'Models', template.type.folder, ...template.modelPath.split('\\'), 'VaPreview.jpg');
    await writeFile(target, await scaledJpeg(scaler, png));
    console.log(`${describeTemplate(template)}: ${path.relative(REPO, target)}`);
  }
} finally {
  await browser.close();
  await removeFolder(folder);
}
