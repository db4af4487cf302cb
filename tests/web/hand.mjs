// A child's hand on the phone, in design points (768 x 1024, origin bottom-left): the same steps
// become real touch events on the page's canvas (at screen pixels, one move an animation frame)
// and a headless-driver script, so the native driver can be taken to the same place.

import { decodePng } from "../../hosts/web/tools/png.mjs";

export class Hand {
    constructor() {
        this.steps = [];
        this.at = [0, 0];
    }
    tap(x, y) {
        this.steps.push({ tap: [x, y] });
        return this;
    }
    down(x, y) {
        this.steps.push({ down: [x, y] });
        this.at = [x, y];
        return this;
    }
    to(x, y) {
        this.steps.push({ move: [x, y] });
        this.at = [x, y];
        return this;
    }
    // Along a straight line, about `step` units a move.
    glide(x, y, step = 9) {
        const [fx, fy] = this.at;
        const n = Math.max(1, Math.ceil(Math.hypot(x - fx, y - fy) / step));
        for (let i = 1; i <= n; ++i) this.to(fx + ((x - fx) * i) / n, fy + ((y - fy) * i) / n);
        return this;
    }
    // To the circle's right edge, then round it (fourteen moves a turn).
    scrub(cx, cy, radius, moves) {
        this.glide(cx + radius, cy);
        for (let i = 1; i <= moves; ++i) {
            const a = (i * 2 * Math.PI) / 14;
            this.to(cx + radius * Math.cos(a), cy + radius * Math.sin(a));
        }
        return this;
    }
    up() {
        this.steps.push({ up: this.at });
        return this;
    }
    wait(seconds) {
        this.steps.push({ wait: seconds });
        return this;
    }
    shot(name) {
        this.steps.push({ shot: name });
        return this;
    }

    script() {
        const f = (v) => v.toFixed(2);
        return this.steps.map((s) => {
            if (s.tap) return `tap ${f(s.tap[0])} ${f(s.tap[1])}\nframes 1`;
            if (s.down) return `down ${f(s.down[0])} ${f(s.down[1])}\nframes 1`;
            if (s.move) return `move ${f(s.move[0])} ${f(s.move[1])}\nframes 1`;
            if (s.up) return `up ${f(s.up[0])} ${f(s.up[1])}\nframes 1`;
            if (s.wait) return `wait ${s.wait}`;
            return `screenshot ${s.shot}`;
        }).join("\n") + "\n";
    }

    // Plays the steps on the page; `onShot(name)` takes the pictures.
    async play(page, onShot) {
        const rect = await page.evaluate(() => {
            const r = document.getElementById("game").getBoundingClientRect();
            return { left: r.left, top: r.top, width: r.width, height: r.height };
        });
        const screen = ([x, y]) => [rect.left + (x / 768) * rect.width, rect.top + ((1024 - y) / 1024) * rect.height];
        const frame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
        const t = page.touchscreen;
        for (const s of this.steps) {
            if (s.tap) {
                await t.touchStart(...screen(s.tap));
                await frame();
                await t.touchEnd();
                await frame();
            } else if (s.down) {
                await t.touchStart(...screen(s.down));
                await frame();
            } else if (s.move) {
                await t.touchMove(...screen(s.move));
                await frame();
            } else if (s.up) {
                await t.touchEnd();
                await frame();
            } else if (s.wait) {
                await new Promise((r) => setTimeout(r, s.wait * 1000));
            } else if (s.shot) {
                await onShot(s.shot);
            }
        }
    }
}

// Share of pixels whose colour differs by more than `tolerance` (0..255) in any channel; `rows`
// [from, to) as shares of the height limits it to a band.
export function pixelDifference(pngA, pngB, tolerance, rows = [0, 1]) {
    const a = decodePng(pngA), b = decodePng(pngB);
    if (a.width !== b.width || a.height !== b.height) throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
    let off = 0;
    const first = Math.floor(rows[0] * a.height) * a.width * 4, last = Math.floor(rows[1] * a.height) * a.width * 4;
    for (let i = first; i < last; i += 4) {
        const d = Math.max(Math.abs(a.rgba[i] - b.rgba[i]), Math.abs(a.rgba[i + 1] - b.rgba[i + 1]),
                           Math.abs(a.rgba[i + 2] - b.rgba[i + 2]));
        if (d > tolerance) ++off;
    }
    return off / ((last - first) / 4);
}

