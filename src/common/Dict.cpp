/*
 * Implements the case-insensitive ordered dictionary: m_Eintraege holds entries in insertion
 * order, and m_Index maps each lower-cased key to its position. Set, Remove and Clear keep both in
 * step and mark the number cache stale. Nummern rebuilds that cache from the index keys on its
 * next call.
 */
#include "common/Dict.h"

#include "common/Zahl.h"

#include <algorithm>

void Dict::Set(const QString &key, const QString &value)
{
    const QString k = key.toLower();
    auto it = m_Index.constFind(k);
    if (it != m_Index.constEnd()) {
        // A replaced entry keeps its place and the key's first spelling; the key set is unchanged,
        // so the number cache stays valid.
        m_Eintraege[static_cast<size_t>(*it)].Value = value;
        return;
    }
    m_Index.insert(k, static_cast<int>(m_Eintraege.size()));
    m_Eintraege.push_back({key, value});
    m_NummernAktuell = false;
}

void Dict::Set(const QString &key, int32_t value)
{
    Set(key, QString::number(value));
}

void Dict::Set(const QString &key, int64_t value)
{
    Set(key, QString::number(value));
}

bool Dict::HasKey(const QString &key) const
{
    return m_Index.contains(key.toLower());
}

QString Dict::Value(const QString &key, const QString &def) const
{
    auto it = m_Index.constFind(key.toLower());
    if (it == m_Index.constEnd())
        return def;
    return m_Eintraege[static_cast<size_t>(*it)].Value;
}

int32_t Dict::Int(const QString &key, int32_t def) const
{
    auto it = m_Index.constFind(key.toLower());
    if (it == m_Index.constEnd())
        return def;
    // A present key always goes through TextZuInt; def is used only when the key is absent.
    return TextZuInt(m_Eintraege[static_cast<size_t>(*it)].Value);
}

int32_t Dict::Int(const QString &key, int32_t def, int32_t lo, int32_t hi) const
{
    const int32_t v = Int(key, def);
    // Example: lo 0, hi 3 and a stored "7" return def.
    return v < lo || v > hi ? def : v;
}

bool Dict::Remove(const QString &key)
{
    auto it = m_Index.find(key.toLower());
    if (it == m_Index.end())
        return false;
    const int pos = *it;
    m_Index.erase(it);
    // Erasing shifts later entries down by one, so every index position above pos is decremented
    // to match.
    m_Eintraege.erase(m_Eintraege.begin() + pos);
    for (auto &v : m_Index)
        if (v > pos)
            --v;
    m_NummernAktuell = false;
    return true;
}

void Dict::Clear()
{
    m_Eintraege.clear();
    m_Index.clear();
    m_NummernAktuell = false;
}

std::vector<int32_t> Dict::Nummern(const QString &praefix) const
{
    if (!m_NummernAktuell) {
        m_Nummern.clear();
        for (auto it = m_Index.cbegin(); it != m_Index.cend(); ++it) {
            const QString &k = it.key();
            qsizetype i = k.size();
            // Only trailing ASCII digits count, so other Unicode digits end the number.
            while (i > 0 && k[i - 1].isDigit() && k[i - 1].unicode() < 128)
                --i;
            const qsizetype ziffern = k.size() - i;
            // Example: "item0" yields 0, "item07" is skipped for its leading zero, and "item" has
            // no number.
            if (ziffern == 0 || ziffern > 10 || (ziffern > 1 && k[i] == u'0'))
                continue;
            const qint64 n = QStringView(k).mid(i).toLongLong();
            // Ten digits can exceed the 32-bit range, e.g. 9999999999, which is skipped.
            if (n > INT32_MAX)
                continue;
            // Prefixes are lower-case because the index keys are, which is why the lookup below
            // lower-cases praefix.
            m_Nummern[k.left(i)].push_back(static_cast<int32_t>(n));
        }
        for (auto &v : m_Nummern)
            std::sort(v.begin(), v.end());
        m_NummernAktuell = true;
    }
    // An unknown prefix yields an empty vector.
    return m_Nummern.value(praefix.toLower());
}

QStringList Dict::Keys() const
{
    QStringList l;
    l.reserve(Count());
    for (const auto &e : m_Eintraege)
        l << e.Key;
    return l;
}

bool Dict::operator==(const Dict &o) const
{
    // Compares in order and with exact key spelling, so the same entries in another order or in
    // another letter case are unequal.
    if (m_Eintraege.size() != o.m_Eintraege.size())
        return false;
    for (size_t i = 0; i < m_Eintraege.size(); ++i)
        if (m_Eintraege[i].Key != o.m_Eintraege[i].Key || m_Eintraege[i].Value != o.m_Eintraege[i].Value)
            return false;
    return true;
}
