// Writes the phone's figures (build-web/bench-phone.json, from bench/web/phone and any other bench
// that adds to it) into README.md between its "phone-figures" markers, as a table.
//   node scripts/readme-phone-figures.mjs
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const bench = JSON.parse(fs.readFileSync(path.join(root, "build-web", "bench-phone.json"), "utf8"));
const readme = path.join(root, "README.md");
const text = fs.readFileSync(readme, "utf8");
const begin = "<!-- phone-figures:begin (bench/web/phone writes this table) -->";
const end = "<!-- phone-figures:end -->";
if (!text.includes(begin) || !text.includes(end)) throw new Error("README.md has no phone-figures markers");
const amount = (n, unit) => (unit ? `${n} ${unit}` : `${n}`);
const rows = Object.entries(bench.figures).map(([what, f]) =>
    `| ${what} | ${amount(f.value, f.unit)} | ${f.goal === 0 ? "none" : `at most ${amount(f.goal, f.unit)}`} | ${f.value <= f.goal ? "met" : "not yet"} |`);
const table = ["| on a phone's network | measured | goal | |", "|---|---|---|---|", ...rows].join("\n");
const how = `Measured ${bench.date} with \`${bench.command}\` (the median of ${bench.runs} runs; the underruns the most of any) ` +
    `on a ${bench.cores}-core machine at a load average of ${bench.load}.`;
const from = text.indexOf(begin), to = text.indexOf(end, from);
fs.writeFileSync(readme, `${text.slice(0, from)}${begin}\n${table}\n\n${how}\n${text.slice(to)}`);
console.log("README.md: the phone's figures written");
