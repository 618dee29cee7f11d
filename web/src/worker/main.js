// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's bundle: run in its worker (page/engine_start.js makes it from this bundle's text
// and the module's), or on the page's thread where no worker can be had. Its one global is
// QuindaraEngine: the module's --js-library imports (port/library.js, port/lesson_library.js)
// are emscripten's own format, compiled into the module's script, and reach the engine only
// through a name of the scope they run in. boot(scope, port) starts the engine on its port
// before the module's script runs.
import { Boot, imports } from './engine.js';

globalThis.QuindaraEngine = Object.assign({ boot: Boot }, imports);
