// Sound in the page. Every sound file is decoded once by the browser (decodeAudioData, at 44.1 kHz)
// as soon as it has arrived; the engine's decoder reads those samples (engine/audio/webaudio). The
// output is a Web Audio node that asks the engine's mixer for each buffer. Phones let a page sound
// only after a touch: the audio context is made and resumed on the first one, and until it runs
// the engine mixes into its silent output on its own clock.
"use strict";

const vxAudio = {
    module: null,
    rate: 44100,
    tracks: new Map(), // full path in the page's file system -> { frames, data: interleaved stereo }
    errors: new Map(), // full path -> why the browser could not decode it
    handles: new Map(),
    nextHandle: 1,
    lastError: "",
    context: null,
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

    // Called from a touch or click: the first one makes the context; any may resume it.
    unlock() {
        if (!this.context) {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) return;
            try {
                this.context = new Context({ sampleRate: this.rate });
            } catch (e) {
                this.context = new Context();
            }
            this.context.onstatechange = () => this.tellEngine();
        }
        if (this.context.state !== "running") this.context.resume().then(() => this.tellEngine(), () => {});
    },
    tellEngine() {
        if (this.module && this.module._vx_audio_device) this.module._vx_audio_device(this.running() ? 1 : 0);
    },
    running() {
        return !!this.context && this.context.state === "running";
    },

    // The engine's output opens and closes the node.
    startOutput() {
        if (!this.running()) return false;
        this.stopOutput();
        const frames = 2048;
        this.node = this.context.createScriptProcessor(frames, 0, 2);
        this.analyser = this.context.createAnalyser();
        this.analyser.fftSize = 2048;
        this.node.onaudioprocess = (e) => {
            const left = e.outputBuffer.getChannelData(0);
            const right = e.outputBuffer.getChannelData(1);
            const n = left.length;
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
        };
        this.node.connect(this.analyser);
        this.analyser.connect(this.context.destination);
        return true;
    },
    stopOutput() {
        if (!this.node) return;
        this.node.onaudioprocess = null;
        this.node.disconnect();
        this.analyser.disconnect();
        this.node = null;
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
