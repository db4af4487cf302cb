#pragma once
// Typed settings that survive the process, kept in one text file.
//
// File format, one key a line (UTF-8 text, '#' lines are comments):
//     TYPE KEY=VALUE        TYPE is bool, int, float, double or string
// KEY and VALUE escape backslash, newline, carriage return, tab and other control bytes as
// \\ \n \r \t \xHH; KEY also escapes '=' as \=. Numbers are written in their shortest
// round-trip form, so a float or double reads back bit for bit.
//
// The file is read on first use. A missing file, an unreadable file or unreadable lines give
// defaults for what could not be read and one log line saying which it was; every readable key is
// kept and written back by the next flush, and a damaged file is first copied beside itself as
// "<file>.corrupt" (one that cannot be opened is moved there). Reading also removes temporaries
// that a writer killed mid-flush left beside the file.
// flush() writes atomically (temporary file, then rename). Single-threaded (the GL thread).
#include <map>
#include <string>
#include <variant>

namespace vx {

class KeyValueStore {
  public:
    enum class Type { Bool, Integer, Float, Double, String };

    struct Entry {
        std::variant<bool, int, float, double, std::string> value;

        Type type() const { return Type(value.index()); }
        // The value as text, unescaped: "true", "42", "0.9", or the string itself.
        std::string text() const;
        bool operator==(const Entry&) const = default;
    };

    static KeyValueStore& instance();

    // Getters convert between the number types (and bool) and parse strings when the stored
    // type differs; anything unconvertible answers the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Writes every key to the file atomically. False (logged) if the file could not be written;
    // the keys stay in memory either way.
    bool flush();

    // The settings file; "" (the default) means "<writable path>settings.kv". Switching files
    // drops what is in memory; the new file is read on next use.
    void setFilePath(const std::string& path);
    std::string filePath() const;

    // Re-reads the file now, replacing what is in memory. True when it was read completely.
    bool load();

    // Every key in key order (for dumps).
    const std::map<std::string, Entry>& allEntries();

    static const char* typeName(Type type);

    // The file's text for these entries, and the reverse (which reports unreadable lines).
    static std::string serialize(const std::map<std::string, Entry>& entries);
    struct ParseResult {
        std::map<std::string, Entry> entries;
        size_t badLines = 0;
        size_t firstBadLine = 0;  // 1-based; 0 when none
    };
    static ParseResult parse(const std::string& text);

  private:
    friend class EngineContext;  // makes the one instance() gives
    static KeyValueStore* current_;
    KeyValueStore() = default;
    void ensureLoaded();
    void set(const std::string& key, Entry entry);
    const Entry* find(const std::string& key);

    std::string path_;        // as configured ("" = default)
    std::string loadedFrom_;  // the file the entries came from
    bool loaded_ = false;
    bool backupPending_ = false;  // the file on disk is damaged: copy it aside before replacing
    bool moveAside_ = false;      // ... or, unreadable, rename it aside (no copy can be made)
    std::map<std::string, Entry> entries_;
};

}  // namespace vx
