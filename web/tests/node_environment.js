// SPDX-License-Identifier: GPL-3.0-or-later
// Node's environment for getenv(), which otherwise sees only emscripten's defaults.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  if (typeof process === 'object' && process.env) Object.assign(ENV, process.env);
});
