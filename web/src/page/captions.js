// SPDX-License-Identifier: GPL-3.0-or-later
// Captions that keep within their controls. The controls are measured for the page's own
// font; where the browser refuses it (downloadable fonts off) and shows another, or enlarges
// small text to a minimum size, a caption may no longer fit its box. Such a caption is
// condensed to the box instead of being cut. With the page's own font at its size nothing is
// watched; otherwise the captions are looked at again as soon as their texts change, before
// the browser shows them.
import { OwnLanguage } from '../shared/texts.js';

// How much a caption must shrink across and down to keep within its box: a button's
// centred caption within the button, a frame's clear of the frame's corners by as much on
// the right as on the left, a label's from where it starts to the end of the label's inside.
function Shrink(span) {
  const box = span.parentElement;
  if (box.classList.contains('button'))
    return [box.clientWidth / span.offsetWidth, box.clientHeight / span.offsetHeight];
  if (span.classList.contains('caption'))
    return [(box.clientWidth - 2 * span.offsetLeft) / span.offsetWidth, 1];
  return [(box.clientLeft + box.clientWidth - span.offsetLeft) / span.offsetWidth,
    (box.clientTop + box.clientHeight - span.offsetTop) / span.offsetHeight];
}

function Condense(span) {
  if (span.offsetWidth === 0) return;
  // Measured as the box of its own it becomes when condensed, which is taller than the
  // plain text: measured as that, it would need another look to come out right.
  span.classList.add('condensed');
  const [across, down] = Shrink(span).map((k) => Math.min(1, k));
  const condensed = across < 1 || down < 1;
  span.classList.toggle('condensed', condensed);
  const transform = condensed ? `scale(${across}, ${down})` : '';
  if (span.style.transform !== transform) span.style.transform = transform;
}

// Whether a small caption is drawn larger than its font size says: Chromium computes a minimum
// font size into the size, Firefox only draws it so. Measured against the canvas's text, which
// no minimum concerns.
function Enlarged(small) {
  const probe = document.createElement('span');
  probe.style.cssText = 'position: absolute; visibility: hidden; white-space: pre';
  probe.textContent = 'Quindara Quindara';
  small.appendChild(probe);
  const style = getComputedStyle(probe);
  const ctx = document.createElement('canvas').getContext('2d');
  ctx.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  const enlarged = parseFloat(style.fontSize) !== 11 ||
    probe.offsetWidth > 1.05 * ctx.measureText(probe.textContent).width;
  probe.remove();
  return enlarged;
}

// Whether the captions are shown in another font or size than the one they were laid out for.
// Where downloadable fonts are off, Chromium keeps the page's faces, failed, and Firefox has
// none (check() is then true: nothing to load).
function Substituted(root) {
  const small = root.querySelector('.px11');
  const own = [...document.fonts].some((f) => f.family.includes('Quindara Sans'));
  return !own || !document.fonts.check("11px 'Quindara Sans'") ||
    (small !== null && Enlarged(small));
}

export function Watch(root) {
  // Another language's captions are watched as another font's: they may be longer.
  if (!Substituted(root) && OwnLanguage()) return;
  const condenseAll = () => {
    for (const span of root.querySelectorAll('.text')) Condense(span);
  };
  condenseAll();
  // A new text, or a control shown; not the markers moving, nor a caption condensed here.
  const matters = (r) => r.type !== 'attributes' ||
    !(r.target.classList.contains('shape') || r.target.classList.contains('text'));
  new MutationObserver((records) => {
    if (records.some(matters)) condenseAll();
  }).observe(root, { subtree: true, childList: true, characterData: true, attributes: true,
    attributeFilter: ['style'] });
}
