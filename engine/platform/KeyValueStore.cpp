/*
 * Keeps typed settings in a sorted map in memory and moves them to and from a text file. Reading
 * runs from load() through parse() to parseLine(), which splits, unescapes and converts one line;
 * writing runs from flush() through serialize() with the matching escapes, so the two halves have
 * to change together. Getters, setters and flush() first pass through ensureLoaded(), which reads
 * the file when none has been read yet or the path has changed. Setters change memory alone until
 * flush(). Two flags left behind by load() tell the next flush() to put a damaged file aside
 * before replacing it.
 */
#include "engine/platform/KeyValueStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/base/EngineService.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/platform/FileSystem.h"

namespace vx {

namespace {

constexpr const char* kDefaultFileName = "settings.kv";
// Has to start with '#' and end in a newline, so that parse() skips it as a comment and the first
// entry begins on its own line.
constexpr const char* kHeader = "# key-value store: TYPE KEY=VALUE a line\n";
// Far beyond any settings file; a bigger one is damage, not settings.
constexpr size_t kMaxFileBytes = 16u << 20;

template <class T>
std::string numberText(T v) {
    char buf[64];
    auto r = vx::toChars(buf, buf + sizeof buf, v);  // shortest form that reads back exactly
    return std::string(buf, r.ptr);
}

// Whole-text strict parse, as the file writes numbers.
template <class T>
bool parseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    T v{};
    auto r = vx::fromChars(s.data(), s.data() + s.size(), v);
    // The parse must end exactly at the end of the text, so "12abc" is refused rather than read as
    // 12. `out` is written only on success.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

// Lenient parse for strings read as numbers: surrounding blanks and a leading '+' are fine.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // A lone "+" is left as it is, so it reaches the number parser as text without digits and not
    // as an empty view.
    if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
    return s;
}

bool doubleFromText(const std::string& s, double& out) {
    return parseNumber(trimmed(s), out);
}

// A double becomes an int only when it fits; NaN or out-of-range values have no int meaning.
bool doubleToInt(double d, int& out) {
    // Checked first because converting a NaN or an out-of-range double to int is undefined
    // behaviour.
    if (!std::isfinite(d)) return false;
    // Truncating before the range check lets 2147483647.9 through as 2147483647. Both int limits
    // are exact in a double, so the comparison itself rounds nothing.
    double t = std::trunc(d);
    if (t < double(std::numeric_limits<int>::min()) || t > double(std::numeric_limits<int>::max()))
        return false;
    out = int(t);
    return true;
}

// Appends to `out` without clearing it, so serialize() can build the whole file in one string.
// unescape() has to understand each sequence written here.
void escapeInto(std::string& out, std::string_view s, bool isKey) {
    static const char* hex = "0123456789ABCDEF";
    // Unsigned, so that UTF-8 bytes from 0x80 up are copied as they are. As a signed char they
    // would be negative, pass the `< 0x20` test and index `hex` out of bounds.
    for (unsigned char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '=':
                // parseLine() splits at the first unescaped '=', so one inside a key must be
                // escaped. The value starts after that split and can hold '=' bare.
                if (isKey)
                    out += "\\=";
                else
                    out += '=';
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    // Always two digits, as unescape() expects: byte 0x1b becomes \x1B, from 0x1b
                    // >> 4 = 1 and 0x1b & 15 = 11.
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += char(c);
                }
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes escapeInto() for keys and values alike. An unknown escape or a backslash at the very end
// fails the whole text, and `out` may then hold the part decoded so far.
bool unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '=':
                out += '=';
                break;
            case 'x': {
                // `i` stands on the 'x' and both digits must lie inside the text, so "\x4" at the
                // end fails. For "\x41" the digits give 4 * 16 + 1 = 65, the letter A, and `i`
                // then skips them.
                if (i + 2 >= s.size()) return false;
                int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += char(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

bool parseType(std::string_view word, KeyValueStore::Type& type) {
    using T = KeyValueStore::Type;
    // Compares with the words typeName() gives, so the reader and the writer share one list. A new
    // type has to be added to this loop as well, or its lines count as unreadable.
    for (T t : {T::Bool, T::Integer, T::Float, T::Double, T::String})
        if (word == KeyValueStore::typeName(t)) {
            type = t;
            return true;
        }
    return false;
}

// Expects text that is already unescaped. The form has to fit the named type exactly: only "true"
// and "false" are bools, and "4.5" is not an int. The lenient conversions belong to the getters.
bool parseValue(KeyValueStore::Type type, const std::string& text, KeyValueStore::Entry& entry) {
    using T = KeyValueStore::Type;
    switch (type) {
        case T::Bool:
            if (text == "true")
                entry.value = true;
            else if (text == "false")
                entry.value = false;
            else
                return false;
            return true;
        case T::Integer: {
            int v;
            if (!parseNumber(text, v)) return false;
            entry.value = v;
            return true;
        }
        case T::Float: {
            float v;
            if (!parseNumber(text, v)) return false;
            entry.value = v;
            return true;
        }
        case T::Double: {
            double v;
            if (!parseNumber(text, v)) return false;
            entry.value = v;
            return true;
        }
        case T::String:
            entry.value = text;
            return true;
    }
    return false;
}

// One line: "TYPE KEY=VALUE". False when any part is unreadable.
bool parseLine(std::string_view line, std::string& key, KeyValueStore::Entry& entry) {
    size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    KeyValueStore::Type type;
    if (!parseType(line.substr(0, space), type)) return false;
    std::string_view rest = line.substr(space + 1);
    size_t eq = std::string_view::npos;
    // Finds the first '=' that no backslash protects. In "int a\=b=5" the rest is "a\=b=5": the
    // backslash at 1 skips the '=' at 2, and the one at 4 is the separator, giving key "a=b" and
    // value "5".
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '\\') {
            ++i;
            continue;
        }
        if (rest[i] == '=') {
            eq = i;
            break;
        }
    }
    // An `eq` of 0 means an empty key, which is refused like a line without a separator.
    if (eq == std::string_view::npos || eq == 0) return false;
    std::string value;
    if (!unescape(rest.substr(0, eq), key) || key.empty()) return false;
    if (!unescape(rest.substr(eq + 1), value)) return false;
    return parseValue(type, value, entry);
}

}  // namespace

// serialize() writes this text and parseValue() reads it back, so both must agree on its form,
// such as "true" and "false" for a bool.
std::string KeyValueStore::Entry::text() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else
                return numberText(v);
        },
        value);
}

// These words are part of the file format: serialize() writes them and parseType() matches them.
// Changing one would make lines already saved under the old word unreadable.
const char* KeyValueStore::typeName(Type type) {
    switch (type) {
        case Type::Bool:
            return "bool";
        case Type::Integer:
            return "int";
        case Type::Float:
            return "float";
        case Type::Double:
            return "double";
        case Type::String:
            return "string";
    }
    return "string";
}

// The map's order makes the output depend only on the entries, not on the order they were set in.
// A float 0.9 under "volume" becomes the line "float volume=0.9".
std::string KeyValueStore::serialize(const std::map<std::string, Entry>& entries) {
    std::string out = kHeader;
    for (const auto& [key, entry] : entries) {
        out += typeName(entry.type());
        out += ' ';
        escapeInto(out, key, true);
        out += '=';
        escapeInto(out, entry.text(), false);
        out += '\n';
    }
    return out;
}

// Works on views into `text`, copying only keys and values. A bad line is counted and skipped, so
// it costs none of the lines after it.
KeyValueStore::ParseResult KeyValueStore::parse(const std::string& text) {
    ParseResult result;
    size_t lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        // On a last line without a newline `end` is the text's size, so this steps past it and
        // ends the loop.
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the number reported is the line's
        // place in the file as an editor shows it.
        ++lineNo;
        // Nothing is lost from a value that really ends in a carriage return, since the writer
        // stores that byte as the two characters \r.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // edited on Windows
        if (line.empty() || line.front() == '#') continue;
        std::string key;
        Entry entry;
        if (parseLine(line, key, entry)) {
            result.entries[key] = std::move(entry);  // a repeated key: the last line wins
        } else {
            if (result.badLines++ == 0) result.firstBadLine = lineNo;
        }
    }
    return result;
}

KeyValueStore* KeyValueStore::current_ = nullptr;

KeyValueStore& KeyValueStore::instance() {
    return engineService(current_, "key-value store");
}

// Writes nothing, so changes not yet flushed are lost. The two backup flags describe the previous
// file and must be cleared with it, or the next flush could put the wrong file aside.
void KeyValueStore::setFilePath(const std::string& path) {
    path_ = path;
    loaded_ = false;
    backupPending_ = false;
    moveAside_ = false;
    entries_.clear();
}

// Worked out on each call, so with no path configured the result follows the writable path if that
// changes; ensureLoaded() relies on this to notice.
std::string KeyValueStore::filePath() const {
    return path_.empty() ? FileSystem::instance().writablePath() + kDefaultFileName : path_;
}

bool KeyValueStore::load() {
    // Set before anything can fail, so a missing or damaged file is tried once and not again at
    // each getter. The store then works from an empty map until another load.
    loaded_ = true;
    loadedFrom_ = filePath();
    backupPending_ = false;
    moveAside_ = false;
    entries_.clear();
    const char* path = loadedFrom_.c_str();

    // A writer killed between creating its temporary and renaming it leaves the temporary behind.
    if (size_t stale = FileSystem::instance().removeStaleTemporaries(loadedFrom_))
        logInfo("KeyValueStore: removed %zu stale temporary file(s) of \"%s\"", stale, path);

    struct stat st {};
    if (::stat(path, &st) != 0) {
        if (errno == ENOENT)
            logInfo("KeyValueStore: \"%s\" not found, using defaults", path);
        else  // e.g. a folder on the way that may not be searched: the file may well be there
            logWarn("KeyValueStore: cannot reach \"%s\": %s; using defaults", path, std::strerror(errno));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        logWarn("KeyValueStore: \"%s\" is not a file, using defaults", path);
        return false;
    }
    // Checked before reading, so an oversized file is never pulled into memory. The limit is 16 *
    // 1048576 = 16777216 bytes, and a file of exactly that size is still read.
    if (size_t(st.st_size) > kMaxFileBytes) {
        logWarn(
            "KeyValueStore: \"%s\" is too large to be settings, using defaults; it is kept as \"%s.corrupt\"",
            path, path);
        backupPending_ = true;
        return false;
    }
    std::ifstream in(loadedFrom_, std::ios::binary);
    if (!in.is_open()) {
        // Unreadable, not damaged (no permission): a copy cannot be made, so the next flush moves
        // the original aside instead of writing over keys it could not read.
        logWarn("KeyValueStore: cannot open \"%s\": %s; using defaults; it is kept as \"%s.corrupt\"", path,
                std::strerror(errno), path);
        backupPending_ = true;
        moveAside_ = true;
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        logWarn("KeyValueStore: cannot read \"%s\", using defaults; it is kept as \"%s.corrupt\"", path,
                path);
        backupPending_ = true;
        return false;
    }
    // No backup is requested here, because an empty file holds nothing worth keeping.
    if (text.empty()) {
        // The writer always puts a header line, so an empty file means it was cut short.
        logWarn("KeyValueStore: \"%s\" is empty, using defaults", path);
        return false;
    }
    ParseResult parsed = parse(text);
    entries_ = std::move(parsed.entries);
    if (parsed.badLines > 0) {
        logWarn(
            "KeyValueStore: \"%s\": %zu unreadable line(s) ignored (first at line %zu), %zu key(s) kept; "
            "the file is kept as \"%s.corrupt\"",
            path, parsed.badLines, parsed.firstBadLine, entries_.size(), path);
        // The good lines are already in `entries_` and stay usable although the result is false.
        // The backup saves the bad ones, which the next flush would otherwise drop from the file.
        backupPending_ = true;
        return false;
    }
    return true;
}

// Called before the map is used. When the path no longer matches the file the entries came from,
// it reloads, and values set but not flushed are dropped.
void KeyValueStore::ensureLoaded() {
    if (!loaded_ || loadedFrom_ != filePath()) load();
}

bool KeyValueStore::flush() {
    // Without this, flushing a store nobody had used yet would replace the saved settings with an
    // empty set.
    ensureLoaded();
    if (backupPending_) {
        // Keep the damaged original for a human to look at; the readable keys are in memory.
        backupPending_ = false;
        std::error_code ec;
        const std::string aside = loadedFrom_ + ".corrupt";
        if (moveAside_)
            std::filesystem::rename(loadedFrom_, aside, ec);
        else
            std::filesystem::copy_file(loadedFrom_, aside, std::filesystem::copy_options::overwrite_existing,
                                       ec);
        moveAside_ = false;
        if (ec)
            logWarn("KeyValueStore: cannot keep \"%s.corrupt\": %s", loadedFrom_.c_str(),
                    ec.message().c_str());
    }
    std::string text = serialize(entries_);
    return FileSystem::instance().replaceFileContents(loadedFrom_, text.data(), text.size());
}

const std::map<std::string, KeyValueStore::Entry>& KeyValueStore::allEntries() {
    ensureLoaded();
    return entries_;
}

// The pointer refers into `entries_`. Adding other keys leaves it valid, but deleting this key,
// loading again or switching files does not, so use it at once and do not store it.
const KeyValueStore::Entry* KeyValueStore::find(const std::string& key) {
    ensureLoaded();
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void KeyValueStore::set(const std::string& key, Entry entry) {
    // Loading first matters: a load that came after the assignment would clear the map and lose
    // the new value.
    ensureLoaded();
    entries_[key] = std::move(entry);
}

bool KeyValueStore::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

void KeyValueStore::deleteValueForKey(const std::string& key) {
    // As in set(), loading afterwards would bring the deleted key back from the file. Erasing a
    // key that is not there does nothing.
    ensureLoaded();
    entries_.erase(key);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    return std::visit(
        [&](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            // The two words are tried first, then any number: "2" gives true, "0.0" gives false,
            // and "yes" gives the default.
            if constexpr (std::is_same_v<V, std::string>) {
                if (v == "true") return true;
                if (v == "false") return false;
                double d;
                return doubleFromText(v, d) && !std::isnan(d) ? d != 0.0 : defaultValue;
            } else if constexpr (std::is_floating_point_v<V>) {
                return std::isnan(v) ? defaultValue : v != 0;
            } else {
                return v != 0;
            }
        },
        e->value);
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    return std::visit(
        [&](const auto& v) -> int {
            using V = std::decay_t<decltype(v)>;
            int out = defaultValue;
            if constexpr (std::is_same_v<V, std::string>) {
                int i;
                double d;
                // Plain integers are read directly; other number forms go through a double and
                // lose their fraction, so "3.7" gives 3 and "1e3" gives 1000. "3000000000" fits no
                // int either way and gives the default.
                if (parseNumber(trimmed(v), i)) return i;
                if (doubleFromText(v, d) && doubleToInt(d, out)) return out;
                return defaultValue;
            } else if constexpr (std::is_floating_point_v<V>) {
                return doubleToInt(double(v), out) ? out : defaultValue;
            } else {
                // Only bool and int reach this branch, so the conversion cannot overflow; true
                // gives 1.
                return int(v);
            }
        },
        e->value);
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    return std::visit(
        [&](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                double d;
                return doubleFromText(v, d) ? d : defaultValue;
            } else {
                // Exact for bool, int and float, though a float keeps its own rounding: 0.9f comes
                // back as about 0.89999998. A stored NaN is returned as it is, whereas the bool
                // and int getters answer the default for it.
                return double(v);
            }
        },
        e->value);
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    if (const float* f = std::get_if<float>(&e->value)) return *f;  // exact, no trip through double
    if (const std::string* s = std::get_if<std::string>(&e->value)) {
        // Parsed straight to float, so the text is rounded once and not first to double and then
        // again.
        float f;
        return parseNumber(trimmed(*s), f) ? f : defaultValue;
    }
    // Left for bool, int and double. An int is exact in a double, so it too is rounded only once,
    // here.
    return float(getDoubleForKey(key, double(defaultValue)));
}

// A present key always has a text form, so the default is used only when the key is missing: an
// int 42 gives "42".
std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Entry* e = find(key);
    return e ? e->text() : defaultValue;
}

// The C++ type of `value` picks the variant's alternative, and its index is the entry's Type. Each
// setter therefore decides the TYPE word written to the file, and setting a key again with another
// setter changes its type.
void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    set(key, Entry{value});
}
void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    set(key, Entry{value});
}
void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    set(key, Entry{value});
}
void KeyValueStore::setDoubleForKey(const std::string& key, double value) {
    set(key, Entry{value});
}
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Entry{value});
}

}  // namespace vx
