#pragma once

// Helpers shared by the fuzz targets: the service singletons the functions
// under test need, and a reader that takes typed values off the input.

#include "ToDates.h"
#include "ToStrings.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace Fuzz {

// Created once per process, like the program creates them at start.
inline ToStrings &strings()
{
    static ToStrings *s = [] {
        auto *p = new ToStrings;
        p->setLocale(QLocale(QLocale::German, QLocale::Germany));
        return p;
    }();
    return *s;
}

inline ToDates &dates()
{
    strings();
    static ToDates *d = [] {
        auto *p = new ToDates;
        // A fixed clock and zone: each input must behave the same on replay.
        p->setClock([] { return QDateTime(QDate(2024, 3, 31), QTime(1, 30), QTimeZone::utc()); });
        p->setTimeZone(QTimeZone("Europe/Berlin"));
        return p;
    }();
    return *d;
}

// A check that must hold for every input; a failure stops the fuzzer with
// the input saved.
inline void require(bool cond, const char *what)
{
    if (!cond) {
        fprintf(stderr, "fuzz check failed: %s\n", what);
        abort();
    }
}

// Takes values off the front of the input.
class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_p(data)
        , m_n(size)
    { }

    [[nodiscard]] bool empty() const { return m_n == 0; }
    [[nodiscard]] size_t remaining() const { return m_n; }

    uint8_t byte()
    {
        if (m_n == 0)
            return 0;
        --m_n;
        return *m_p++;
    }
    template<typename T>
    T integer()
    {
        T v{};
        const size_t k = m_n < sizeof(T) ? m_n : sizeof(T);
        std::memcpy(&v, m_p, k);
        m_p += k;
        m_n -= k;
        return v;
    }
    // Bytes up to the next 0xFF (consumed) or the end.
    QByteArray chunk()
    {
        size_t k = 0;
        while (k < m_n && m_p[k] != 0xFF)
            ++k;
        QByteArray r(reinterpret_cast<const char *>(m_p), qsizetype(k));
        const size_t used = k < m_n ? k + 1 : k;
        m_p += used;
        m_n -= used;
        return r;
    }
    QByteArray rest()
    {
        QByteArray r(reinterpret_cast<const char *>(m_p), qsizetype(m_n));
        m_p += m_n;
        m_n = 0;
        return r;
    }

private:
    const uint8_t *m_p;
    size_t m_n;
};

// A text from bytes: UTF-8 (mostly readable inputs) or raw UTF-16 units
// (lone surrogates and any code unit), chosen by the caller's mode bit.
inline QString text(const QByteArray &b, bool rawUtf16)
{
    if (!rawUtf16)
        return QString::fromUtf8(b);
    QString s(b.size() / 2, Qt::Uninitialized);
    std::memcpy(s.data(), b.constData(), size_t(s.size()) * 2);
    return s;
}

} // namespace Fuzz
