// The page shell bleeds the gutters of the first frame's sprite page itself, and the game takes the
// page as finished: its colours must be those of the game's own bleeding, whose definition is
// restated here (each pass, every transparent texel takes the mean colour of the texels of its
// 3 x 3 block, within its rectangle, that are not all zero as the pass began).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { repo } from './fixture.mjs';

// The shell's function, taken from the page as it is served.
function shellFunction(name) {
  const page = readFileSync(join(repo, 'web', 'index.html'), 'utf8');
  const start = page.indexOf(`function ${name}(`);
  assert.ok(start >= 0, `the page shell has no ${name}`);
  let depth = 0;
  for (let at = page.indexOf('{', start); at < page.length; at++) {
    if (page[at] === '{') depth++;
    if (page[at] === '}' && --depth === 0) return (0, eval)(`(${page.slice(start, at + 1)})`);
  }
  throw new Error(`${name} does not end`);
}

function bleedByDefinition(pixels, stride, rectangles, passes) {
  const words = new Uint32Array(pixels.buffer.slice(0));
  for (const [left, top, right, bottom] of rectangles) {
    for (let pass = 0; pass < passes; pass++) {
      const before = words.slice();
      for (let y = top; y < bottom; y++) {
        for (let x = left; x < right; x++) {
          if (before[y * stride + x] >>> 24) continue;
          let r = 0, g = 0, b = 0, count = 0;
          for (let ny = Math.max(top, y - 1); ny <= Math.min(bottom - 1, y + 1); ny++) {
            for (let nx = Math.max(left, x - 1); nx <= Math.min(right - 1, x + 1); nx++) {
              const n = before[ny * stride + nx];
              if (n === 0) continue;
              r += n & 255; g += (n >>> 8) & 255; b += (n >>> 16) & 255; count++;
            }
          }
          if (count) words[y * stride + x] = Math.floor(r / count) | (Math.floor(g / count) << 8) | (Math.floor(b / count) << 16);
        }
      }
    }
  }
  return new Uint8ClampedArray(words.buffer);
}

const bleedPage = shellFunction('bleedPage');

function page(width, height, texels) {
  const pixels = new Uint8ClampedArray(width * height * 4);
  for (const [x, y, rgba] of texels) pixels.set(rgba, (y * width + x) * 4);
  return pixels;
}

test('the shell bleeds a page as the game does', () => {
  // A sprite, a visible black texel (it counts, adding no colour), faint ones, a transparent one
  // with colour, texels on every border; rectangles that share the page, one at its edges, and
  // more passes than the gaps need.
  const texels = [[0, 0, [10, 250, 90, 255]], [16, 10, [255, 255, 255, 3]], [16, 0, [0, 0, 40, 0]],
                  [0, 10, [70, 0, 0, 9]], [12, 5, [0, 0, 0, 255]], [13, 5, [90, 40, 220, 128]]];
  for (let y = 3; y < 7; y++) for (let x = 4; x < 8; x++) texels.push([x, y, [200, 20 * x, 30 * y, 255]]);
  const image = page(17, 11, texels);
  for (const [rectangles, passes] of [[[[0, 0, 17, 11]], 1], [[[0, 0, 17, 11]], 3], [[[0, 0, 17, 11]], 9],
                                      [[[0, 0, 10, 11], [10, 0, 17, 11]], 3], [[[2, 2, 9, 8]], 4]]) {
    assert.deepEqual(bleedPage(image.slice(), 17, rectangles, passes), bleedByDefinition(image, 17, rectangles, passes),
                     `${JSON.stringify(rectangles)}, ${passes} passes`);
  }
});

test('the shell bleeds sparse and dense pages as the game does', () => {
  let seed = 7;
  const random = () => (seed = (seed * 1103515245 + 12345) >>> 0) / 4294967296;
  for (let round = 0; round < 60; round++) {
    const width = 4 + Math.floor(random() * 40), height = 4 + Math.floor(random() * 40);
    const share = random() * 0.4;
    const texels = [];
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        if (random() >= share) continue;
        texels.push([x, y, [random() * 256, random() * 256, random() * 256, random() < 0.2 ? 0 : 1 + random() * 255]]);
      }
    }
    const image = page(width, height, texels);
    const left = Math.floor(random() * width / 2), top = Math.floor(random() * height / 2);
    const rectangles = [[left, top, left + 1 + Math.floor(random() * (width - left)), top + 1 + Math.floor(random() * (height - top))]];
    const passes = 1 + Math.floor(random() * 4);
    assert.deepEqual(bleedPage(image.slice(), width, rectangles, passes), bleedByDefinition(image, width, rectangles, passes),
                     `round ${round}`);
  }
});
