// The delivered templates: the catalogue "Models.ini" of the program folder read as the
// template chooser reads it, and the folders of the templates it lists.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { PROGRAM_FOLDER } from './config.mjs';

export const CUSTOM = 'Custom template';
export const MENU_TYPES = [
  { section: '[Vertical Menu]', folder: 'Vertical', structure: 0, pageWidth: 606 },
  { section: '[Horizontal Menu]', folder: 'Horizontal', structure: 1, pageWidth: 762 }
];

// Records end at a line end or a comma; "name;1" is a folder, "name;2" a template of the
// folder read last. Returns, per menu type, its folders with their templates.
export function parseCatalogue(text) {
  const trees = new Map(MENU_TYPES.map((type) => [type.folder, []]));
  let tree = null;
  for (const record of text.split(/\r\n|\r|\n|,/).map((r) => r.trim()).filter(Boolean)) {
    const type = MENU_TYPES.find((t) => t.section === record);
    if (type) {
      tree = trees.get(type.folder);
      continue;
    }
    if (!tree) throw new Error(`record before the first section: ${record}`);
    const [name, kind] = record.split(';');
    const number = Math.round(parseFloat(kind));
    if (number === 1) tree.push({ name, templates: [] });
    else if (number === 2) {
      if (!tree.length) throw new Error(`template before any folder: ${record}`);
      tree.at(-1).templates.push(name);
    }
  }
  return trees;
}

export async function readCatalogue() {
  return parseCatalogue(await readFile(path.join(PROGRAM_FOLDER, 'Models.ini'), 'latin1'));
}

// Every template of the catalogue and the custom template of each menu type, with the
// ModelPath that chooses it and its folder.
export async function deliveredTemplates() {
  const trees = await readCatalogue();
  const templates = [];
  for (const type of MENU_TYPES) {
    for (const folder of trees.get(type.folder)) {
      for (const name of folder.templates) {
        templates.push({ type, modelPath: `${folder.name}\\${name}`, folder: path.join(PROGRAM_FOLDER, 'Models', type.folder, folder.name, name) });
      }
    }
    templates.push({ type, modelPath: CUSTOM, custom: true, folder: path.join(PROGRAM_FOLDER, 'Models', type.folder, CUSTOM) });
  }
  return templates;
}

export function describeTemplate(template) {
  return `${template.type.folder}\\${template.modelPath}`;
}
