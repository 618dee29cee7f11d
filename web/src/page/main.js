// SPDX-License-Identifier: GPL-3.0-or-later
// The page's bundle: the browser window on the core, on the page's thread. It is read in the
// page's head, where it starts the engine's worker at once (engine_start.js), and builds the
// page once the body is there. The module, its event queue and the window's canvas run beside
// it, in the engine's worker (worker/): the page sends it its events and is sent what the
// controls show, as operations applied here (updates.js). Nothing here waits for the engine.
'use strict';

// First: it marks the page as one whose scripts run.
import { Lacking, SayLacking } from './requirements.js';
import { Layout } from 'catalogue';
import { page, PlaceOf, Resized } from './controls.js';
import { Pictures, SurfacePictures, SurfaceUrl, WindowImage } from './engine_pictures.js';
import { Launch, StartEngine } from './engine_start.js';
import { Start as StartFit } from './fit.js';
import { Init as InitFullScreen } from './full_screen.js';
import { LastLink } from './lesson/downloads.js';
import { ChoosePageLanguage } from './lesson/language.js';
import { AddressQuery, IsPresetApplied } from './lesson/preset.js';
import { Ask, Post, state } from './link.js';
import { ApplyEarlyNews } from './updates.js';

const lacking = Lacking();
ChoosePageLanguage();
if (lacking.length === 0) Launch();

// The page's one entry for the tests, the benchmark and whoever automates it, on window as
// QuindaraPage: the state the engine last sent (while it runs, at least every quarter of a
// second), a promise of it brought up to date with everything the engine held, a Stop clicked
// in the wait of the given frame, the time at which a frame is drawn, the controls' places,
// the pictures asked of the engine, and the lesson tools' last link, the address's query as the
// module is handed it and whether its preset is applied. Nothing of the page itself goes through it.
window.QuindaraPage = {
  state: state,
  sync: function () { return Ask('sync').then(() => state); },
  stopAtFrame: function (frames) { Post({ type: 'stopAtFrame', frames: frames }); },
  markFrame: function (frames) {
    state.frameMs[frames] = null;
    Post({ type: 'markFrame', frames: frames });
  },
  placeOf: PlaceOf,
  pictures: Pictures,
  surfacePictures: SurfacePictures,
  surfaceUrl: SurfaceUrl,
  windowImage: WindowImage,
  lesson: {
    get link() { return LastLink(); },
    get presetApplied() { return IsPresetApplied(); },
    get query() { return AddressQuery(); }
  }
};

window.addEventListener('beforeunload', function (e) {
  if (!state.running) return;
  e.preventDefault();
  e.returnValue = '';
});

// The engine starts at once; the controls it makes are built once the page's two font faces
// are loaded, in the font they are measured for. A browser may refuse them (downloadable fonts
// off): the page then builds them in the font it shows instead, its captions condensed where
// they would not fit.
function Init() {
  InitFullScreen();
  const windowElement = document.getElementById('Frm');
  page.windowElement = windowElement;
  page.windowSize = { width: windowElement.offsetWidth || Layout.formWidth,
    height: windowElement.offsetHeight || Layout.formHeight };
  StartFit(Resized);
  document.getElementById('restart').addEventListener('click', () => location.reload());
  StartEngine();
  // A hidden page's ticks come once a second.
  document.addEventListener('visibilitychange', () => Post({
    type: 'hidden', hidden: document.visibilityState !== 'visible' }));
  Promise.all([document.fonts.load("11px 'Quindara Sans'"),
    document.fonts.load("700 11px 'Quindara Sans'")])
    .then(() => document.fonts.ready)
    .catch((e) => console.log(`fonts: ${e}; the captions are shown in another font`))
    .then(ApplyEarlyNews);
}

document.addEventListener('DOMContentLoaded',
  lacking.length === 0 ? Init : () => SayLacking(lacking));
