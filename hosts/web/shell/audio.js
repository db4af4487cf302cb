// Sound in the page. Every sound file is decoded once by the browser (decodeAudioData, at 44.1 kHz)
// as soon as it has arrived; the engine's decoder reads those samples (engine/audio/webaudio).
//
// The output plays on the browser's audio thread, in an AudioWorklet, fed ahead: after every frame
// the page mixes what the worklet will play over the next `lead` seconds and posts it over, so a
// long frame only eats into what is queued instead of breaking the sound up. The lead follows the
// longest recent gap between frames (a slow phone waits longer for a touch's click, and hears no
// gaps). Where there is no worklet (an old browser, or a page served neither from https nor from
// localhost) a ScriptProcessorNode asks the mixer for each buffer on the page's thread, as
// browsers did before worklets. Either way underruns are counted (stats()): the worklet found its
// queue empty, or the browser skipped ScriptProcessor buffers.
//
// Phones let a page sound only after a touch: the audio context is made and resumed on the first
// one, and until it runs (and the worklet is loaded) the engine mixes into its silent output on
// its own clock. A hidden page draws no frames: the worklet is told, and its silence then is no
// underrun.
"use strict";

// The worklet's side, on the audio thread: plays the queued mix, silence when the queue is dry
// (an underrun, unless the page said none is coming), and reports what it played every few
// render quanta. Its source is this function's text (a module of its own would be one more file
// to fetch and keep offline).
function vxAudioFeedWorklet() {
    const kReportQuanta = 8;
    class Feed extends AudioWorkletProcessor {
        constructor() {
            super();
            this.queue = []; // interleaved stereo Float32Arrays
            this.at = 0; // next frame of queue[0]
            this.played = 0; // frames of the mix played
            this.underruns = 0; // times the queue ran dry while the page was feeding it
            this.starved = 0; // silent frames those cost
            this.dry = false;
            this.holding = true; // no mix is coming: before the first, or while the page is hidden
            this.quanta = 0;
            this.port.onmessage = (e) => {
                const m = e.data;
                if (m.samples) {
                    this.queue.push(m.samples);
                    this.holding = false;
                } else if (m.hold) {
                    this.holding = true;
                }
            };
        }
        process(inputs, outputs) {
            const left = outputs[0][0], right = outputs[0][1] || left;
            const n = left.length;
            let i = 0;
            while (i < n && this.queue.length) {
                const q = this.queue[0];
                const take = Math.min(n - i, q.length / 2 - this.at);
                for (let k = 0; k < take; ++k) {
                    left[i + k] = q[2 * (this.at + k)];
                    right[i + k] = q[2 * (this.at + k) + 1];
                }
                i += take;
                this.at += take;
                if (this.at * 2 >= q.length) {
                    this.queue.shift();
                    this.at = 0;
                }
            }
            this.played += i;
            const short = i < n && !this.holding;
            if (i < n) {
                left.fill(0, i);
                right.fill(0, i);
            }
            if (short) {
                if (!this.dry) ++this.underruns;
                this.starved += n - i;
            }
            const report = (short && !this.dry) || ++this.quanta >= kReportQuanta;
            this.dry = short;
            if (report) {
                this.quanta = 0;
                this.port.postMessage({ played: this.played, time: currentTime, underruns: this.underruns,
                                        starved: this.starved });
            }
            return true;
        }
    }
    registerProcessor("vexorial-feed", Feed);
}

const vxAudio = {
    module: null,
    rate: 44100,
    tracks: new Map(), // full path in the page's file system -> { frames, data: interleaved stereo }
    errors: new Map(), // full path -> why the browser could not decode it
    handles: new Map(),
    nextHandle: 1,
    lastError: "",
    context: null,
    mode: "", // how the output plays, once known: "AudioWorklet" or "ScriptProcessor"
    node: null,
    analyser: null,

    isSound(path) {
        return /\.(mp3|m4a|ogg|wav|aac)$/i.test(path);
    },

    // Decodes one file; never rejects (a bad file is remembered with its reason).
    async decode(path, bytes) {
        try {
            const context = new OfflineAudioContext(2, 1, this.rate);
            const copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
            const buffer = await context.decodeAudioData(copy);
            const frames = buffer.length;
            const left = buffer.getChannelData(0);
            const right = buffer.numberOfChannels > 1 ? buffer.getChannelData(1) : left;
            const data = new Float32Array(frames * 2);
            for (let i = 0; i < frames; ++i) {
                data[2 * i] = left[i];
                data[2 * i + 1] = right[i];
            }
            this.tracks.set(path, { frames, data });
        } catch (e) {
            this.errors.set(path, `the browser cannot decode it (${e && e.message ? e.message : e})`);
        }
    },

    open(path) {
        const track = this.tracks.get(path);
        if (!track) {
            this.lastError = this.errors.get(path) || "not decoded by the browser";
            return 0;
        }
        const handle = this.nextHandle++;
        this.handles.set(handle, track);
        return handle;
    },
    read(handle, from, out, frames) {
        const track = this.handles.get(handle);
        if (!track) return 0;
        const n = Math.max(0, Math.min(frames, track.frames - from));
        if (n > 0) this.module.HEAPF32.set(track.data.subarray(from * 2, (from + n) * 2), out >> 2);
        return n;
    },
    close(handle) {
        this.handles.delete(handle);
    },

    // Called from a touch or click: the first one makes the context (and starts loading the
    // worklet); any may resume it.
    unlock() {
        if (!this.context) {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) return;
            try {
                this.context = new Context({ sampleRate: this.rate, latencyHint: "interactive" });
            } catch (e) {
                this.context = new Context();
            }
            this.context.onstatechange = () => this.tellEngine();
            this.loadWorklet();
        }
        if (this.context.state !== "running") this.context.resume().then(() => this.tellEngine(), () => {});
    },
    // Settles `mode`: "AudioWorklet" once its module is in, "ScriptProcessor" where there is none
    // or it cannot load.
    loadWorklet() {
        const fallBack = (why) => {
            console.log(`Page: sound through a ScriptProcessorNode (${why})`);
            this.mode = "ScriptProcessor";
            this.tellEngine();
        };
        if (!this.context.audioWorklet || typeof AudioWorkletNode === "undefined")
            return fallBack("this page has no AudioWorklet");
        const url = URL.createObjectURL(
            new Blob([`(${vxAudioFeedWorklet.toString()})();`], { type: "application/javascript" }));
        this.context.audioWorklet.addModule(url).then(() => {
            URL.revokeObjectURL(url);
            console.log("Page: sound through an AudioWorklet");
            this.mode = "AudioWorklet";
            this.tellEngine();
        }, (e) => fallBack(`the worklet did not load: ${e && e.message ? e.message : e}`));
    },
    tellEngine() {
        if (this.module && this.module._vx_audio_device) this.module._vx_audio_device(this.running() ? 1 : 0);
    },
    running() {
        return !!this.context && this.context.state === "running" && this.mode !== "";
    },

    // The engine's output opens and closes the node.
    startOutput() {
        if (!this.running()) return false;
        this.stopOutput();
        this.analyser = this.context.createAnalyser();
        this.analyser.fftSize = 2048;
        if (this.mode === "AudioWorklet") {
            this.node = new AudioWorkletNode(this.context, "vexorial-feed",
                                             { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2] });
            this.node.port.onmessage = (e) => (this.heard = e.data);
            this.sent = 0;
            this.heard = { played: 0, time: this.context.currentTime, underruns: 0, starved: 0 };
            this.lastFeed = 0;
            this.feed();
        } else {
            this.node = this.context.createScriptProcessor(2048, 0, 2);
            this.sent = 0;
            this.scriptBehind = null;
            this.node.onaudioprocess = (e) => this.processScript(e);
        }
        this.node.connect(this.analyser);
        this.analyser.connect(this.context.destination);
        return true;
    },
    stopOutput() {
        if (!this.node) return;
        this.keepCounts();
        if (this.node.port) this.node.port.onmessage = null;
        this.node.onaudioprocess = null;
        this.node.disconnect();
        this.analyser.disconnect();
        this.node = null;
    },
    // Counts of outputs closed before, so stats() covers the whole visit.
    keepCounts() {
        if (this.mode !== "AudioWorklet" || !this.heard) return;
        this.pastUnderruns += this.heard.underruns;
        this.pastStarved += this.heard.starved;
        this.heard = null;
    },

    // After every frame (WebAudioOutput::feed): tops the worklet's queue up to the lead. What is
    // queued is what was sent less what it played by its last report, and what it has played since
    // at the audio clock's pace.
    feed() {
        if (this.mode !== "AudioWorklet" || !this.node) return;
        // Some browsers still run a hidden page's frames now and then (Firefox, once a second):
        // too seldom to feed, so the worklet stays held until the page is back.
        if (document.visibilityState === "hidden") return;
        const now = performance.now();
        if (this.lastFeed) {
            const gap = (now - this.lastFeed) / 1000;
            // The longest recent gap, forgotten by half every kGapHalfLife seconds.
            this.worstGap = Math.max(gap, this.worstGap * Math.pow(0.5, gap / this.kGapHalfLife));
        }
        this.lastFeed = now;
        this.lead = Math.min(this.kMaxLead, Math.max(this.kMinLead, this.worstGap * 1.5 + this.kDeviceSlack));
        const played = Math.min(this.sent, this.heard.played + (this.context.currentTime - this.heard.time) * this.rate);
        const queued = this.sent - played;
        const want = Math.ceil((this.lead * this.rate - queued) / 128) * 128;
        if (want <= 0) return;
        const ptr = this.module._vx_webaudio_render(want);
        if (!ptr) return;
        const samples = this.module.HEAPF32.slice(ptr >> 2, (ptr >> 2) + want * 2);
        this.node.port.postMessage({ samples }, [samples.buffer]);
        this.sent += want;
    },
    kMinLead: 0.05, // seconds queued at least
    kMaxLead: 0.5, // and at most: a click a child hears half a second late is as good as none
    kDeviceSlack: 0.03, // what the device takes at once, on top of a frame's gap
    kGapHalfLife: 4,
    lead: 0,
    worstGap: 0,
    sent: 0,
    heard: null,
    lastFeed: 0,
    pastUnderruns: 0,
    pastStarved: 0,

    // The fallback: mixes each buffer as the browser asks for it, on this thread. A browser far
    // behind skips buffers: those asked for fall behind the audio clock, by whole buffers, and each
    // step behind is an underrun. (A buffer filled a little late may be played stale without a
    // skip, which the page cannot see: for this output the count is a lower bound.)
    processScript(e) {
        const left = e.outputBuffer.getChannelData(0);
        const right = e.outputBuffer.getChannelData(1);
        const n = left.length;
        const behind = this.context.currentTime * this.rate - this.sent;
        if (this.scriptBehind === null) this.scriptBehind = behind;
        const missed = Math.floor((behind - this.scriptBehind) / n);
        if (missed > 0) {
            ++this.pastUnderruns;
            this.pastStarved += missed * n;
            this.scriptBehind += missed * n;
        }
        this.sent += n;
        const ptr = this.module._vx_webaudio_render(n);
        if (!ptr) {
            left.fill(0);
            right.fill(0);
            return;
        }
        const mixed = this.module.HEAPF32.subarray(ptr >> 2, (ptr >> 2) + n * 2);
        for (let i = 0; i < n; ++i) {
            left[i] = mixed[2 * i];
            right[i] = mixed[2 * i + 1];
        }
    },
    scriptBehind: null, // how far the first buffer asked for was behind the clock, in frames

    // A hidden page draws no frames (or few), so the worklet's silence then is expected.
    hold() {
        if (this.node && this.node.port) this.node.port.postMessage({ hold: true });
        this.lastFeed = 0;
    },

    // How the sound is played and how often it broke up this visit.
    stats() {
        const heard = this.mode === "AudioWorklet" && this.heard ? this.heard : { underruns: 0, starved: 0 };
        return { mode: this.mode, running: this.running(), underruns: this.pastUnderruns + heard.underruns,
                 starvedSeconds: (this.pastStarved + heard.starved) / this.rate,
                 leadSeconds: this.mode === "AudioWorklet" ? this.lead : 2048 / this.rate };
    },

    // Loudness of what the page plays now (root mean square of the last buffer), 0 when silent.
    level() {
        if (!this.analyser || !this.node) return 0;
        const samples = new Float32Array(this.analyser.fftSize);
        this.analyser.getFloatTimeDomainData(samples);
        let sum = 0;
        for (const s of samples) sum += s * s;
        return Math.sqrt(sum / samples.length);
    },
};

document.addEventListener("visibilitychange", () => document.visibilityState !== "visible" && vxAudio.hold());
