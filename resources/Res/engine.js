/*
 * Page scripts of a generated site.
 *
 * Copied as it is into the "res" folder of every site and loaded in the head of every page,
 * after "settings.js" (the menu appearance, global variables) and "arrays.js" (the entries of
 * the pop-up lists, one global array per menu level: title, address, 0 page / 1 level, ...).
 *
 * The generated markup calls:
 *   chgPageStl(state, n)       mouse over (1) or out (0) of the first-level page entry ID_elPage<n>
 *   popUp(name, event)         mouse over the first-level level ID_<name> ("elMenu<n>"): open its list
 *   popDown(name)              mouse out of it: the lists close secondsVisible seconds later
 *   ViewTip(text, background, textColour, borderColour, size, fade) / HideTip()
 *                              the tool-tip of a link, shown in the element "vaToolTip"
 *   popUpWin(address, width, height, scrollbars)
 *                              a pop-up window; width and height -1 ask for the whole screen
 *   doTrans(step, count, flag) / PlayStop(count, delay, flag)
 *                              the slide show in "div_Main" over the pictures "img_1".."img_<count>"
 *
 * Once the page is parsed the script also turns the older markup the generator writes into
 * what current browsers show: the Page-Enter transition of the page, shadow filters, the
 * "hand" cursor; and it makes the menu usable by touch and keyboard.
 *
 * Plain ASCII on purpose: the file is read in the page's own character set.
 */
(function () {
  'use strict';

  const doc = document;

  // ---------------------------------------------------------------------------------------
  // Settings of "settings.js"

  function setting(name, fallback) {
    const value = window[name];
    return value === undefined || value === null ? fallback : value;
  }

  function numberSetting(name, fallback) {
    const value = parseFloat(setting(name, fallback));
    return Number.isFinite(value) ? value : fallback;
  }

  // "10pt" stays as it is; a bare number is taken as points.
  function fontSize(value) {
    const text = String(value).trim();
    return /^\d+(\.\d+)?$/.test(text) ? text + 'pt' : text;
  }

  const MENU = {
    vertical: numberSetting('menuType', 0) !== 1,
    width: numberSetting('menuWidth', 148),
    overTop: numberSetting('childOverTop', 0),
    overLeft: numberSetting('childOverLeft', 1),
    secondsVisible: Math.max(0, numberSetting('secondsVisible', 1)),
    borderWidth: Math.max(0, numberSetting('borWid', 1)),
    borderColour: String(setting('borCol', '#000000')),
    colour: String(setting('fntCol', '#000000')),
    overColour: String(setting('fntOverCol', '#FFFFFF')),
    background: String(setting('backCol', '')),
    overBackground: String(setting('overCol', '#000000')),
    fontSize: fontSize(setting('fntSiz', '10pt')),
    fontStyle: String(setting('fntSty', 'normal')),
    fontWeight: String(setting('fntWeight', 'normal')),
    fontFamily: String(setting('fntFam', 'Arial')),
    opacity: Math.min(100, Math.max(1, numberSetting('opacity', 85))) / 100,
    arrow: String(setting('imgSrc', ''))
  };

  // The look of the menu entries, the pop-up lists and the tool-tip. It goes first in the
  // head, so that a template's own rules of the same weight win over it; the colours and the
  // font come from the settings through custom properties. The first-level entries are 100%
  // wide with a padding, which fits their cell only in the border-box model.
  const BASE_STYLE = `
.cMenu { box-sizing: border-box; }
.cMenu.cMenuOver, .cMenu:focus-visible { background-color: var(--ps-over-bg); color: var(--ps-over-fg); }
.cMenu:focus-visible { outline: 2px solid var(--ps-over-fg); outline-offset: -3px; }
.cMenuList { position: absolute; z-index: 1000; display: none; box-sizing: border-box;
  min-width: var(--ps-width); margin: 0; padding: 0; opacity: 0; transition: opacity .25s ease;
  background: var(--ps-bg); border: var(--ps-border-width) solid var(--ps-border);
  font-family: var(--ps-font); font-size: var(--ps-size); font-style: var(--ps-style);
  font-weight: var(--ps-weight); text-align: left; box-shadow: 0 6px 18px rgba(0, 0, 0, .16); }
.cMenuList.cMenuOpen { display: block; }
.cMenuList.cMenuShown { opacity: var(--ps-opacity); }
.cMenuList .cMenuItem { display: flex; align-items: center; justify-content: space-between; gap: 10px;
  padding: 6px 10px; color: var(--ps-fg); background: transparent; text-decoration: none;
  white-space: nowrap; cursor: pointer; outline: none; }
.cMenuList .cMenuItem + .cMenuItem { border-top: var(--ps-border-width) solid var(--ps-border); }
.cMenuList .cMenuItem:hover, .cMenuList .cMenuItem.cMenuOver, .cMenuList .cMenuItem:focus-visible {
  background: var(--ps-over-bg); color: var(--ps-over-fg); }
.cMenuList .cMenuItem img { flex: none; }
#vaToolTip { pointer-events: none; }
`;

  function installBaseStyle() {
    const style = doc.createElement('style');
    style.textContent = BASE_STYLE;
    const head = doc.head || doc.documentElement;
    head.insertBefore(style, head.firstChild);
    const root = doc.documentElement.style;
    root.setProperty('--ps-fg', MENU.colour);
    root.setProperty('--ps-over-fg', MENU.overColour);
    root.setProperty('--ps-bg', MENU.background || '#FFFFFF');
    root.setProperty('--ps-over-bg', MENU.overBackground);
    root.setProperty('--ps-border', MENU.borderColour);
    root.setProperty('--ps-border-width', MENU.borderWidth + 'px');
    root.setProperty('--ps-width', MENU.width + 'px');
    root.setProperty('--ps-font', MENU.fontFamily);
    root.setProperty('--ps-size', MENU.fontSize);
    root.setProperty('--ps-style', MENU.fontStyle);
    root.setProperty('--ps-weight', MENU.fontWeight);
    root.setProperty('--ps-opacity', String(MENU.opacity));
  }

  // ---------------------------------------------------------------------------------------
  // Positioning

  // Where, in viewport coordinates, the box of an absolutely positioned child of <body>
  // starts: the first positioned element of body and html, else the document's origin.
  function bodyChildOrigin() {
    for (const el of [doc.body, doc.documentElement]) {
      if (el && getComputedStyle(el).position !== 'static') {
        const r = el.getBoundingClientRect();
        return { x: r.left + el.clientLeft, y: r.top + el.clientTop };
      }
    }
    return { x: -window.scrollX, y: -window.scrollY };
  }

  // Moves an absolutely positioned child of <body> to a point of the viewport.
  function placeAt(el, x, y) {
    const origin = bodyChildOrigin();
    el.style.left = Math.round(x - origin.x) + 'px';
    el.style.top = Math.round(y - origin.y) + 'px';
  }

  function moveToBody(el) {
    if (el.parentNode !== doc.body) doc.body.appendChild(el);
  }

  // ---------------------------------------------------------------------------------------
  // Menu

  const menu = {
    open: [],         // the lists shown, outermost first: { list, owner }
    lists: new Map(), // array name -> its list element, built on first use
    closeTimer: 0,
    hoverOpened: false, // the first list was opened by the mouse resting on its entry
    pointerType: 'mouse'
  };

  function levelArray(name) {
    const entries = window[name];
    return Array.isArray(entries) && entries.length >= 3 ? entries : null;
  }

  function isTouch() {
    return menu.pointerType === 'touch';
  }

  function cancelClose() {
    clearTimeout(menu.closeTimer);
    menu.closeTimer = 0;
  }

  function scheduleClose() {
    cancelClose();
    if (menu.open.length) menu.closeTimer = setTimeout(closeAll, MENU.secondsVisible * 1000);
  }

  function closeFrom(depth) {
    while (menu.open.length > depth) {
      const { list, owner } = menu.open.pop();
      list.classList.remove('cMenuOpen', 'cMenuShown');
      owner.classList.remove('cMenuOver');
      owner.setAttribute('aria-expanded', 'false');
    }
  }

  function closeAll() {
    cancelClose();
    closeFrom(0);
  }

  // The background of the lists when the settings leave it empty: the colour the first-level
  // menu stands on, so that the lists look like the menu area.
  function menuAreaBackground(entry) {
    for (let el = entry.parentElement; el && el.nodeType === 1; el = el.parentElement) {
      const colour = getComputedStyle(el).backgroundColor;
      if (colour && colour !== 'transparent' && !/rgba\(.*,\s*0\)$/.test(colour)) return colour;
    }
    return '#FFFFFF';
  }

  function buildList(name) {
    const entries = levelArray(name);
    if (!entries) return null;
    const list = doc.createElement('div');
    list.className = 'cMenuList';
    list.id = 'list_' + name;
    list.setAttribute('role', 'menu');
    for (let i = 0; i + 2 < entries.length; i += 3) {
      const isLevel = Number(entries[i + 2]) === 1;
      const item = doc.createElement(isLevel ? 'div' : 'a');
      item.className = 'cMenuItem';
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      const text = doc.createElement('span');
      text.innerHTML = String(entries[i]); // titles are written as typed, like the first level
      item.appendChild(text);
      if (isLevel) {
        // The level's own array: this array's name, "_" and the entry's ordinal.
        item.dataset.level = name + '_' + (i / 3 + 1);
        item.setAttribute('aria-haspopup', 'menu');
        item.setAttribute('aria-expanded', 'false');
        if (MENU.arrow) {
          const arrow = doc.createElement('img');
          arrow.src = MENU.arrow;
          arrow.alt = '';
          item.appendChild(arrow);
        }
      } else {
        item.href = String(entries[i + 1]);
      }
      list.appendChild(item);
    }
    list.addEventListener('mouseover', onListOver);
    list.addEventListener('mouseleave', scheduleClose);
    list.addEventListener('click', onListClick);
    list.addEventListener('keydown', onListKey);
    doc.body.appendChild(list);
    return list;
  }

  function listFor(name) {
    if (!menu.lists.has(name)) menu.lists.set(name, buildList(name));
    return menu.lists.get(name);
  }

  // Shows a list beside (side) or below the rectangle of its owner, inside the window.
  function showList(list, rect, below) {
    list.classList.remove('cMenuShown');
    list.classList.add('cMenuOpen');
    const width = list.offsetWidth;
    const height = list.offsetHeight;
    const room = doc.documentElement.clientWidth || window.innerWidth;
    let x;
    let y;
    if (below) {
      x = rect.left;
      y = rect.bottom - MENU.overTop;
      if (x + width > room) x = room - width;
    } else {
      x = rect.right - MENU.overLeft;
      y = rect.top + MENU.overTop;
      if (x + width > room) x = rect.left - width + MENU.overLeft;
      if (y + height > window.innerHeight) y = window.innerHeight - height;
    }
    placeAt(list, Math.max(0, x), Math.max(0, y));
    void list.offsetWidth; // the fade starts from the transparent list just laid out
    list.classList.add('cMenuShown');
  }

  function openList(depth, name, owner, rect, below) {
    const list = listFor(name);
    if (!list) return null;
    if (!MENU.background && depth === 0) {
      doc.documentElement.style.setProperty('--ps-bg', menuAreaBackground(owner));
    }
    owner.classList.add('cMenuOver');
    owner.setAttribute('aria-expanded', 'true');
    showList(list, rect, below);
    menu.open.push({ list, owner });
    return list;
  }

  function firstLevelEntry(name) {
    return doc.getElementById('ID_' + name);
  }

  function openFirstLevel(name) {
    const entry = firstLevelEntry(name);
    if (!entry) return null;
    if (menu.open.length && menu.open[0].owner === entry) {
      closeFrom(1);
      return menu.open[0].list;
    }
    closeAll();
    const cell = entry.closest('td') || entry;
    const arrayName = 'ar' + name.slice(2); // elMenu3 -> arMenu3
    return openList(0, arrayName, entry, cell.getBoundingClientRect(), !MENU.vertical);
  }

  function depthOf(list) {
    return menu.open.findIndex((shown) => shown.list === list);
  }

  function openSubList(item) {
    const list = item.parentElement;
    const depth = depthOf(list);
    if (depth < 0) return null;
    if (menu.open[depth + 1] && menu.open[depth + 1].owner === item) {
      closeFrom(depth + 2);
      return menu.open[depth + 1].list;
    }
    closeFrom(depth + 1);
    if (!item.dataset.level) return null;
    const outer = list.getBoundingClientRect();
    const top = item.getBoundingClientRect().top - list.clientTop;
    return openList(depth + 1, item.dataset.level, item,
      { left: outer.left, right: outer.right, top, bottom: top }, false);
  }

  function focusItem(list, index) {
    if (!list) return;
    const items = list.querySelectorAll('.cMenuItem');
    if (items.length) items[(index + items.length) % items.length].focus();
  }

  function onListOver(event) {
    cancelClose();
    const item = event.target.closest('.cMenuItem');
    if (!item || isTouch()) return;
    openSubList(item);
  }

  function onListClick(event) {
    const item = event.target.closest('.cMenuItem');
    if (!item || !item.dataset.level) return; // a page entry is a link and leads to its page
    const depth = depthOf(item.parentElement);
    const open = menu.open[depth + 1];
    if (open && open.owner === item && isTouch()) closeFrom(depth + 1);
    else openSubList(item);
  }

  function onListKey(event) {
    const item = event.target.closest('.cMenuItem');
    const list = event.currentTarget;
    const depth = depthOf(list);
    if (!item || depth < 0) return;
    const items = Array.from(list.querySelectorAll('.cMenuItem'));
    const at = items.indexOf(item);
    const owner = menu.open[depth].owner;
    switch (event.key) {
      case 'ArrowDown': focusItem(list, at + 1); break;
      case 'ArrowUp': focusItem(list, at - 1); break;
      case 'Home': focusItem(list, 0); break;
      case 'End': focusItem(list, items.length - 1); break;
      case 'ArrowRight':
      case 'Enter':
      case ' ':
        if (item.dataset.level) focusItem(openSubList(item), 0);
        else if (event.key === 'ArrowRight') return;
        else item.click();
        break;
      case 'ArrowLeft':
      case 'Escape':
        closeFrom(depth);
        owner.focus();
        break;
      case 'Tab':
        closeAll();
        return;
      default:
        return;
    }
    event.preventDefault();
  }

  function onEntryKey(event) {
    const entry = event.currentTarget;
    const name = entry.id.slice(3);
    const opens = event.key === 'Enter' || event.key === ' ' || event.key === 'ArrowDown' ||
      (MENU.vertical && event.key === 'ArrowRight');
    if (opens) {
      event.preventDefault();
      cancelClose();
      menu.hoverOpened = false;
      focusItem(openFirstLevel(name), 0);
    } else if (event.key === 'Escape') {
      closeAll();
    }
  }

  // A tap or a click toggles the list; a click right after the mouse opened the list by
  // resting on the entry leaves it open.
  function onEntryClick(event) {
    const entry = event.currentTarget;
    const isOpen = menu.open.length > 0 && menu.open[0].owner === entry;
    if (isOpen && menu.hoverOpened) {
      menu.hoverOpened = false;
      return;
    }
    cancelClose();
    if (isOpen) closeAll();
    else {
      menu.hoverOpened = false;
      openFirstLevel(entry.id.slice(3));
    }
  }

  function isInMenu(node) {
    return !!(node && node.closest && node.closest('.cMenuList, [id^="ID_elMenu"]'));
  }

  function initMenu() {
    for (const entry of doc.querySelectorAll('[id^="ID_elMenu"]')) {
      entry.tabIndex = 0;
      entry.setAttribute('role', 'button');
      entry.setAttribute('aria-haspopup', 'menu');
      entry.setAttribute('aria-expanded', 'false');
      entry.addEventListener('click', onEntryClick);
      entry.addEventListener('keydown', onEntryKey);
    }
    for (const entry of doc.querySelectorAll('[id^="ID_elPage"]')) {
      entry.tabIndex = 0;
      entry.setAttribute('role', 'link');
      entry.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          entry.click();
        }
      });
    }
    // Which kind of pointer comes next: a tap also sends mouse events, which must not open
    // a list that the tap's click then closes again.
    const notePointer = (event) => { menu.pointerType = event.pointerType || 'mouse'; };
    doc.addEventListener('pointerover', notePointer, true);
    doc.addEventListener('pointerdown', notePointer, true);
    doc.addEventListener('click', (event) => { if (!isInMenu(event.target)) closeAll(); });
    doc.addEventListener('focusin', (event) => { if (menu.open.length && !isInMenu(event.target)) closeAll(); });
    doc.addEventListener('keydown', (event) => { if (event.key === 'Escape') closeAll(); });
    // Phones resize the window while scrolling; only a change of width moves the menu.
    let width = window.innerWidth;
    window.addEventListener('resize', () => {
      if (window.innerWidth !== width) closeAll();
      width = window.innerWidth;
    });
    window.addEventListener('pageshow', closeAll);
  }

  window.chgPageStl = function (state, n) {
    const entry = doc.getElementById('ID_elPage' + n);
    if (!entry) return;
    if (Number(state) === 1) {
      entry.classList.add('cMenuOver');
      if (!isTouch() && menu.open.length) closeAll();
    } else {
      entry.classList.remove('cMenuOver');
    }
  };

  window.popUp = function (name) {
    cancelClose();
    const entry = firstLevelEntry(name);
    if (!entry || isTouch()) return; // a tap opens the list through its click
    const wasOpen = menu.open.length > 0 && menu.open[0].owner === entry;
    if (openFirstLevel(String(name))) {
      if (!wasOpen) menu.hoverOpened = true;
    } else {
      entry.classList.add('cMenuOver'); // a level without entries still answers the mouse
    }
  };

  window.popDown = function (name) {
    const entry = firstLevelEntry(name);
    if (entry && !(menu.open.length && menu.open[0].owner === entry)) entry.classList.remove('cMenuOver');
    scheduleClose();
  };

  // ---------------------------------------------------------------------------------------
  // Tool-tips

  // Sizes 0 to 6 are the seven font sizes of HTML, 1 to 7.
  const TIP_SIZES = ['x-small', 'small', 'medium', 'large', 'x-large', 'xx-large', 'xxx-large'];
  const tip = { shown: false, x: 0, y: 0, anchor: null };

  function tipElement() {
    let el = doc.getElementById('vaToolTip');
    if (!el && doc.body) {
      el = doc.createElement('div');
      el.id = 'vaToolTip';
    }
    if (el) {
      moveToBody(el); // measured from the document, wherever the page put it
      el.style.position = 'absolute';
      el.style.zIndex = '2000';
    }
    return el;
  }

  function placeTip() {
    const el = doc.getElementById('vaToolTip');
    if (!el || !tip.shown) return;
    let x = tip.x + 14;
    let y = tip.y + 20;
    if (tip.anchor) {
      const r = tip.anchor.getBoundingClientRect();
      x = r.left;
      y = r.bottom + 6;
    }
    const room = doc.documentElement.clientWidth || window.innerWidth;
    if (x + el.offsetWidth > room - 4) x = Math.max(4, room - 4 - el.offsetWidth);
    if (y + el.offsetHeight > window.innerHeight - 4) y = Math.max(4, tip.y - el.offsetHeight - 10);
    placeAt(el, x, y);
  }

  window.ViewTip = function (text, background, textColour, borderColour, size, fade) {
    const el = tipElement();
    if (!el) return;
    const event = window.event;
    tip.anchor = null;
    if (event && typeof event.clientX === 'number' && (event.clientX || event.clientY)) {
      tip.x = event.clientX;
      tip.y = event.clientY;
    } else if (event && event.target && event.target.getBoundingClientRect) {
      tip.anchor = event.target; // shown by the keyboard: below the link
    }
    el.innerHTML = String(text);
    const s = el.style;
    s.background = background || '#FFFFE1';
    s.color = textColour || '#000000';
    s.border = '1px solid ' + (borderColour || '#000000');
    s.fontSize = TIP_SIZES[Math.min(6, Math.max(0, Math.round(Number(size) || 0)))];
    s.fontFamily = 'system-ui, -apple-system, "Segoe UI", Roboto, Helvetica, Arial, sans-serif';
    s.lineHeight = '1.35';
    s.padding = '5px 9px';
    s.borderRadius = '5px';
    s.boxShadow = '0 4px 14px rgba(0, 0, 0, .18)';
    s.maxWidth = '320px';
    s.width = 'max-content';
    s.whiteSpace = 'normal';
    s.visibility = 'visible';
    tip.shown = true;
    placeTip();
    if (Number(fade) === 1) {
      s.transition = 'none';
      s.opacity = '0';
      void el.offsetWidth;
      s.transition = 'opacity .3s ease';
    } else {
      s.transition = 'none';
    }
    s.opacity = '1';
  };

  window.HideTip = function () {
    const el = doc.getElementById('vaToolTip');
    tip.shown = false;
    tip.anchor = null;
    if (!el) return;
    el.style.transition = 'none';
    el.style.opacity = '0';
    el.style.visibility = 'hidden';
  };

  function followPointer(event) {
    tip.x = event.clientX;
    tip.y = event.clientY;
    if (tip.shown && !tip.anchor) placeTip();
  }

  // Links that show a tool-tip under the mouse show it to the keyboard too.
  function initTips() {
    const el = doc.getElementById('vaToolTip');
    if (el) el.style.visibility = 'hidden';
    doc.addEventListener('mousemove', followPointer, { passive: true });
    for (const link of doc.querySelectorAll('[onmouseover*="ViewTip"]')) {
      link.addEventListener('focus', () => link.dispatchEvent(new FocusEvent('mouseover')));
      link.addEventListener('blur', () => window.HideTip());
    }
  }

  // ---------------------------------------------------------------------------------------
  // Pop-up windows

  window.popUpWin = function (address, width, height, scrollbars) {
    const screenWidth = screen.availWidth || window.innerWidth;
    const screenHeight = screen.availHeight || window.innerHeight;
    let w = Math.round(Number(width));
    let h = Math.round(Number(height));
    let left = 0;
    let top = 0;
    if (w === -1 || h === -1 || !(w > 0) || !(h > 0)) {
      w = screenWidth;
      h = screenHeight;
    } else {
      left = Math.max(0, Math.round((screenWidth - w) / 2));
      top = Math.max(0, Math.round((screenHeight - h) / 2));
    }
    const scroll = String(scrollbars === undefined ? 'yes' : scrollbars).toLowerCase() === 'no' ? 'no' : 'yes';
    const features = `width=${w},height=${h},left=${left},top=${top},scrollbars=${scroll},resizable=yes`;
    const opened = window.open(String(address), '_blank', features);
    if (opened) {
      try { opened.focus(); } catch (e) { /* another origin: nothing to do */ }
    }
    // Nothing is returned: a "javascript:" link whose value is a text would replace the page.
  };

  // ---------------------------------------------------------------------------------------
  // Reveals: the shapes of the transitions, for the page and for the slide show.
  //
  // A reveal is made for a box of w x h pixels and gives, for a progress p from 0 to 1, the
  // part of the box already showing the new content: { d, evenodd }, an SVG path for
  // clip-path: path(). Paths are built only of absolute moves followed by relative lines and
  // arcs, so that moving a path to another origin is moving its "M" points.

  function rect(x, y, w, h) {
    if (!(w > 0) || !(h > 0)) return '';
    return `M${x.toFixed(1)} ${y.toFixed(1)}h${w.toFixed(1)}v${h.toFixed(1)}h${(-w).toFixed(1)}z`;
  }

  function circle(cx, cy, r) {
    if (!(r > 0)) return '';
    const radius = r.toFixed(1);
    const d = (2 * r).toFixed(1);
    return `M${(cx - r).toFixed(1)} ${cy.toFixed(1)}a${radius} ${radius} 0 1 0 ${d} 0` +
      `a${radius} ${radius} 0 1 0 -${d} 0z`;
  }

  function moved(d, x, y) {
    if (!x && !y) return d;
    return d.replace(/M(-?[\d.]+) (-?[\d.]+)/g,
      (m, mx, my) => `M${(Number(mx) + x).toFixed(1)} ${(Number(my) + y).toFixed(1)}`);
  }

  function shuffled(count) {
    const order = Array.from({ length: count }, (_, i) => i);
    for (let i = count - 1; i > 0; i--) {
      const j = Math.floor(Math.random() * (i + 1));
      [order[i], order[j]] = [order[j], order[i]];
    }
    return order;
  }

  // Cells of a grid shown in a random order, merged into runs along the rows.
  function randomCells(w, h, columns, rows) {
    const order = shuffled(columns * rows);
    const cw = w / columns;
    const ch = h / rows;
    return (p) => {
      const shown = new Uint8Array(columns * rows);
      const count = Math.floor(p * order.length);
      for (let i = 0; i < count; i++) shown[order[i]] = 1;
      let d = '';
      for (let r = 0; r < rows; r++) {
        for (let c = 0; c < columns; c++) {
          if (!shown[r * columns + c]) continue;
          let end = c;
          while (end + 1 < columns && shown[r * columns + end + 1]) end++;
          d += rect(c * cw, r * ch, (end - c + 1) * cw + 0.5, ch + 0.5);
          c = end;
        }
      }
      return { d };
    };
  }

  // A diagonal front in steps of one cell per row, from the corner at the right (fromRight)
  // or left, and at the bottom (fromBottom) or top.
  function strips(w, h, fromRight, fromBottom) {
    const size = Math.max(w, h) / 16;
    const rows = Math.ceil(h / size);
    const columns = Math.ceil(w / size);
    return (p) => {
      const front = p * (rows + columns);
      let d = '';
      for (let r = 0; r < rows; r++) {
        const behind = fromBottom ? rows - 1 - r : r;
        const width = Math.min(w, Math.max(0, (front - behind) * size));
        d += rect(fromRight ? w - width : 0, r * size, width, size + 0.5);
      }
      return { d };
    };
  }

  function blinds(w, h, vertical) {
    const bands = 10;
    return (p) => {
      let d = '';
      for (let i = 0; i < bands; i++) {
        d += vertical ? rect(i * w / bands, 0, p * w / bands + 0.5, h)
          : rect(0, i * h / bands, w, p * h / bands + 0.5);
      }
      return { d };
    };
  }

  // Squares of alternate rows (or columns) wipe in one after the other across (or down).
  function checkerboard(w, h, across) {
    const cell = Math.max(w, h) / 16;
    const length = across ? w : h;
    const lines = Math.ceil((across ? h : w) / cell);
    const periods = Math.ceil(length / (2 * cell)) + 1;
    return (p) => {
      let d = '';
      for (let line = 0; line < lines; line++) {
        const shift = line % 2 ? cell : 0;
        for (let k = -1; k < periods; k++) {
          const start = k * 2 * cell + shift;
          const from = Math.max(0, start);
          const to = Math.min(length, start + p * 2 * cell);
          if (to <= from) continue;
          d += across ? rect(from, line * cell, to - from, cell + 0.5)
            : rect(line * cell, from, cell + 0.5, to - from);
        }
      }
      return { d };
    };
  }

  const REVEALS = {
    boxIn: (w, h) => (p) => ({
      evenodd: true,
      d: rect(0, 0, w, h) + rect(p * w / 2, p * h / 2, (1 - p) * w, (1 - p) * h)
    }),
    boxOut: (w, h) => (p) => ({ d: rect((1 - p) * w / 2, (1 - p) * h / 2, p * w, p * h) }),
    circleIn: (w, h) => (p) => ({
      evenodd: true,
      d: rect(0, 0, w, h) + circle(w / 2, h / 2, (1 - p) * Math.hypot(w, h) / 2)
    }),
    circleOut: (w, h) => (p) => ({ d: circle(w / 2, h / 2, p * Math.hypot(w, h) / 2) }),
    wipeUp: (w, h) => (p) => ({ d: rect(0, (1 - p) * h, w, p * h) }),
    wipeDown: (w, h) => (p) => ({ d: rect(0, 0, w, p * h) }),
    wipeRight: (w, h) => (p) => ({ d: rect(0, 0, p * w, h) }),
    wipeLeft: (w, h) => (p) => ({ d: rect((1 - p) * w, 0, p * w, h) }),
    blindsVertical: (w, h) => blinds(w, h, true),
    blindsHorizontal: (w, h) => blinds(w, h, false),
    checkerAcross: (w, h) => checkerboard(w, h, true),
    checkerDown: (w, h) => checkerboard(w, h, false),
    dissolve: (w, h) => {
      const size = Math.max(w, h) / 40;
      return randomCells(w, h, Math.ceil(w / size), Math.ceil(h / size));
    },
    splitVerticalIn: (w, h) => (p) => ({ d: rect(0, 0, p * w / 2, h) + rect(w - p * w / 2, 0, p * w / 2, h) }),
    splitVerticalOut: (w, h) => (p) => ({ d: rect((1 - p) * w / 2, 0, p * w, h) }),
    splitHorizontalIn: (w, h) => (p) => ({ d: rect(0, 0, w, p * h / 2) + rect(0, h - p * h / 2, w, p * h / 2) }),
    splitHorizontalOut: (w, h) => (p) => ({ d: rect(0, (1 - p) * h / 2, w, p * h) }),
    stripsLeftDown: (w, h) => strips(w, h, true, false),
    stripsLeftUp: (w, h) => strips(w, h, true, true),
    stripsRightDown: (w, h) => strips(w, h, false, false),
    stripsRightUp: (w, h) => strips(w, h, false, true),
    barsHorizontal: (w, h) => randomCells(w, h, 1, Math.ceil(h / 4)),
    barsVertical: (w, h) => randomCells(w, h, Math.ceil(w / 4), 1)
  };

  const canClip = !!(window.CSS && CSS.supports && CSS.supports('clip-path', 'path("M0 0h1v1z")'));

  function ease(p) {
    return p < 0.5 ? 2 * p * p : 1 - Math.pow(-2 * p + 2, 2) / 2;
  }

  // Plays an effect ("fade" or the name of a reveal) on an element over some seconds. box()
  // gives the part of the element that shows it, { x, y, w, h } in the element's own
  // coordinates, asked at every frame. The first frame is drawn at once; done runs at the
  // end. Returns a function that ends the effect at once.
  function playEffect(el, effect, seconds, box, done) {
    const reveals = canClip && REVEALS[effect];
    let shape = null;
    let shapeSize = '';
    const draw = (p) => {
      if (!reveals) {
        el.style.opacity = String(ease(p));
        return;
      }
      const b = box();
      if (shapeSize !== b.w + 'x' + b.h) {
        shape = REVEALS[effect](b.w, b.h);
        shapeSize = b.w + 'x' + b.h;
      }
      const frame = shape(ease(p));
      el.style.clipPath = `path(${frame.evenodd ? 'evenodd, ' : ''}"${moved(frame.d, b.x, b.y) || 'M0 0'}")`;
    };
    let finished = false;
    const finish = () => {
      if (finished) return;
      finished = true;
      el.style.clipPath = '';
      el.style.opacity = '';
      if (done) done();
    };
    const duration = Math.max(0, seconds) * 1000;
    if (duration === 0) {
      finish();
      return finish;
    }
    let start = 0;
    const step = (now) => {
      if (finished) return;
      if (!start) start = now;
      const p = Math.min(1, (now - start) / duration);
      if (p < 1) {
        draw(p);
        requestAnimationFrame(step);
      } else {
        finish();
      }
    };
    draw(0);
    requestAnimationFrame(step);
    // Pages kept in the background draw no frames; they must not stay hidden.
    setTimeout(finish, duration + 3000);
    return finish;
  }

  // ---------------------------------------------------------------------------------------
  // Page-Enter transitions: META http-equiv="Page-Enter" with blendTrans(Duration=d) or
  // revealTrans(Duration=d,Transition=t), t from 0 to 23.

  const PAGE_REVEALS = [
    'boxIn', 'boxOut', 'circleIn', 'circleOut', 'wipeUp', 'wipeDown', 'wipeRight', 'wipeLeft',
    'blindsVertical', 'blindsHorizontal', 'checkerAcross', 'checkerDown', 'dissolve',
    'splitVerticalIn', 'splitVerticalOut', 'splitHorizontalIn', 'splitHorizontalOut',
    'stripsLeftDown', 'stripsLeftUp', 'stripsRightDown', 'stripsRightUp',
    'barsHorizontal', 'barsVertical'
  ];

  function filterParameters(text) {
    const parameters = {};
    for (const [, name, value] of String(text).matchAll(/(\w+)\s*=\s*([^,)]*)/g)) {
      parameters[name.toLowerCase()] = value.trim();
    }
    return parameters;
  }

  function pageEnterEffect() {
    const meta = doc.querySelector('meta[http-equiv="page-enter" i]');
    if (!meta) return null;
    const found = /^\s*(blendTrans|revealTrans)\s*\(([^)]*)\)/i.exec(meta.getAttribute('content') || '');
    if (!found) return null;
    const parameters = filterParameters(found[2]);
    const seconds = parseFloat(parameters.duration);
    if (!(seconds > 0)) return null;
    if (found[1].toLowerCase() === 'blendtrans') return { effect: 'fade', seconds };
    let transition = Math.round(Number(parameters.transition));
    if (!(transition >= 0 && transition <= 23)) return null;
    if (transition === 23) transition = Math.floor(Math.random() * 23);
    return { effect: PAGE_REVEALS[transition], seconds };
  }

  // The visible part of the page in the coordinates of the root element.
  function viewportBox() {
    const r = doc.documentElement.getBoundingClientRect();
    return { x: -r.left, y: -r.top, w: window.innerWidth, h: window.innerHeight };
  }

  // The first frame is drawn while the head is read, so the page does not show before it
  // enters; the effect runs once the document is parsed.
  function startPageEnter() {
    let entering;
    try {
      entering = pageEnterEffect();
      if (!entering || (window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches)) return;
    } catch (e) {
      return;
    }
    const root = doc.documentElement;
    let stop = null;
    const hideUntilParsed = entering.effect === 'fade' || !canClip
      ? () => { root.style.opacity = '0'; }
      : () => { root.style.clipPath = 'inset(50%)'; };
    hideUntilParsed();
    const safety = setTimeout(() => { root.style.opacity = ''; root.style.clipPath = ''; }, 10000);
    whenParsed(() => {
      clearTimeout(safety);
      root.style.opacity = '';
      root.style.clipPath = '';
      stop = playEffect(root, entering.effect, entering.seconds, viewportBox);
    });
    window.addEventListener('pagehide', () => { if (stop) stop(); });
  }

  // ---------------------------------------------------------------------------------------
  // Slide show: the visible picture inside "div_Main" shows in turn the hidden pictures
  // "img_1" to "img_<count>".
  //
  // A change plays the transition named by the filter in the style of the area,
  // "progid:DXImageTransform.Microsoft.<Name>(<name>=<value>,...)". The visible picture takes
  // the new picture at once; for the time of the change two layers the size of the area are
  // laid over it: "before", the area as it was, and "after", the area as it is now, above it.
  // Both are opaque, in the colour the area stands on, so that a transition changes the
  // whole area, as the filters did. A transition draws the change at a progress p from 0 to 1
  // on these layers: by clipping "after" to a shape (clip-path: path()), by a mask, by moving
  // or stretching the layers, or by erasing "before", drawn on a canvas, a piece at a time.

  const SLIDE_SECONDS = 1; // the filters' own duration when they name none

  function num(value, fallback) {
    const n = parseFloat(value);
    return Number.isFinite(n) ? n : fallback;
  }

  function countOf(value, fallback) {
    return Math.max(1, Math.min(100, Math.round(num(value, fallback))));
  }

  function fixed(n) {
    return n.toFixed(1);
  }

  // A closed polygon through points [x, y]: an absolute move, then relative lines.
  function polygon(points) {
    if (points.length < 3) return '';
    let d = `M${fixed(points[0][0])} ${fixed(points[0][1])}`;
    for (let i = 1; i < points.length; i++) {
      d += `l${fixed(points[i][0] - points[i - 1][0])} ${fixed(points[i][1] - points[i - 1][1])}`;
    }
    return d + 'z';
  }

  // The sector of a circle of radius r around (cx, cy) from the angle a0 to a1 (degrees,
  // clockwise from the x axis), as a polygon whose sides are short enough that r well beyond
  // the area leaves no gap inside it.
  function sector(cx, cy, r, a0, a1) {
    if (!(a1 > a0)) return '';
    const points = [[cx, cy]];
    const steps = Math.max(1, Math.ceil((a1 - a0) / 15));
    for (let i = 0; i <= steps; i++) {
      const a = (a0 + (a1 - a0) * i / steps) * Math.PI / 180;
      points.push([cx + r * Math.cos(a), cy + r * Math.sin(a)]);
    }
    return polygon(points);
  }

  // A shape given in units of the half-width and half-height of the area around its centre.
  function centred(w, h, points) {
    return polygon(points.map(([u, v]) => [w / 2 + u * w / 2, h / 2 + v * h / 2]));
  }

  // A plus sign whose arms are 2a wide and reach b from the centre (a < b).
  function plusPoints(a, b) {
    return [[-a, -b], [a, -b], [a, -a], [b, -a], [b, a], [a, a], [a, b], [-a, b], [-a, a], [-b, a], [-b, -a],
      [-a, -a]];
  }

  // Shapes of the iris, grown by s from 0 (nothing) to 1 (the whole area).
  const IRIS_SHAPES = {
    square: (w, h) => (s) => rect((1 - s) * w / 2, (1 - s) * h / 2, s * w, s * h),
    circle: (w, h) => (s) => circle(w / 2, h / 2, s * Math.hypot(w, h) / 2),
    diamond: (w, h) => (s) => centred(w, h, [[0, -2 * s], [2 * s, 0], [0, 2 * s], [-2 * s, 0]]),
    plus: (w, h) => (s) => (s > 0 ? centred(w, h, plusPoints(s, 2 * s)) : ''),
    // The plus turned by 45 degrees, its arms towards the corners; at s = 1 every point of the
    // area is within 0.71 of one diagonal and 1.42 from the centre along it.
    cross: (w, h) => (s) => (s > 0
      ? centred(w, h, plusPoints(0.75 * s, 1.5 * s).map(([r, q]) => [(r - q) / Math.SQRT2, (r + q) / Math.SQRT2]))
      : ''),
    // A five-pointed star, point up, whose inner corners reach the corners of the area at s = 1.
    star: (w, h) => {
      const inner = Math.cos(72 * Math.PI / 180) / Math.cos(36 * Math.PI / 180);
      const reach = Math.hypot(w, h) / 2 / inner * 1.02;
      return (s) => {
        if (!(s > 0)) return '';
        const points = [];
        for (let i = 0; i < 10; i++) {
          const r = s * reach * (i % 2 ? inner : 1);
          const a = (-90 + i * 36) * Math.PI / 180;
          points.push([w / 2 + r * Math.cos(a), h / 2 + r * Math.sin(a)]);
        }
        return polygon(points);
      };
    }
  };

  // Cells of a grid of columns x rows, revealed one after the other in a given order.
  function cellsInOrder(w, h, columns, rows, order) {
    const cw = w / columns;
    const ch = h / rows;
    return (p) => {
      let d = '';
      const shown = Math.floor(p * order.length + 1e-9);
      for (let i = 0; i < shown; i++) {
        const cell = order[i];
        d += rect((cell % columns) * cw, Math.floor(cell / columns) * ch, cw + 0.5, ch + 0.5);
      }
      return d;
    };
  }

  // From the top left corner round the edges clockwise, towards the centre.
  function spiralOrder(columns, rows) {
    const order = [];
    let [top, bottom, left, right] = [0, rows - 1, 0, columns - 1];
    while (top <= bottom && left <= right) {
      for (let c = left; c <= right; c++) order.push(top * columns + c);
      for (let r = top + 1; r <= bottom; r++) order.push(r * columns + right);
      if (top < bottom) for (let c = right - 1; c >= left; c--) order.push(bottom * columns + c);
      if (left < right) for (let r = bottom - 1; r > top; r--) order.push(r * columns + left);
      top++;
      bottom--;
      left++;
      right--;
    }
    return order;
  }

  // Row by row from the top, left to right, then right to left.
  function zigzagOrder(columns, rows) {
    const order = [];
    for (let r = 0; r < rows; r++) {
      for (let i = 0; i < columns; i++) order.push(r * columns + (r % 2 ? columns - 1 - i : i));
    }
    return order;
  }

  // Bands across the area (down, up) or along it (right, left), each opening the same way.
  function blindsShape(w, h, bands, direction) {
    const along = direction === 'left' || direction === 'right';
    const backwards = direction === 'up' || direction === 'left';
    const size = (along ? w : h) / bands;
    return (p) => {
      let d = '';
      const open = p * size;
      for (let i = 0; i < bands; i++) {
        const from = i * size + (backwards ? size - open : 0);
        d += along ? rect(from, 0, open + 0.5, h) : rect(0, from, w, open + 0.5);
      }
      return d;
    };
  }

  // Squares of squaresX x squaresY, every other one offset by a square along the direction,
  // each wiping in the direction: the first half of the time shows half the squares, like the
  // dark ones of a board, the second half the others.
  function checkerboardShape(w, h, direction, squaresX, squaresY) {
    const across = direction === 'left' || direction === 'right';
    const backwards = direction === 'left' || direction === 'up';
    const length = across ? w : h;
    const lines = across ? squaresY : squaresX;
    const cell = length / (across ? squaresX : squaresY);
    const thickness = (across ? h : w) / lines;
    return (p) => {
      let d = '';
      for (let line = 0; line < lines; line++) {
        for (let start = line % 2 ? -cell : 0; start < length; start += 2 * cell) {
          let from = Math.max(0, start);
          let to = Math.min(length, start + p * 2 * cell);
          if (to <= from) continue;
          if (backwards) [from, to] = [length - to, length - from];
          d += across ? rect(from, line * thickness, to - from + 0.5, thickness + 0.5)
            : rect(line * thickness, from, thickness + 0.5, to - from + 0.5);
        }
      }
      return d;
    };
  }

  function barnShape(w, h, vertical, inwards) {
    return (p) => {
      if (vertical) {
        return inwards ? rect(0, 0, p * w / 2, h) + rect(w - p * w / 2, 0, p * w / 2, h)
          : rect((1 - p) * w / 2, 0, p * w, h);
      }
      return inwards ? rect(0, 0, w, p * h / 2) + rect(0, h - p * h / 2, w, p * h / 2)
        : rect(0, (1 - p) * h / 2, w, p * h);
    };
  }

  // A transition that shows "after" inside a shape: shape(p) gives the path of the part
  // showing the new area; with `inwards` the old area shrinks into the shape instead.
  function revealed(w, h, shape, inwards) {
    return {
      clips: true,
      draw(p, layers) {
        const d = inwards ? rect(0, 0, w, h) + shape(1 - p) : shape(p);
        layers.after.style.clipPath = `path(${inwards ? 'evenodd, ' : ''}"${d || 'M0 0'}")`;
      }
    };
  }

  const fading = {
    draw(p, layers) {
      layers.after.style.opacity = String(p);
    }
  };

  const canMask = !!(window.CSS && CSS.supports &&
    (CSS.supports('mask-image', 'linear-gradient(#000, transparent)') ||
      CSS.supports('-webkit-mask-image', 'linear-gradient(#000, transparent)')));

  // A soft edge, `size` of the length of the area wide, crosses it.
  function gradientWipe(w, h, size, vertical, reverse) {
    if (!canMask) {
      return revealed(w, h, (p) => (vertical ? rect(0, reverse ? (1 - p) * h : 0, w, p * h)
        : rect(reverse ? (1 - p) * w : 0, 0, p * w, h)));
    }
    const towards = vertical ? (reverse ? 'top' : 'bottom') : (reverse ? 'left' : 'right');
    return {
      draw(p, layers) {
        const edge = p * (1 + size);
        const mask = `linear-gradient(to ${towards}, #000 ${fixed((edge - size) * 100)}%, ` +
          `transparent ${fixed(edge * 100)}%)`;
        layers.after.style.webkitMaskImage = mask;
        layers.after.style.maskImage = mask;
      }
    };
  }

  // Moves: move(p) gives the transform of each layer ("before", "after"), their origins
  // (`origins`, left, center or right), whether "before" is drawn above "after"
  // (`beforeOnTop`) and whether either is not drawn at all (`hideBefore`, `hideAfter`).
  function moving(move) {
    return {
      eased: true,
      draw(p, layers) {
        const place = move(p);
        const origins = place.origins || ['center', 'center'];
        layers.before.style.transformOrigin = `${origins[0]} center`;
        layers.after.style.transformOrigin = `${origins[1]} center`;
        layers.before.style.transform = place.before || '';
        layers.after.style.transform = place.after || '';
        layers.before.style.zIndex = place.beforeOnTop ? '2' : '';
        layers.before.style.visibility = place.hideBefore ? 'hidden' : '';
        layers.after.style.visibility = place.hideAfter ? 'hidden' : '';
      }
    };
  }

  function slideMove(w, style) {
    if (style === 'hide') return (p) => ({ before: `translateX(${fixed(-p * w)}px)`, beforeOnTop: true });
    if (style === 'swap') {
      // The two areas part, half the width each way, and meet again in the other order.
      return (p) => {
        const apart = Math.sin(Math.PI * p) * w / 2;
        return {
          before: `translateX(${fixed(-apart)}px)`, after: `translateX(${fixed(apart)}px)`, beforeOnTop: p < 0.5
        };
      };
    }
    return (p) => ({ before: `translateX(${fixed(-p * w)}px)`, after: `translateX(${fixed((1 - p) * w)}px)` });
  }

  function stretchMove(style) {
    const squeeze = (s) => `scaleX(${Math.max(0.0001, s).toFixed(4)})`;
    if (style === 'push') return (p) => ({ before: squeeze(1 - p), after: squeeze(p), origins: ['right', 'left'] });
    if (style === 'spin') {
      // The old area narrows to a line in the middle and the new one widens from it.
      return (p) => (p < 0.5 ? { before: squeeze(1 - 2 * p), beforeOnTop: true, hideAfter: true }
        : { after: squeeze(2 * p - 1), hideBefore: true });
    }
    return (p) => ({ after: squeeze(p), origins: ['center', 'left'] });
  }

  // Erasing "before", drawn on a canvas, in pieces of pieceWidth x pieceHeight taken in a
  // random order: only the pieces due since the last frame are cleared.
  function erasing(w, h, pieceWidth, pieceHeight) {
    const columns = Math.max(1, Math.ceil(w / pieceWidth));
    const rows = Math.max(1, Math.ceil(h / pieceHeight));
    const total = columns * rows;
    const order = new Uint32Array(total);
    for (let i = 0; i < total; i++) order[i] = i;
    for (let i = total - 1; i > 0; i--) {
      const j = Math.floor(Math.random() * (i + 1));
      const t = order[i];
      order[i] = order[j];
      order[j] = t;
    }
    let cleared = 0;
    return {
      canvas: true,
      draw(p, layers) {
        const context = layers.context;
        const due = Math.min(total, Math.floor(p * total + 1e-9));
        for (; cleared < due; cleared++) {
          const piece = order[cleared];
          const x = (piece % columns) * pieceWidth;
          const y = Math.floor(piece / columns) * pieceHeight;
          context.clearRect(x, y, pieceWidth, pieceHeight);
        }
        layers.before.style.zIndex = '2';
      }
    };
  }

  // The transitions by the filter's name, in lower case, made for an area of w x h pixels
  // from the filter's parameters q (names and values in lower case).
  const SLIDE_TRANSITIONS = {
    barn: (q, w, h) => revealed(w, h, barnShape(w, h, q.orientation !== 'horizontal', q.motion === 'in')),
    blinds: (q, w, h) => revealed(w, h, blindsShape(w, h, countOf(q.bands, 10), q.direction || 'down')),
    checkerboard: (q, w, h) => revealed(w, h,
      checkerboardShape(w, h, q.direction || 'right', countOf(q.squaresx, 12), countOf(q.squaresy, 10))),
    fade: () => fading,
    gradientwipe: (q, w, h) => gradientWipe(w, h, Math.max(0, Math.min(1, num(q.gradientsize, 0.25))),
      q.wipestyle === '1', q.motion === 'reverse'),
    inset: (q, w, h) => revealed(w, h, (p) => rect(0, 0, p * w, p * h)),
    iris: (q, w, h) => revealed(w, h, (IRIS_SHAPES[q.irisstyle] || IRIS_SHAPES.plus)(w, h), q.motion === 'in'),
    radialwipe: (q, w, h) => {
      const r = 2 * Math.hypot(w, h);
      if (q.wipestyle === 'wedge') return revealed(w, h, (p) => sector(w / 2, h / 2, r, -90 - 180 * p, -90 + 180 * p));
      if (q.wipestyle === 'radial') return revealed(w, h, (p) => sector(0, 0, r, 0, 90 * p));
      return revealed(w, h, (p) => sector(w / 2, h / 2, r, -90, -90 + 360 * p));
    },
    wheel: (q, w, h) => {
      const spokes = countOf(q.spokes, 4);
      const r = 2 * Math.hypot(w, h);
      return revealed(w, h, (p) => {
        let d = '';
        for (let i = 0; i < spokes; i++) {
          const from = -90 + i * 360 / spokes;
          d += sector(w / 2, h / 2, r, from, from + p * 360 / spokes);
        }
        return d;
      });
    },
    randombars: (q, w, h) => (q.orientation === 'vertical' ? erasing(w, h, 1, h) : erasing(w, h, w, 1)),
    randomdissolve: (q, w, h) => {
      const piece = Math.max(1, Math.round(Math.max(w, h) / 200));
      return erasing(w, h, piece, piece);
    },
    // The filter's bands split the area into strips moving alternately; one band is drawn.
    slide: (q, w) => moving(slideMove(w, q.slidestyle || 'slide')),
    spiral: (q, w, h) => {
      const [columns, rows] = [countOf(q.gridsizex, 16), countOf(q.gridsizey, 16)];
      return revealed(w, h, cellsInOrder(w, h, columns, rows, spiralOrder(columns, rows)));
    },
    zigzag: (q, w, h) => {
      const [columns, rows] = [countOf(q.gridsizex, 16), countOf(q.gridsizey, 16)];
      return revealed(w, h, cellsInOrder(w, h, columns, rows, zigzagOrder(columns, rows)));
    },
    stretch: (q) => moving(stretchMove(q.stretchstyle || 'spin')),
    strips: (q, w, h) => {
      const motion = q.motion || 'rightdown';
      const strip = strips(w, h, motion.startsWith('left'), motion.endsWith('up'));
      return revealed(w, h, (p) => strip(p).d);
    }
  };

  // The filter of each area, read before its style is first changed: browsers drop the
  // filter from the style attribute when they write the attribute again.
  const areaFilters = new WeakMap();

  function areaFilter(area) {
    if (!areaFilters.has(area)) {
      areaFilters.set(area, /DXImageTransform\.Microsoft\.(\w+)\s*\(([^)]*)\)/i.exec(area.getAttribute('style') || ''));
    }
    return areaFilters.get(area);
  }

  // The transition of the area's filter and its duration; a filter not known fades.
  function slideTransition(area, w, h) {
    const found = areaFilter(area);
    const q = found ? filterParameters(found[2]) : {};
    for (const name of Object.keys(q)) q[name] = q[name].toLowerCase();
    const make = found && SLIDE_TRANSITIONS[found[1].toLowerCase()];
    let transition = make ? make(q, w, h) : fading;
    const reduced = window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches;
    if ((transition.clips && !canClip) || (reduced && transition.eased)) {
      transition = fading;
    }
    const seconds = Math.min(10, Math.max(0.1, num(q.duration, SLIDE_SECONDS)));
    return { transition, seconds, name: found ? found[1] : 'Fade' };
  }

  // The colour the area stands on.
  function backgroundBehind(el) {
    for (; el && el.nodeType === 1; el = el.parentElement) {
      const colour = getComputedStyle(el).backgroundColor;
      if (colour && colour !== 'transparent' && !/rgba\(.*,\s*0\)$/.test(colour)) return colour;
    }
    return '#FFFFFF';
  }

  // Where a picture is drawn inside the area, in the area's coordinates.
  function placeIn(area, picture) {
    const a = area.getBoundingClientRect();
    const r = picture.getBoundingClientRect();
    return { x: r.left - a.left - area.clientLeft, y: r.top - a.top - area.clientTop, w: r.width, h: r.height };
  }

  function layer(tag, w, h, background) {
    const el = doc.createElement(tag);
    Object.assign(el.style, {
      position: 'absolute', left: '0', top: '0', width: w + 'px', height: h + 'px', margin: '0', padding: '0',
      border: '0', overflow: 'hidden', background, zIndex: '1'
    });
    return el;
  }

  function pictureLayer(w, h, background, src, at) {
    const el = layer('div', w, h, background);
    const copy = doc.createElement('img');
    copy.alt = '';
    Object.assign(copy.style, {
      position: 'absolute', left: at.x + 'px', top: at.y + 'px', width: at.w + 'px', height: at.h + 'px',
      margin: '0', padding: '0', border: '0', maxWidth: 'none'
    });
    copy.src = src;
    el.appendChild(copy);
    return el;
  }

  // "before" on a canvas, for the transitions that erase it.
  function canvasLayer(w, h, background, picture, at) {
    const canvas = layer('canvas', w, h, 'transparent');
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(w * ratio));
    canvas.height = Math.max(1, Math.round(h * ratio));
    const context = canvas.getContext && canvas.getContext('2d');
    if (!context) return null;
    context.scale(ratio, ratio);
    context.fillStyle = background;
    context.fillRect(0, 0, w, h);
    try {
      if (picture && picture.complete && picture.naturalWidth) context.drawImage(picture, at.x, at.y, at.w, at.h);
    } catch (e) { /* a picture that cannot be drawn leaves the background */ }
    return { canvas, context };
  }

  const show = { current: 1, timer: 0, playing: false, count: 0, delay: 1, change: null };

  function showPicture(index) {
    const area = doc.getElementById('div_Main');
    const source = doc.getElementById('img_' + index);
    show.current = index;
    if (show.change) show.change(); // the change before ends at once
    if (!area || !source) return;
    areaFilter(area);
    let picture = area.querySelector('img');
    if (!picture) {
      // The first picture could not be made: the area has had no picture until now.
      picture = doc.createElement('img');
      picture.border = 0;
      (area.querySelector('center') || area).appendChild(picture);
    }
    if (getComputedStyle(area).position === 'static') area.style.position = 'relative';
    const w = area.clientWidth;
    const h = area.clientHeight;
    const background = backgroundBehind(area);
    const chosen = slideTransition(area, w, h);
    let transition = chosen.transition;
    const oldPlace = placeIn(area, picture);
    const hadPicture = !!(picture.getAttribute('src') && picture.complete && picture.naturalWidth);

    let before = null;
    let context = null;
    if (transition.canvas) {
      const drawn = canvasLayer(w, h, background, hadPicture ? picture : null, oldPlace);
      if (drawn) ({ canvas: before, context } = drawn);
      else transition = fading;
    }
    if (!before) {
      before = hadPicture ? pictureLayer(w, h, background, picture.src, oldPlace) : layer('div', w, h, background);
    }

    picture.src = source.src;
    picture.width = source.width;
    picture.height = source.height;
    const after = pictureLayer(w, h, background, source.src, placeIn(area, picture));

    const stage = layer('div', w, h, background);
    stage.style.pointerEvents = 'none';
    stage.setAttribute('aria-hidden', 'true');
    stage.dataset.layer = 'stage';
    stage.dataset.transition = chosen.name;
    before.dataset.layer = 'before';
    after.dataset.layer = 'after';
    before.style.zIndex = '';
    after.style.zIndex = '1';
    stage.append(before, after);
    area.appendChild(stage);
    const layers = { before, after, context };
    transition.draw(0, layers);

    let over = false;
    let frame = 0;
    let timer = 0;
    const end = () => {
      if (over) return;
      over = true;
      cancelAnimationFrame(frame);
      clearTimeout(timer);
      stage.remove();
      if (show.change === end) show.change = null;
    };
    show.change = end;
    const run = () => {
      if (over) return;
      const duration = chosen.seconds * 1000;
      let start = -1;
      const step = (now) => {
        if (over) return;
        if (start < 0) start = now;
        const p = Math.min(1, (now - start) / duration);
        if (p >= 1) {
          end();
          return;
        }
        transition.draw(transition.eased ? ease(p) : p, layers);
        frame = requestAnimationFrame(step);
      };
      frame = requestAnimationFrame(step);
      // Pages kept in the background draw no frames; the change must not stay half done.
      timer = setTimeout(end, duration + 3000);
    };
    const copy = after.querySelector('img');
    (copy.decode ? copy.decode() : Promise.resolve()).then(run, run);
  }

  // Moves by step pictures round the show of count pictures. A picture that could not be made
  // has no hidden picture: it is passed over.
  function stepBy(step, count) {
    const total = Math.round(Number(count));
    const by = Math.round(Number(step));
    if (!(total > 0) || !by) return;
    let next = show.current;
    for (let tries = 0; tries < total; tries++) {
      next = ((((next - 1 + by) % total) + total) % total) + 1;
      if (doc.getElementById('img_' + next)) break;
    }
    showPicture(next);
  }

  function startTimer() {
    clearInterval(show.timer);
    show.timer = setInterval(() => stepBy(1, show.count), show.delay * 1000);
  }

  window.doTrans = function (step, count) {
    stepBy(step, count);
    // While playing, a picture chosen by the visitor stays as long as the others.
    if (show.playing) startTimer();
  };

  function playButton() {
    return doc.querySelector('img[name="cmd_Auto"]');
  }

  window.PlayStop = function (count, delay, flag) {
    // The first picture's load event calls with flag 1, and it fires again at every change.
    if (Number(flag) === 1 && show.playing) return;
    const button = playButton();
    if (show.playing) {
      clearInterval(show.timer);
      show.playing = false;
      if (button) {
        button.src = 'images/ss_play.gif';
        button.alt = 'Play';
      }
      return;
    }
    show.count = count;
    show.delay = Math.max(1, Number(delay) || 1);
    show.playing = true;
    startTimer();
    if (button) {
      button.src = 'images/ss_pause.gif';
      button.alt = 'Pause';
    }
  };

  // ---------------------------------------------------------------------------------------
  // Texts

  // A text object's paragraphs are blocks right inside its cell, each run in a FONT with its
  // face and a SPAN with its colour and size in points. The wizard's editor, whose layout gave
  // the cell its height, draws a size in whole pixels, makes each line as tall as its own
  // runs, and draws a superscript or subscript at two thirds of its run's size (whole points,
  // rounded down) without making its line taller. The page does the same, so that the lines
  // break where the editor broke them and none is cut off at the foot of the cell.
  const TEXT_BLOCK = 'td > div:has(> font[face])';
  const TEXT_STYLE = `
${TEXT_BLOCK} { line-height: 0; }
${TEXT_BLOCK} span, ${TEXT_BLOCK} span * { line-height: normal; }
${TEXT_BLOCK} :is(sup, sub) { position: relative; vertical-align: baseline; line-height: 0; }
${TEXT_BLOCK} sup { top: -0.56em; }
${TEXT_BLOCK} sub { top: 0.19em; }
`;

  // What a browser without the face falls back on: the faces of the same widths that the
  // editor draws in their place (the wizard's own font substitutions: Arial, Times New Roman and
  // Courier New as Liberation Sans, Serif and Mono, Verdana as DejaVu Sans), else the face
  // the editor falls back on for a face of that kind (DejaVu Sans, Serif or Sans Mono), then
  // the generic family. The editor draws Tahoma with a copy of its own; a browser without
  // Tahoma takes Arial, the face nearest to it in width.
  const FALLBACKS = [
    [/^arial$/i, '"Liberation Sans", Arimo, sans-serif'],
    [/^times new roman$/i, '"Liberation Serif", Tinos, serif'],
    [/^courier new$/i, '"Liberation Mono", Cousine, monospace'],
    [/^verdana$/i, '"DejaVu Sans", sans-serif'],
    [/^tahoma$/i, 'Arial, "Liberation Sans", sans-serif'],
    [/mono|courier|consol|monaco/i, '"DejaVu Sans Mono", monospace'],
    [/sans/i, '"DejaVu Sans", sans-serif'],
    [/serif|georgia|garamond|times|palatino|antiqua|cambria|constantia|bookman|schoolbook/i, '"DejaVu Serif", serif']
  ];

  function fallbackFamilies(face) {
    const found = FALLBACKS.find(([pattern]) => pattern.test(face.trim()));
    return found ? found[1] : '"DejaVu Sans", sans-serif';
  }

  function withFallbacks(face) {
    return `"${face.replace(/["\\]/g, '\\$&')}", ${fallbackFamilies(face)}`;
  }

  function pointsToPixels(points) {
    return Math.round(points * 4 / 3);
  }

  // The height of a line of the element's font at line-height normal, by font.
  const normalLineHeights = new Map();

  function normalLineHeight(el) {
    const style = getComputedStyle(el);
    const font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    if (!normalLineHeights.has(font)) {
      const probe = doc.createElement('span');
      probe.textContent = 'x';
      probe.style.cssText = 'display: inline-block; position: absolute; visibility: hidden; line-height: normal';
      probe.style.font = font;
      doc.body.appendChild(probe);
      normalLineHeights.set(font, probe.getBoundingClientRect().height);
      probe.remove();
    }
    return normalLineHeights.get(font);
  }

  const SIZED_RUN = 'span[style*="font-size"]';

  // Text the converter leaves outside every run's SPAN (after a paragraph of another
  // alignment, or a change of face alone) keeps the colour and size of the run before it, as
  // in the editor, where a format holds until it is changed. Each stretch of such text gets a
  // SPAN like that run's; `last` is the run met last in reading order.
  function wrapLooseText(container, last) {
    let stretch = [];
    const close = () => {
      if (last && stretch.some((node) => node.nodeType !== Node.TEXT_NODE || node.data.trim() !== '')) {
        const span = doc.createElement('span');
        span.style.color = last.style.color;
        span.style.fontSize = last.style.fontSize;
        stretch[0].before(span);
        span.append(...stretch);
      }
      stretch = [];
    };
    for (const child of [...container.childNodes]) {
      const element = child.nodeType === Node.ELEMENT_NODE ? child : null;
      if (element && element.matches(SIZED_RUN)) {
        close();
        last = element;
      } else if (element && (element.tagName === 'FONT' || element.querySelector(SIZED_RUN))) {
        close();
        last = wrapLooseText(element, last);
      } else if (element || child.nodeType === Node.TEXT_NODE) {
        stretch.push(child);
      }
    }
    close();
    return last;
  }

  function layOutTexts() {
    const style = doc.createElement('style');
    style.textContent = TEXT_STYLE;
    (doc.head || doc.documentElement).appendChild(style);
    for (const cell of new Set([...doc.querySelectorAll(TEXT_BLOCK)].map((block) => block.parentElement))) {
      let last = null;
      for (const block of cell.children) {
        if (block.matches(TEXT_BLOCK) || block.querySelector(SIZED_RUN)) last = wrapLooseText(block, last);
      }
    }
    for (const font of doc.querySelectorAll(`${TEXT_BLOCK} font[face]`)) {
      const face = font.getAttribute('face').trim();
      if (face) font.style.fontFamily = withFallbacks(face);
    }
    // A table's cells name their one face in their own style. Their texts carry a line break
    // wherever the editor ended a line, so they break there and nowhere else, whatever the
    // width of the face the browser falls back on.
    for (const cell of doc.querySelectorAll('div[style*="font-family"]')) {
      const face = cell.style.fontFamily.trim().replace(/^["']|["']$/g, '');
      if (face && !face.includes(',')) cell.style.fontFamily = withFallbacks(face);
      if (/box-sizing/.test(cell.getAttribute('style'))) cell.style.whiteSpace = 'nowrap';
    }
    const cells = new Set();
    for (const span of doc.querySelectorAll(`${TEXT_BLOCK} ${SIZED_RUN}`)) {
      const size = /^\s*(\d+(?:\.\d+)?)pt\s*$/.exec(span.style.fontSize);
      if (!size) continue;
      const points = Math.round(parseFloat(size[1]));
      span.style.fontSize = pointsToPixels(points) + 'px';
      const scripts = pointsToPixels(Math.floor(points * 2 / 3)) + 'px';
      for (const script of span.querySelectorAll('sup, sub')) script.style.fontSize = scripts;
      cells.add(span.closest('td'));
    }
    // A browser rounds a font's ascent, descent and gap each to whole pixels, the editor only
    // their sum, upwards: a line can come out one pixel taller here. Where that would push the
    // last line out of the cell, the lines of that text are drawn a pixel closer.
    for (const cell of cells) {
      const table = cell.closest('table');
      const box = table && table.parentElement;
      if (!box || table.offsetHeight <= box.clientHeight) continue;
      const runs = [...cell.querySelectorAll(`${TEXT_BLOCK} span, ${TEXT_BLOCK} span :not(sup, sub, img)`)];
      const heights = runs.map(normalLineHeight);
      runs.forEach((run, i) => { run.style.lineHeight = Math.max(1, heights[i] - 1) + 'px'; });
    }
  }

  // ---------------------------------------------------------------------------------------
  // Older markup

  const SHADOW = /DXImageTransform\.Microsoft\.Shadow\s*\(([^)]*)\)/i;

  // Shadow(direction=d,color=c,strength=s): a shadow s pixels long towards d degrees
  // (0 up, 90 right, 135 down and right).
  function upgradeShadow(el) {
    const found = SHADOW.exec(el.getAttribute('style') || '');
    if (!found) return;
    const q = filterParameters(found[1]);
    const direction = (Number.isFinite(parseFloat(q.direction)) ? parseFloat(q.direction) : 225) * Math.PI / 180;
    const strength = Number.isFinite(parseFloat(q.strength)) ? parseFloat(q.strength) : 5;
    const colour = q.color || '#000000';
    const dx = Math.round(Math.sin(direction)) * strength;
    const dy = -Math.round(Math.cos(direction)) * strength;
    const style = getComputedStyle(el);
    const isBox = el.tagName === 'IMG' || el.tagName === 'TABLE' || style.backgroundImage !== 'none' ||
      !/^(transparent|rgba\(.*,\s*0\))$/.test(style.backgroundColor);
    if (isBox) el.style.boxShadow = `${dx}px ${dy}px ${strength}px ${colour}`;
    else el.style.filter = `drop-shadow(${dx}px ${dy}px ${strength / 2}px ${colour})`;
  }

  const HAND = /cursor\s*:\s*hand\b/gi;

  // A video or a sound in an EMBED, which today's browsers no longer hand to a player: the
  // VIDEO or AUDIO element that plays the same file, as large, looping and with controls as
  // the EMBED asked. Where the browser refuses to start a sound by itself, a video without
  // controls plays muted, a hidden sound starts with the visitor's first click or key, and
  // any other player shows its controls: nothing is left that cannot be started.
  const VIDEO_FILE = /\.(mp4|m4v|webm|ogv|ogg|mov|mpe?g|avi|wmv|asf)$/i;
  const AUDIO_FILE = /\.(mp3|m4a|aac|wav|oga|opus|flac|wma|mid|midi)$/i;

  function upgradeMedia(embed) {
    const source = (embed.getAttribute('src') || '').replace(/\\/g, '/');
    const file = source.split(/[?#]/)[0];
    const isVideo = VIDEO_FILE.test(file);
    if (!isVideo && !AUDIO_FILE.test(file)) return;
    const flag = (name) => /^(true|yes|1|-1)$/i.test((embed.getAttribute(name) || '').trim());
    const media = doc.createElement(isVideo ? 'video' : 'audio');
    media.src = source;
    for (const side of ['width', 'height']) {
      const pixels = parseInt(embed.getAttribute(side), 10);
      if (pixels > 0) media.style[side] = pixels + 'px';
    }
    media.loop = flag('loop');
    media.controls = flag('showcontrols');
    media.hidden = flag('hidden');
    media.playsInline = true;
    media.preload = 'metadata';
    embed.replaceWith(media);
    if (!flag('autostart')) return;
    media.autoplay = true;
    const started = media.play();
    if (started && started.catch) {
      started.catch(() => {
        if (media.hidden) {
          // A sound in the background starts with the visitor's first click or key.
          const start = () => {
            doc.removeEventListener('pointerdown', start, true);
            doc.removeEventListener('keydown', start, true);
            media.play().catch(() => {});
          };
          doc.addEventListener('pointerdown', start, true);
          doc.addEventListener('keydown', start, true);
        } else if (isVideo && !media.controls) {
          media.muted = true;
          media.play().catch(() => { media.controls = true; });
        } else {
          media.controls = true;
        }
      });
    }
  }

  function upgradeMarkup() {
    for (const el of doc.querySelectorAll('[style]')) {
      const text = el.getAttribute('style');
      if (/Microsoft\.Shadow/i.test(text)) upgradeShadow(el);
      if (HAND.test(text)) el.style.cursor = 'pointer';
      HAND.lastIndex = 0;
    }
    for (const style of doc.querySelectorAll('style')) {
      if (HAND.test(style.textContent)) style.textContent = style.textContent.replace(HAND, 'cursor: pointer');
      HAND.lastIndex = 0;
    }
    // hidden=false on a player meant "show it"; today any hidden attribute hides.
    for (const el of doc.querySelectorAll('embed[hidden]')) {
      if (/^(false|no|0)$/i.test(el.getAttribute('hidden').trim())) el.removeAttribute('hidden');
    }
    for (const el of doc.querySelectorAll('embed[src]')) upgradeMedia(el);
    // Pictures and boxes that act on a click (slide-show buttons, gallery tiles) take the
    // keyboard focus and answer Enter and Space.
    for (const el of doc.querySelectorAll('[onclick]:not(a):not(button):not(input):not([tabindex])')) {
      el.tabIndex = 0;
      el.setAttribute('role', 'button');
      el.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          el.click();
        }
      });
    }
    // The "add to favourites" link of older browsers.
    try {
      if (window.external && typeof window.external.AddFavorite !== 'function') {
        window.external.AddFavorite = function () {
          const key = /Mac/i.test(navigator.platform) ? 'Cmd' : 'Ctrl';
          window.alert(`Press ${key}+D to add this page to your bookmarks.`);
        };
      }
    } catch (e) { /* a browser that keeps the object closed */ }
  }

  // ---------------------------------------------------------------------------------------
  // Names

  // The page's own name: its heading, else the text of the menu entry that leads to it.
  function pageName() {
    const heading = doc.querySelector('.page-title');
    if (heading && heading.textContent.trim()) return heading.textContent.trim();
    const file = decodeURIComponent(location.pathname.split('/').pop() || 'index.html');
    for (const entry of doc.querySelectorAll('.cMenu[onclick]')) {
      if (entry.getAttribute('onclick').includes(`'${file}'`)) return entry.textContent.trim();
    }
    return '';
  }

  // The window's title names the page and the site, so that a bookmark, a tab and a search
  // engine's result tell the pages apart; a picture without a text for those who cannot see
  // it takes its title.
  function nameThings() {
    const site = doc.title.trim();
    const page = pageName();
    if (page && page !== site) doc.title = site ? `${page} \u2013 ${site}` : page;
    for (const picture of doc.querySelectorAll('img:not([alt])')) {
      const title = picture.getAttribute('title');
      if (title && title.trim()) picture.alt = title.trim();
    }
  }

  // ---------------------------------------------------------------------------------------
  // Start

  function whenParsed(run) {
    if (doc.readyState === 'loading') doc.addEventListener('DOMContentLoaded', run, { once: true });
    else run();
  }

  installBaseStyle();
  startPageEnter();
  whenParsed(() => {
    nameThings();
    layOutTexts();
    upgradeMarkup();
    initMenu();
    initTips();
  });
})();
