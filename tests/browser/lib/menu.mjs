// What the menu of a site should hold, read from the JSON form of its project the way the
// generator reads the site map: the first level in Index order, hidden entries left out.
const byIndex = (a, b) => a.Index - b.Index;

// The first-level entries with the ids the page gives them: "ID_elPage" and the position
// for a page, "ID_elMenu" and the count of levels so far for a level (whose list is named
// by the same number: "elMenu3", array "arMenu3").
export function firstLevel(site) {
  const pages = site.Pages.filter((p) => p.Parent === 'Menu' && !p.Hidden).sort(byIndex);
  let levels = 0;
  return [site.HomePage, ...pages].map((entry, i) => {
    const isLevel = !entry.Child;
    const name = isLevel ? `elMenu${++levels}` : null;
    return { title: entry.Title, key: entry.Key, isLevel, position: i + 1, name, id: isLevel ? `ID_${name}` : `ID_elPage${i + 1}` };
  });
}

export function firstLevelLevels(site) {
  return firstLevel(site).filter((entry) => entry.isLevel);
}

// The entries of a level's list, with their ordinals (which name the lists of levels in it).
export function childrenOf(site, key) {
  return site.Pages.filter((p) => p.Parent === key && !p.Hidden).sort(byIndex)
    .map((p, i) => ({ title: p.Title, key: p.Key, isLevel: !p.Child, ordinal: i + 1 }));
}
