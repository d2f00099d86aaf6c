#pragma once

#include <QByteArray>
#include <QtGlobal>

// The unsigned numbers the compact undo stores write in front of their bytes: 7 bits a byte,
// lowest first, the top bit set on every byte but the last. A length under 128 takes one byte.
namespace PackedLength {

inline void append(quint64 number, QByteArray &bytes)
{
    for (;; number >>= 7) {
        if (number < 0x80) {
            bytes += char(number);
            return;
        }
        bytes += char((number & 0x7f) | 0x80);
    }
}

// Reads one number from at on, advancing at.
inline quint64 read(const char *data, qsizetype &at)
{
    quint64 number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(data[at++]);
        number |= quint64(byte & 0x7f) << shift;
        if (byte < 0x80)
            return number;
    }
}

} // namespace PackedLength
