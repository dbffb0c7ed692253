#pragma once
// The system's one key-value dictionary: entries kept in insertion order, keys
// compared without regard to letter case, each key at most once. Values are
// held as text; every record, data file and undo snapshot uses this class.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class Dict
{
public:
    struct Eintrag
    {
        QString Key;
        QString Value;
    };

    // Adds the entry at the end, or replaces the value of an existing key in place.
    void Set(const QString &key, const QString &value);
    void Set(const QString &key, int32_t value);
    void Set(const QString &key, int64_t value);
    void Set(const QString &key, bool value) = delete; // Booleans go through BoolZuInt
    void Set(const QString &key, const char *value) { Set(key, QString::fromUtf8(value)); }

    bool HasKey(const QString &key) const;
    // The value, or def when the key is absent.
    QString Value(const QString &key, const QString &def = QString()) const;
    // The value read as an integer (TextZuInt), or def when the key is absent.
    int32_t Int(const QString &key, int32_t def) const;
    // The same, def also for a value outside lo..hi: for values that pick an
    // entry of a table, where a damaged file must not reach past it.
    int32_t Int(const QString &key, int32_t def, int32_t lo, int32_t hi) const;
    bool Remove(const QString &key);
    void Clear();

    // The numbers n, ascending, for which the key praefix + n exists (n in
    // 0..2147483647 written without leading zeros). A reader of numbered
    // entries walks these instead of counting up to a stored count, so its
    // work is what the file holds, however many entries a damaged count claims.
    std::vector<int32_t> Nummern(const QString &praefix) const;

    int Count() const { return static_cast<int>(m_Eintraege.size()); }
    const std::vector<Eintrag> &Eintraege() const { return m_Eintraege; }
    QStringList Keys() const;

    bool operator==(const Dict &o) const;

private:
    std::vector<Eintrag> m_Eintraege;
    QHash<QString, int> m_Index; // lower-case key -> position
    // Lower-case prefix -> the numbers that follow it in keys, sorted; built
    // on the first Nummern call after the keys changed.
    mutable QHash<QString, std::vector<int32_t>> m_Nummern;
    mutable bool m_NummernAktuell = false;
};
