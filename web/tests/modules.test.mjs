// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scripts by where they run: page/ (the page's thread) and worker/ (the engine's
// worker) may import shared/, which imports neither, and neither imports the other; no module
// imports itself round a cycle, and every import names a file that is there.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';

import { kRoot } from './browser.mjs';

const kSources = path.join(kRoot, 'web/src');
const kFolders = ['page', 'worker', 'shared'];
// Who may import whom, by folder.
const kAllowed = { page: ['page', 'shared'], worker: ['worker', 'shared'], shared: ['shared'] };
// The catalogue printed at build time, aliased by the bundler.
const kGenerated = 'catalogue';

function Modules() {
  const files = [];
  const Walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) Walk(full);
      else if (entry.name.endsWith('.js')) files.push(full);
    }
  };
  for (const folder of kFolders) Walk(path.join(kSources, folder));
  return files;
}

// The specifiers a module imports (import ... from '...', import '...').
export function Imports(text) {
  const found = [];
  for (const m of text.matchAll(/^\s*import\s+(?:[^'"]*?\s+from\s+)?['"]([^'"]+)['"]/gms))
    found.push(m[1]);
  return found;
}

function FolderOf(file) { return path.relative(kSources, file).split(path.sep)[0]; }

function Graph() {
  const graph = new Map();
  for (const file of Modules()) {
    const targets = [];
    for (const spec of Imports(fs.readFileSync(file, 'utf8'))) {
      if (spec === kGenerated) continue;
      assert.ok(spec.startsWith('.'), `${file} imports ${spec}, which is not one of the page's`);
      const target = path.resolve(path.dirname(file), spec);
      assert.ok(fs.existsSync(target), `${file} imports ${spec}, which is not there`);
      targets.push(target);
    }
    graph.set(file, targets);
  }
  return graph;
}

describe("the page's modules", () => {
  it('reads the imports of a module', () => {
    assert.deepEqual(Imports("import { A } from './a.js';\nimport {\n  B, C\n} from '../b.js';\n" +
      "import * as D from 'catalogue';\nconst s = 'import x from \"y\"';\n"),
    ['./a.js', '../b.js', 'catalogue']);
  });

  it('import only within their folder and from shared/', () => {
    const graph = Graph();
    assert.ok(graph.size > 0, `no modules under ${kSources}`);
    for (const [file, targets] of graph) {
      for (const target of targets) {
        const from = FolderOf(file), to = FolderOf(target);
        assert.ok(kAllowed[from]?.includes(to),
          `${path.relative(kSources, file)} imports ${path.relative(kSources, target)}`);
      }
    }
  });

  it('import nothing round a cycle', () => {
    const graph = Graph();
    const state = new Map();
    const Visit = (file, trail) => {
      if (state.get(file) === 'done') return;
      assert.notEqual(state.get(file), 'open',
        `a cycle: ${[...trail, file].map((f) => path.relative(kSources, f)).join(' -> ')}`);
      state.set(file, 'open');
      for (const target of graph.get(file) || []) Visit(target, [...trail, file]);
      state.set(file, 'done');
    };
    for (const file of graph.keys()) Visit(file, []);
  });
});
