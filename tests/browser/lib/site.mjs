// Generated sites: projects derived from the demo through their JSON form, and builds.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { CLI, DEMO } from './config.mjs';

const run = promisify(execFile);

export async function tempFolder(name) {
  return mkdtemp(path.join(os.tmpdir(), `pagestead-${name}-`));
}

export async function removeFolder(folder) {
  if (folder) await rm(folder, { recursive: true, force: true });
}

export async function buildSite(project, outFolder) {
  await run(CLI, ['build', project, '--out', outFolder], { maxBuffer: 16 * 1024 * 1024 });
  return outFolder;
}

// A copy of the demo project with `change` applied to its JSON form (which may be async);
// returns the new project file in `folder`.
export async function deriveFromDemo(folder, name, change) {
  const json = path.join(folder, `${name}.json`);
  const project = path.join(folder, `${name}.vgx`);
  await run(CLI, ['export', DEMO, json]);
  const document = JSON.parse(await readFile(json, 'utf8'));
  await change(document.site);
  await writeFile(json, JSON.stringify(document, null, 1));
  await run(CLI, ['import', json, project]);
  return project;
}

export async function demoDocument(folder) {
  const json = path.join(folder, 'demo.json');
  await run(CLI, ['export', DEMO, json]);
  return JSON.parse(await readFile(json, 'utf8'));
}

// The HTML files a build wrote at the top of its folder.
export async function pagesOf(siteFolder) {
  return (await readdir(siteFolder)).filter((name) => name.endsWith('.html')).sort();
}
