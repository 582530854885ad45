#pragma once
// Reading a fuzzer's input as a few choices followed by data, and the check that stops the
// run on a broken promise (the fuzzer then keeps the input that broke it).
#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#define VERIFIER(condition)                                                                 \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "%s:%d: promesse rompue : %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

class EntreeFuzz {
public:
    EntreeFuzz(const uint8_t *donnees, size_t taille) : d_(donnees), reste_(taille) {}

    // One byte of choice; 0 once the input is used up.
    quint8 octet()
    {
        if (!reste_)
            return 0;
        --reste_;
        return *d_++;
    }
    // A piece: one length byte, then up to that many bytes.
    QByteArray morceau()
    {
        const size_t n = qMin<size_t>(octet(), reste_);
        return prendre(n);
    }
    // A piece with a two-byte length (little end first), so that one can exceed a datagram's
    // usual size.
    QByteArray morceauLong()
    {
        const size_t n = qMin<size_t>(size_t(octet()) | (size_t(octet()) << 8), reste_);
        return prendre(n);
    }
    QByteArray toutLeReste() { return prendre(reste_); }
    bool fini() const { return reste_ == 0; }

private:
    QByteArray prendre(size_t n)
    {
        QByteArray b(reinterpret_cast<const char *>(d_), int(n));
        d_ += n;
        reste_ -= n;
        return b;
    }
    const uint8_t *d_;
    size_t reste_;
};
